#include "reference_frame/zoom.h"

namespace reference_frame {

namespace {

int zoom = 100;

} // namespace

int zoomPercent()
{
    return zoom;
}

void setZoomPercent(int percent)
{
    zoom = percent;
}

QEvent::Type zoomChanged()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

} // namespace reference_frame
