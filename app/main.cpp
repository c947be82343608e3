#include "app/application_flow.h"
#include "app/application_identity.h"
#include "app/command_line.h"
#include "app/lesson_opening.h"
#include "languages/catalogues.h"
#include "lesson_argument.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // The program takes no options but --help and --version, so Qt is handed nothing but the
    // program's name: none of Qt's own options (-reverse, -stylesheet, -qwindowtitle,
    // -widgetcount ...) acts on the windows. The platform is still chosen by QT_QPA_PLATFORM.
    char name[] = "rotelia";
    char *qtArgv[] = {argc > 0 && argv[0] ? argv[0] : name, nullptr};
    int qtArgc = 1;

    // --help and --version answer with Qt's core alone, which needs no display, in the
    // desktop's language: the answer is asked for again once its catalogue is installed.
    if (commandLineAnswer(argc, argv)) {
        const QCoreApplication core(qtArgc, qtArgv);
        languages::installDesktopLanguage();
        std::fputs(commandLineAnswer(argc, argv)->c_str(), stdout);
        return 0;
    }
    // A lesson named on the command line is read before the windows are made, and opened with
    // them.
    QApplication app(qtArgc, qtArgv);
    describeApplication();
    const std::optional<QString> lessonFile = lessonFileArgument(argc, argv);
    ApplicationFlow flow;
    flow.start(lessonFile ? lessonFromFile(*lessonFile) : LessonOpened());
    return app.exec();
}
