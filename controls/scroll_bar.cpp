#include "controls/scroll_bar.h"

#include "look/focus_mark.h"
#include "scroll_bar_style.h"

#include <QKeyEvent>
#include <QStyleOptionSlider>
#include <QStylePainter>

#include <utility>

namespace controls {

ScrollBar::ScrollBar(const model::SliderRange &range, QWidget *parent)
    : QScrollBar(Qt::Horizontal, parent), m_valueDivisor(range.divisor)
{
    setRange(range.minimum, range.maximum);
    setSingleStep(range.smallChange);
    setPageStep(range.largeChange);
    // Without tracking, a dragged thumb reports its value once, on release.
    setTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    // Qt's own menu ("Scroll here", ...) is in English and no part of this program.
    setContextMenuPolicy(Qt::NoContextMenu);
    setStyle(ScrollBarStyle::instance());
}

QRect ScrollBar::thumbRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return thumbRect(option);
}

QRect ScrollBar::thumbRect(const QStyleOptionSlider &option) const
{
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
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

// The style draws the arrows and the trough; the thumb is drawn here, halfway between the
// desktop's button face and its button text, so that it stands out from the trough on a light
// theme and on a dark one alike. Most styles draw no focus mark on a scroll bar; a keyboard user
// needs to see which one the arrow keys will move, so the whole bar is framed.
void ScrollBar::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.subControls = QStyle::SubControls(QStyle::SC_All) & ~QStyle::SC_ScrollBarSlider;
    painter.drawComplexControl(QStyle::CC_ScrollBar, option);

    const QRect thumb = thumbRect(option);
    if (thumb.isEmpty())
        return;
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QColor face = palette().color(group, QPalette::Button);
    const QColor text = palette().color(group, QPalette::ButtonText);
    const QColor fill((face.red() + text.red()) / 2, (face.green() + text.green()) / 2,
        (face.blue() + text.blue()) / 2);
    painter.fillRect(thumb.adjusted(0, 1, 0, -1), fill);
    if (hasFocus())
        look::drawFocusMark(painter, rect(), palette());
}

} // namespace controls
