#include "reference_frame/twips.h"

#include <QWidget>

#include <cmath>

namespace reference_frame {

int pixelsFromTwips(double twips)
{
    return static_cast<int>(std::lround(twips / twipsPerPixel));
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

TwipRect twipRect(const QRect &pixels)
{
    return {pixels.x() * twipsPerPixel, pixels.y() * twipsPerPixel, pixels.width() * twipsPerPixel,
        pixels.height() * twipsPerPixel};
}

void placeInTwips(QWidget *widget, TwipRect rect)
{
    widget->setGeometry(pixelRect(rect));
}

} // namespace reference_frame
