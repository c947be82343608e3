#include "app/application_flow.h"
#include "app/application_identity.h"
#include "app/command_line.h"
#include "app/lesson_opening.h"
#include "lesson_argument.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    // --help and --version answer before Qt is started, so they need no display.
    if (const auto answer = commandLineAnswer(argc, argv)) {
        std::fputs(answer->c_str(), stdout);
        return 0;
    }

    // The program takes no other options, so Qt is handed nothing but the program's name: none of
    // Qt's own options (-reverse, -stylesheet, -qwindowtitle, -widgetcount ...) acts on the
    // windows. The platform is still chosen by QT_QPA_PLATFORM. A lesson named on the command
    // line is read before the windows are made, and opened with them.
    char name[] = "rotelia";
    char *qtArgv[] = {argc > 0 && argv[0] ? argv[0] : name, nullptr};
    int qtArgc = 1;
    QApplication app(qtArgc, qtArgv);
    describeApplication();
    const std::optional<QString> lessonFile = lessonFileArgument(argc, argv);
    ApplicationFlow flow;
    flow.start(lessonFile ? lessonFromFile(*lessonFile) : LessonOpened());
    return app.exec();
}
