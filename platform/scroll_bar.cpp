#include "platform/scroll_bar.h"

#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace platform {

ScrollBar::ScrollBar(int maximum, int largeChange, QWidget *parent)
    : QScrollBar(Qt::Horizontal, parent)
{
    setRange(0, maximum);
    setSingleStep(1);
    setPageStep(largeChange);
    // Without tracking, a dragged thumb reports its value once, on release.
    setTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    // Qt's own menu ("Scroll here", ...) is in English and no part of this program.
    setContextMenuPolicy(Qt::NoContextMenu);
}

// Qt maps Up and Page Up to "add" on a horizontal bar; a native bar subtracts for Left, Up
// and Page Up and adds for Right, Down and Page Down.
void ScrollBar::keyPressEvent(QKeyEvent *event)
{
    SliderAction action = SliderNoAction;
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        action = SliderSingleStepAdd;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        action = SliderSingleStepSub;
        break;
    case Qt::Key_PageDown:
        action = SliderPageStepAdd;
        break;
    case Qt::Key_PageUp:
        action = SliderPageStepSub;
        break;
    case Qt::Key_Home:
        action = SliderToMinimum;
        break;
    case Qt::Key_End:
        action = SliderToMaximum;
        break;
    default:
        QScrollBar::keyPressEvent(event);
        return;
    }
    triggerAction(action);
    event->accept();
}

// Most styles draw no focus mark on a scroll bar; a keyboard user needs to see which one the
// arrow keys will move.
void ScrollBar::paintEvent(QPaintEvent *event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    QStyleOptionSlider slider;
    initStyleOption(&slider);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect
        = style()
              ->subControlRect(QStyle::CC_ScrollBar, &slider, QStyle::SC_ScrollBarSlider, this)
              .adjusted(2, 2, -2, -2);
    QStylePainter painter(this);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

} // namespace platform
