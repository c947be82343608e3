#include "platform/scroll_bar.h"

#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <utility>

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
    static constexpr std::pair<int, SliderAction> nativeKeys[] = {
        {Qt::Key_Right, SliderSingleStepAdd},
        {Qt::Key_Down, SliderSingleStepAdd},
        {Qt::Key_Left, SliderSingleStepSub},
        {Qt::Key_Up, SliderSingleStepSub},
        {Qt::Key_PageDown, SliderPageStepAdd},
        {Qt::Key_PageUp, SliderPageStepSub},
        {Qt::Key_Home, SliderToMinimum},
        {Qt::Key_End, SliderToMaximum},
    };
    for (const auto &[key, action] : nativeKeys) {
        if (event->key() == key) {
            triggerAction(action);
            event->accept();
            return;
        }
    }
    QScrollBar::keyPressEvent(event);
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
