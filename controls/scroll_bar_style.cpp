#include "scroll_bar_style.h"

#include <QApplication>
#include <QPointer>
#include <QStyleFactory>

namespace controls {

namespace {

constexpr int smallestThumbPixels = 8;

} // namespace

// A proxy of a fresh instance of the application's style: QProxyStyle owns its base.
ScrollBarStyle::ScrollBarStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name()))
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
        return smallestThumbPixels;
    return QProxyStyle::pixelMetric(metric, option, widget);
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

} // namespace controls
