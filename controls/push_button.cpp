#include "controls/push_button.h"

#include "look/focus_mark.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace controls {

PushButton::PushButton(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

void PushButton::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && !event->isAutoRepeat()) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// Styles draw a button's focus frame only once the keyboard has moved the focus in its window,
// and some draw it faintly; here the focus is marked whenever the button has it, also right
// after a mouse click and when the window has just opened.
void PushButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    if (hasFocus())
        option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    painter.drawControl(QStyle::CE_PushButton, option);
    if (hasFocus())
        look::drawFocusMark(painter, rect().adjusted(2, 2, -2, -2), palette());
}

} // namespace controls
