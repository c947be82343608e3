#include "scroll_bar_style.h"

#include "reference_frame/twips.h"
#include "reference_frame/zoom.h"

#include <QApplication>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QWidget>

namespace controls {

namespace {

constexpr int smallestThumbPixels = 8;

// The application's style, except one that paints scroll bars from the system's theme and not
// from the palette: Qt's "windowsvista" keeps the trough light on a dark theme, under a thumb
// drawn from the palette. Fusion, as on Linux, draws the trough from the palette too; Qt's
// classic Windows style does, but from its Light role, which a dark theme leaves too light
// beside the thumb.
QString sliderStyleName()
{
    const QString name = QApplication::style()->name();
    if (name.compare(QLatin1String("windowsvista"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("fusion");
    return name;
}

// Styles size a scroll bar's buttons, and Fusion its arrows, by the resolution of the option's
// font, as they follow a denser screen; a zoom reaches them that way. The resolution is the
// widget's own times the zoom, worked out from the widget alone, so that an option the base
// style hands back here comes out the same. (Qt::AA_Use96Dpi, which QTest sets and the program
// does not, makes styles take every font for one at 96 dpi.)
QFontMetrics zoomedFontMetrics(const QWidget *widget)
{
    const int dpi = qRound(widget->logicalDpiY() * reference_frame::zoomPercent() / 100.0);
    // A picture is the paint device whose resolution can be chosen.
    static QHash<int, QImage> resolutions;
    auto found = resolutions.find(dpi);
    if (found == resolutions.end()) {
        QImage device(1, 1, QImage::Format_Mono);
        device.setDotsPerMeterX(qRound(dpi / 0.0254));
        device.setDotsPerMeterY(qRound(dpi / 0.0254));
        found = resolutions.insert(dpi, device);
    }
    return QFontMetrics(widget->font(), &*found);
}

/// what call() answers for the option, or for a copy of it at the zoom's resolution where the
/// zoom is not 100 %
template<class Option, class Call>
auto atZoom(const Option *option, const QWidget *widget, const Call &call)
{
    const auto *slider = qstyleoption_cast<const QStyleOptionSlider *>(option);
    if (!slider || !widget || reference_frame::zoomPercent() == 100)
        return call(option);
    QStyleOptionSlider zoomed(*slider);
    zoomed.fontMetrics = zoomedFontMetrics(widget);
    return call(&zoomed);
}

} // namespace

// A proxy of a fresh instance of that style: QProxyStyle owns its base.
ScrollBarStyle::ScrollBarStyle() : QProxyStyle(QStyleFactory::create(sliderStyleName()))
{
    setParent(qApp);
}

ScrollBarStyle *ScrollBarStyle::instance()
{
    static QPointer<ScrollBarStyle> style;
    if (!style)
        style = new ScrollBarStyle;
    return style;
}

int ScrollBarStyle::pixelMetric(
    PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    if (metric == PM_ScrollBarSliderMin)
        return reference_frame::pixelsFromTwips(
            smallestThumbPixels * reference_frame::twipsPerPixel);
    return atZoom(option, widget,
        [&](const QStyleOption *given) { return QProxyStyle::pixelMetric(metric, given, widget); });
}

int ScrollBarStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
    QStyleHintReturn *returnData) const
{
    switch (hint) {
    case SH_ScrollBar_LeftClickAbsolutePosition:
    case SH_ScrollBar_MiddleClickAbsolutePosition:
    case SH_ScrollBar_Transient:
        return 0;
    default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
}

QRect ScrollBarStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option,
    SubControl part, const QWidget *widget) const
{
    return atZoom(option, widget, [&](const QStyleOptionComplex *given) {
        return QProxyStyle::subControlRect(control, given, part, widget);
    });
}

QStyle::SubControl ScrollBarStyle::hitTestComplexControl(ComplexControl control,
    const QStyleOptionComplex *option, const QPoint &point, const QWidget *widget) const
{
    return atZoom(option, widget, [&](const QStyleOptionComplex *given) {
        return QProxyStyle::hitTestComplexControl(control, given, point, widget);
    });
}

void ScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
    QPainter *painter, const QWidget *widget) const
{
    atZoom(option, widget, [&](const QStyleOptionComplex *given) {
        QProxyStyle::drawComplexControl(control, given, painter, widget);
    });
}

} // namespace controls
