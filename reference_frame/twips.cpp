#include "reference_frame/twips.h"

#include "reference_frame/zoom.h"
#include "twips_record.h"

#include <QWidget>

#include <cmath>

namespace reference_frame {

int pixelsFromTwips(double twips)
{
    return pixelsFromTwipsAt(twips, zoomPercent());
}

int pixelsFromTwipsAt(double twips, int zoomPercent)
{
    return static_cast<int>(std::lround(twips / twipsPerPixelAt(zoomPercent)));
}

QRect pixelRect(TwipRect rect)
{
    return {pixelsFromTwips(rect.left), pixelsFromTwips(rect.top), pixelsFromTwips(rect.width),
        pixelsFromTwips(rect.height)};
}

QSize pixelSize(int widthTwips, int heightTwips)
{
    return {pixelsFromTwips(widthTwips), pixelsFromTwips(heightTwips)};
}

int twipsFromPixels(int pixels)
{
    return static_cast<int>(std::lround(pixels * twipsPerPixelNow()));
}

TwipRect twipRect(const QRect &pixels)
{
    return {twipsFromPixels(pixels.x()), twipsFromPixels(pixels.y()),
        twipsFromPixels(pixels.width()), twipsFromPixels(pixels.height())};
}

void placeInTwips(QWidget *widget, TwipRect rect)
{
    recordPlace(widget, rect);
    widget->setGeometry(pixelRect(rect));
}

} // namespace reference_frame
