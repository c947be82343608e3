#include "title_window/application_identity.h"

#include "assets/pictures.h"

#include <QApplication>

void describeApplication()
{
    QApplication::setApplicationName(QStringLiteral("Rotelia"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    QGuiApplication::setDesktopFileName(QStringLiteral("rotelia"));
    QApplication::setWindowIcon(assets::programIcon());
}
