#include "platform/fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace platform {

namespace {

// The windows are laid out for "Arial Unicode MS", which few systems have (the simulation
// window names its vertical-writing alias "@Arial Unicode MS", the same face). A name the
// system lacks resolves, once, to the first installed face of this chain, all with Arial's
// metrics so that every caption fits its box. Naming the installed face directly also spares
// the font system a search for fallbacks of a missing family on every control.
QString installedFace(const QString &family)
{
    static QHash<QString, QString> resolved;
    const auto known = resolved.constFind(family);
    if (known != resolved.cend())
        return *known;
    // Looked up in the list of installed families: asking the font system about a family it
    // lacks (hasFamily) makes it search its aliases, which costs more than the list.
    static const QStringList installed = QFontDatabase::families();
    const auto isInstalled
        = [](const QString &name) { return installed.contains(name, Qt::CaseInsensitive); };
    QString face = family;
    if (!isInstalled(family)) {
        const QStringList chain = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
            QStringLiteral("Arial"), QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")};
        for (const QString &candidate : chain) {
            if (isInstalled(candidate)) {
                face = candidate;
                break;
            }
        }
    }
    resolved.insert(family, face);
    return face;
}

} // namespace

QFont formFont(const QString &family, double points)
{
    QFont font(installedFace(family));
    // Where not even the chain is installed, any bold italic sans-serif serves.
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

} // namespace platform
