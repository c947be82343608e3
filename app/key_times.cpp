#include "key_times.h"

#include <QKeyEvent>

bool KeyTimes::eventFilter(QObject *watched, QEvent *event)
{
    // A key event reaches the window first and then the control with the focus: it is stamped
    // once, at the window.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        && watched->isWindowType()) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->timestamp() <= m_last)
            key->setTimestamp(m_last + 1);
        m_last = key->timestamp();
    }
    return QObject::eventFilter(watched, event);
}
