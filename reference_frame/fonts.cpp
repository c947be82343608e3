#include "reference_frame/fonts.h"

#include "reference_frame/twips.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QStringList>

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

// An "@" name is the vertical-writing alias of its face, which Windows draws turned on its side:
// it is never handed on.
QString uprightName(const QString &family)
{
    return family.startsWith(QLatin1Char('@')) ? family.mid(1) : family;
}

// Windows' font system (and Wine's) is asked about one name at a time: given a list, or a name
// it lacks, it looks for every missing name when the first text is drawn, which cost 40 ms of a
// 90 ms first paint under Wine, while one question before the window is shown costs 3 ms. The
// other font databases (fontconfig, FreeType's folder) read the whole font configuration at
// their first question, which is better left to the first paint, after the window is mapped.
bool fontsAreLookedUpOneByOne()
{
    return QGuiApplication::platformName() == QLatin1String("windows");
}

// The faces Qt is handed for a name: on Windows the first installed face of the chain, looked
// up once per name; elsewhere the chain itself, which Qt resolves at the first paint. Empty
// when the chain has no installed face.
QStringList facesFor(const QString &family)
{
    const QStringList chain = faceChain(uprightName(family));
    if (!fontsAreLookedUpOneByOne())
        return chain;
    static QHash<QString, QStringList> found;
    const auto known = found.constFind(family);
    if (known != found.constEnd())
        return *known;
    QStringList face;
    for (const QString &candidate : chain) {
        if (QFontDatabase::hasFamily(candidate)) {
            face = {candidate};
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
    font.setFamilies(facesFor(family));
    // Where not even the chain is installed, any bold italic sans-serif serves.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelsFromPoints(points));
    font.setBold(true);
    font.setItalic(true);
    return font;
}

} // namespace reference_frame
