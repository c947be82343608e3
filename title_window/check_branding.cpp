// Run by the build before the program is linked: the institution and the author a school builds
// the program with must fit the boxes the title window has for them, measured with the program's
// own fonts as the window draws them. Where one does not, the build stops, naming the variable,
// the text and as much of it as fits.
#include "controls/caption.h"
#include "controls/text_fit.h"
#include "title_window/form1.h"

#include <QApplication>

#include <cstdio>

namespace {

/// the text as it is written in the CMake variable, a new line as "\n"
QByteArray asWritten(const QString &text)
{
    return QString(text).replace(QLatin1Char('\n'), QLatin1String("\\n")).toUtf8();
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const Form1 form;
    const std::pair<const char *, const char *> boxes[]
        = {{"Label1", "ROTELIA_INSTITUTION"}, {"Label3", "ROTELIA_AUTHOR"}};
    int status = 0;
    for (const auto &[name, variable] : boxes) {
        const auto *caption = form.findChild<controls::Caption *>(QLatin1String(name));
        if (!caption || caption->textFits())
            continue;
        std::fprintf(stderr,
            "%s: \"%s\" does not fit its box on the title window (%d x %d pixels, in lines of a "
            "%d-pixel face). What fits: \"%s\"\n",
            variable, asWritten(caption->text()).constData(), caption->width(), caption->height(),
            caption->font().pixelSize(),
            asWritten(controls::fittingBeginning(*caption)).constData());
        status = 1;
    }
    return status;
}
