#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

// Where on a scroll bar a part lies, asked of the style that draws it.
inline QRect scrollBarPart(QScrollBar *bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

inline QPoint scrollBarPoint(QScrollBar *bar, QStyle::SubControl part)
{
    return scrollBarPart(bar, part).center();
}

/// the trough to the right of the thumb
inline QRect troughRight(QScrollBar *bar)
{
    return scrollBarPart(bar, QStyle::SC_ScrollBarAddPage);
}

inline void clickScrollBar(QScrollBar *bar, QStyle::SubControl part)
{
    QTest::mouseClick(bar, Qt::LeftButton, {}, scrollBarPoint(bar, part));
}

inline void sendMouse(QWidget *widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

/// presses the thumb and drags it by dx pixels, leaving it held
inline QPoint dragThumb(QScrollBar *bar, int dx)
{
    const QPoint from = scrollBarPoint(bar, QStyle::SC_ScrollBarSlider);
    sendMouse(bar, QEvent::MouseButtonPress, from, Qt::LeftButton);
    QPoint at = from;
    for (int step = 1; step <= 4; ++step) {
        at = from + QPoint(dx * step / 4, 0);
        sendMouse(bar, QEvent::MouseMove, at, Qt::LeftButton);
    }
    return at;
}

inline void releaseThumb(QScrollBar *bar, QPoint at)
{
    sendMouse(bar, QEvent::MouseButtonRelease, at, Qt::NoButton);
}
