#pragma once

#include <QEvent>

namespace reference_frame {

// The session's zoom, in percent. At 100 a pixel is 15 twips, as on the display the windows were
// laid out for; zooming in makes a pixel fewer twips, as a denser screen does there (10 twips at
// 150). Every place and size stays what it is in twips; only its pixels follow the zoom. The
// zoom is kept for the session only.
inline constexpr int zoomSteps[] = {100, 125, 150, 175, 200};

int zoomPercent();
void setZoomPercent(int percent);

/// the event a window sends each of its controls once it has put them in their pixels at a new
/// zoom, for those that place themselves (a ball, a line)
QEvent::Type zoomChanged();

} // namespace reference_frame
