#include "twips_record.h"

#include <QRect>
#include <QVariant>
#include <QWidget>

namespace reference_frame {

namespace {

constexpr const char *placeProperty = "_rotelia_twips";
constexpr const char *fontFamilyProperty = "_rotelia_font_family";
constexpr const char *fontPointsProperty = "_rotelia_font_points";

} // namespace

void recordPlace(QWidget *control, TwipRect rect)
{
    control->setProperty(placeProperty, QRect(rect.left, rect.top, rect.width, rect.height));
}

std::optional<TwipRect> recordedPlace(const QWidget *control)
{
    const QVariant value = control->property(placeProperty);
    if (!value.isValid())
        return std::nullopt;
    const QRect rect = value.toRect();
    return TwipRect {rect.x(), rect.y(), rect.width(), rect.height()};
}

void recordFont(QWidget *control, const FontSpec &font)
{
    control->setProperty(fontFamilyProperty, font.family);
    control->setProperty(fontPointsProperty, font.points);
}

std::optional<FontSpec> recordedFont(const QWidget *control)
{
    const QVariant points = control->property(fontPointsProperty);
    if (!points.isValid())
        return std::nullopt;
    return FontSpec {control->property(fontFamilyProperty).toString(), points.toDouble()};
}

} // namespace reference_frame
