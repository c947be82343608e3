#include "reference_frame/twips.h"

#include "reference_frame/zoom.h"

#include <cmath>

namespace reference_frame {

double twipsPerPixelNow()
{
    return twipsPerPixelAt(zoomPercent());
}

double twipsPerPixelAt(int zoomPercent)
{
    return twipsPerPixel * 100.0 / zoomPercent;
}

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

} // namespace reference_frame
