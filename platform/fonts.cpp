#include "platform/fonts.h"

#include <QStringList>

namespace platform {

namespace {

// The windows are laid out for "Arial Unicode MS", which few systems have (the simulation
// window names its vertical-writing alias "@Arial Unicode MS", the same face). Both resolve
// through one chain to faces with Arial's metrics, so every caption fits its box.
void installSubstitutions()
{
    const QStringList chain = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
        QStringLiteral("Arial"), QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("Arial Unicode MS"), chain);
    QFont::insertSubstitutions(QStringLiteral("@Arial Unicode MS"), chain);
}

} // namespace

QFont formFont(const QString &family, double points)
{
    static const bool substituted = (installSubstitutions(), true);
    Q_UNUSED(substituted);
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

} // namespace platform
