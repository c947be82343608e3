#pragma once

#include <QProxyStyle>

namespace controls {

// The desktop's style with two things pinned for the sliders, whatever the style: a thumb about
// the size a native scroll bar gives it (proportional to the large change over the range, never
// under 8 pixels), so that a drag has most of the trough; and a click in the trough that moves
// one large change instead of jumping to the pointer, as some styles do for a left or a middle
// click.
class ScrollBarStyle : public QProxyStyle
{
    Q_OBJECT

public:
    /// the one instance all sliders share, made on first use and owned by the application
    static ScrollBarStyle *instance();

    int pixelMetric(
        PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override;
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
        QStyleHintReturn *returnData) const override;

private:
    ScrollBarStyle();
};

} // namespace controls
