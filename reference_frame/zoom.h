#pragma once

#include <QEvent>

class QWidget;

namespace reference_frame {

// The session's zoom, in percent. At 100 a pixel is 15 twips, as on the display the windows were
// laid out for; zooming in makes a pixel fewer twips, as a denser screen does there (10 twips at
// 150). Every place and size stays what it is in twips; only its pixels follow the zoom. The
// zoom is kept for the session only.
inline constexpr int zoomSteps[] = {100, 125, 150, 175, 200};

int zoomPercent();
void setZoomPercent(int percent);

/// twips in a pixel at the zoom now: 15 at 100 %
double twipsPerPixelNow();
/// twips in a pixel at the given zoom in percent
double twipsPerPixelAt(int zoomPercent);

/// puts every control of the window that was placed in twips (placeInTwips) and every font set
/// in points (setFormFont) in its pixels at the zoom now, then sends each control the
/// zoomChanged() event, for those that place themselves (a ball, a line)
void applyZoom(QWidget *window);

/// the event applyZoom() sends each control of the window once it is placed
QEvent::Type zoomChanged();

} // namespace reference_frame
