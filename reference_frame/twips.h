#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace reference_frame {

// Positions and sizes are laid out in twips, 1/1440 inch: 15 twips to a device-independent
// pixel at 100 % zoom (reference_frame/zoom.h). High-DPI scaling beyond that stays Qt's.
inline constexpr int twipsPerPixel = 15;
/// a point is 1/72 inch
inline constexpr int twipsPerPoint = 20;

/// twips, from the top-left corner of a window's client area
struct TwipRect
{
    int left;
    int top;
    int width;
    int height;
};

/// twips in a pixel at the zoom now: 15 at 100 %
double twipsPerPixelNow();
/// twips in a pixel at the given zoom in percent
double twipsPerPixelAt(int zoomPercent);

/// pixels at the zoom now, to the nearest pixel
int pixelsFromTwips(double twips);
/// pixels at the given zoom in percent, to the nearest pixel
int pixelsFromTwipsAt(double twips, int zoomPercent);
/// twips at the zoom now, to the nearest twip
int twipsFromPixels(int pixels);
QRect pixelRect(TwipRect rect);
QSize pixelSize(int widthTwips, int heightTwips);

/// twips
TwipRect twipRect(const QRect &pixels);

} // namespace reference_frame
