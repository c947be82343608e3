#include "reference_frame/fonts.h"

#include "reference_frame/twips.h"
#include "twips_record.h"

#include <QStringList>
#include <QWidget>

namespace reference_frame {

// A point is 20 twips. Sized in pixels, at 15 twips a pixel, a text keeps its proportion to the
// boxes it was laid out for whatever font resolution the desktop sets: 9 points are 12 pixels.
int pixelsFromPoints(double points)
{
    return pixelsFromTwips(points * twipsPerPoint);
}

// The windows are laid out for "Arial Unicode MS", which few systems have (the simulation
// window names its vertical-writing alias "@Arial Unicode MS", the same face). Where the system
// lacks it, the first installed face of this chain serves, all with Arial's metrics so that
// every caption fits its box. The chain is handed to Qt as it is and resolved when the first
// text is drawn: asking the font database which faces are installed before the window is shown
// would read the system's whole font configuration before the window could be mapped.
QFont formFont(const QString &family, double points)
{
    QFont font;
    font.setFamilies({family, QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
        QStringLiteral("Arial"), QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")});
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
