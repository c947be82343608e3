#include "scroll_bar_style.h"

#include <QApplication>
#include <QPointer>
#include <QStyleFactory>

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
