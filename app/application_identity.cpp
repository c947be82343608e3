#include "app/application_identity.h"

#include "accessibility/accessibility.h"
#include "assets/pictures.h"
#include "languages/catalogues.h"
#include "version.h"

#include <QApplication>

void describeApplication()
{
    // Before the first text is made: every text a window takes is already in its language.
    languages::installDesktopLanguage();
    QApplication::setApplicationName(QStringLiteral("Rotelia"));
    QApplication::setApplicationVersion(QString::fromLatin1(programVersion));
    QGuiApplication::setDesktopFileName(QStringLiteral("rotelia"));
    QApplication::setWindowIcon(assets::programIcon());
    accessibility::installAccessibility();
}
