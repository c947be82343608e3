#include "app/application_flow.h"
#include "app/application_identity.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The program takes no options, so Qt is handed nothing but the program's name: none of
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
