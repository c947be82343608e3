#pragma once

#include <QProxyStyle>

namespace controls {

// The desktop's style with three things pinned for the sliders, whatever the style: a thumb about
// the size a native scroll bar gives it (proportional to the large change over the range, never
// under 8 pixels at 100 %), so that a drag has most of the trough; a click in the trough that
// moves one large change instead of jumping to the pointer, as some styles do for a left or a
// middle click; and arrows, their buttons and the thumb that grow with the zoom as the rest of
// the window does.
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
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
        const QWidget *widget) const override;
    SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex *option,
        const QPoint &point, const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
        QPainter *painter, const QWidget *widget) const override;

private:
    ScrollBarStyle();
};

} // namespace controls
