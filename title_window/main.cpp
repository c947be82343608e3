#include "assets/pictures.h"
#include "title_window/application_flow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Rotelia"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    QGuiApplication::setDesktopFileName(QStringLiteral("rotelia"));
    QApplication::setWindowIcon(assets::programIcon());

    ApplicationFlow flow;
    flow.start();
    return app.exec();
}
