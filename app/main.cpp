#include "app/application_flow.h"
#include "app/application_identity.h"
#include "app/command_line.h"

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
    // windows. The platform is still chosen by QT_QPA_PLATFORM.
    char name[] = "rotelia";
    char *qtArgv[] = {argc > 0 && argv[0] ? argv[0] : name, nullptr};
    int qtArgc = 1;
    QApplication app(qtArgc, qtArgv);
    describeApplication();
    ApplicationFlow flow;
    flow.start();
    return app.exec();
}
