// Run by the build before the program is linked: in every language, every caption and button of
// both windows must fit its box, measured with the program's own fonts as the windows draw
// them. Where one does not, the build stops, naming the language, the control, the text and as
// much of it as fits: the translation is then reworded, never cut.
// Usage: rotelia_check_translations [FOLDER LANGUAGE...]: the catalogues of the languages given,
// from a folder of them, in place of those the program carries.
#include "controls/caption.h"
#include "controls/text_fit.h"
#include "languages/catalogues.h"
#include "languages/language_choice.h"
#include "simulation_window/form2.h"
#include "title_window/form1.h"

#include <QApplication>
#include <QPushButton>

#include <cstdio>

namespace {

QByteArray asWritten(const QString &text)
{
    return QString(text).replace(QLatin1Char('\n'), QLatin1String("\\n")).toUtf8();
}

/// how many texts of the window do not fit, each told on the terminal
int textsThatDoNotFit(const QString &language, const QWidget &window)
{
    int failures = 0;
    const auto tell
        = [&](const QWidget &control, const QString &text, const QString &fits, const char *what) {
              std::fprintf(stderr,
                  "%s: %s %s: \"%s\" does not fit its box (%d x %d pixels, in %s of a %d-pixel "
                  "face). What fits: \"%s\"\n",
                  qPrintable(language), qPrintable(window.objectName()),
                  qPrintable(control.objectName()), asWritten(text).constData(), control.width(),
                  control.height(), what, control.font().pixelSize(), asWritten(fits).constData());
              ++failures;
          };
    for (const auto *caption : window.findChildren<controls::Caption *>()) {
        if (!caption->textFits())
            tell(*caption, caption->text(), controls::fittingBeginning(*caption), "lines");
    }
    for (const auto *button : window.findChildren<QPushButton *>()) {
        if (!controls::buttonTextFits(*button))
            tell(*button, button->text(), controls::fittingBeginning(*button), "one line");
    }
    return failures;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    const QString folder = arguments.isEmpty() ? QString::fromLatin1(languages::carriedCatalogues)
                                               : arguments.takeFirst();
    const QStringList checked = arguments.isEmpty() ? languages::translatedLanguages() : arguments;
    int failures = 0;
    for (const QString &language : checked) {
        if (!languages::installCatalogues(language, folder))
            return 1;
        const Form1 title;
        const Form2 simulation([] { return 510.0f; });
        failures += textsThatDoNotFit(language, title) + textsThatDoNotFit(language, simulation);
    }
    return failures == 0 ? 0 : 1;
}
