#include "reference_frame/zoom.h"

#include "reference_frame/fonts.h"
#include "reference_frame/twips.h"
#include "twips_record.h"

#include <QCoreApplication>
#include <QWidget>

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

double twipsPerPixelNow()
{
    return twipsPerPixelAt(zoom);
}

double twipsPerPixelAt(int zoomPercent)
{
    return twipsPerPixel * 100.0 / zoomPercent;
}

QEvent::Type zoomChanged()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

void applyZoom(QWidget *window)
{
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (const auto rect = recordedPlace(control))
            control->setGeometry(pixelRect(*rect));
        if (const auto font = recordedFont(control))
            control->setFont(formFont(font->family, font->points));
    }
    for (QWidget *control : window->findChildren<QWidget *>()) {
        QEvent event(zoomChanged());
        QCoreApplication::sendEvent(control, &event);
    }
}

} // namespace reference_frame
