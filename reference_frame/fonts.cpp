#include "reference_frame/fonts.h"

#include "reference_frame/twips.h"
#include "twips_record.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>
#include <QWidget>

namespace reference_frame {

// A point is 20 twips. Sized in pixels, at 15 twips a pixel, a text keeps its proportion to the
// boxes it was laid out for whatever font resolution the desktop sets: 9 points are 12 pixels.
int pixelsFromPoints(double points)
{
    return pixelsFromTwips(points * twipsPerPoint);
}

namespace {

// The windows are laid out for "Arial Unicode MS", which few systems have (the simulation
// window names its vertical-writing alias "@Arial Unicode MS", the same face). Where the system
// lacks it, the first installed face of this chain serves, all with Arial's metrics so that
// every caption fits its box; every Windows has Arial.
QStringList faceChain(const QString &family)
{
    return {family, QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
        QStringLiteral("Arial"), QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")};
}

// The face a name stands for, looked up once per name. Qt is handed one installed face rather
// than the chain: with a list of names, or one it lacks, Windows' font system (and Wine's)
// looks for each missing name when the first text is drawn, which cost 40 ms of a 90 ms first
// paint. An "@" name is the vertical-writing alias of its face, which Windows draws turned on
// its side, so it is never handed on. Empty when no face of the chain is installed.
QString installedFace(const QString &family)
{
    static QHash<QString, QString> found;
    const auto known = found.constFind(family);
    if (known != found.constEnd())
        return *known;
    QString face;
    const QString upright = family.startsWith(QLatin1Char('@')) ? family.mid(1) : family;
    for (const QString &candidate : faceChain(upright)) {
        if (QFontDatabase::hasFamily(candidate)) {
            face = candidate;
            break;
        }
    }
    found.insert(family, face);
    return face;
}

} // namespace

QFont formFont(const QString &family, double points)
{
    QFont font;
    const QString face = installedFace(family);
    if (!face.isEmpty())
        font.setFamily(face);
    // Where not even the chain is installed, any bold italic sans-serif serves.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelsFromPoints(points));
    font.setBold(true);
    font.setItalic(true);
    return font;
}

void setFormFont(QWidget *widget, const FontSpec &font)
{
    recordFont(widget, font.family, font.points);
    widget->setFont(formFont(font.family, font.points));
}

} // namespace reference_frame
