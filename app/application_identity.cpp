#include "app/application_identity.h"

#include "accessibility/accessibility.h"
#include "assets/pictures.h"
#include "version.h"

#include <QApplication>

void describeApplication()
{
    QApplication::setApplicationName(QStringLiteral("Rotelia"));
    QApplication::setApplicationVersion(QString::fromLatin1(programVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral("rotelia"));
    QApplication::setWindowIcon(assets::programIcon());
    accessibility::installAccessibility();
}
