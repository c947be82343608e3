#include "reference_frame/recorded_layout.h"

#include "reference_frame/zoom.h"

#include <QCoreApplication>
#include <QRect>
#include <QVariant>
#include <QWidget>

#include <optional>

namespace reference_frame {

namespace {

constexpr const char *placeProperty = "_rotelia_twips";
constexpr const char *fontFamilyProperty = "_rotelia_font_family";
constexpr const char *fontPointsProperty = "_rotelia_font_points";

std::optional<TwipRect> recordedPlace(const QWidget *control)
{
    const QVariant value = control->property(placeProperty);
    if (!value.isValid())
        return std::nullopt;
    const QRect rect = value.toRect();
    return TwipRect {rect.x(), rect.y(), rect.width(), rect.height()};
}

std::optional<FontSpec> recordedFont(const QWidget *control)
{
    const QVariant points = control->property(fontPointsProperty);
    if (!points.isValid())
        return std::nullopt;
    return FontSpec {control->property(fontFamilyProperty).toString(), points.toDouble()};
}

} // namespace

void placeInTwips(QWidget *widget, TwipRect rect)
{
    widget->setProperty(placeProperty, QRect(rect.left, rect.top, rect.width, rect.height));
    widget->setGeometry(pixelRect(rect));
}

void setFormFont(QWidget *widget, const FontSpec &font)
{
    widget->setProperty(fontFamilyProperty, font.family);
    widget->setProperty(fontPointsProperty, font.points);
    widget->setFont(formFont(font.family, font.points));
}

void applyZoomToControls(QWidget *window)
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
