#include "window/switch_guard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace window {

SwitchGuard::SwitchGuard()
{
    QCoreApplication::instance()->installEventFilter(this);
}

SwitchGuard::~SwitchGuard()
{
    if (QCoreApplication *application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

void SwitchGuard::windowShown(QWidget *window)
{
    const bool replacesAnother = m_window && m_window != window && !m_window->isVisible();
    m_window = window;
    m_heldAcross = m_keys.held();
    m_pressedHere.clear();
    m_droppedPresses.clear();
    m_droppingRelease = false;
    m_clock.windowSwitched(replacesAnother);
}

bool SwitchGuard::onGuardedWindow(QObject *watched) const
{
    if (!m_window)
        return false;
    const auto *widget = qobject_cast<const QWidget *>(watched);
    return widget && widget->window() == m_window;
}

bool SwitchGuard::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return dropsKey(watched, *static_cast<const QKeyEvent *>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        return dropsMouse(watched, *static_cast<const QMouseEvent *>(event));
    case QEvent::ApplicationDeactivate:
        m_keys.forgetHeld();
        return false;
    default:
        return false;
    }
}

// A key event reaches the window and then the control with the focus; both pass here, and the
// tracker counts it once.
bool SwitchGuard::dropsKey(QObject *watched, const QKeyEvent &key)
{
    const KeyTracker::Stroke stroke = m_keys.take(key);
    if (stroke != KeyTracker::Stroke::Repeat)
        m_clock.inputSeen(key.timestamp());
    if (!onGuardedWindow(watched))
        return false;
    const KeyTracker::PhysicalKey physical = KeyTracker::physicalKey(key);
    if (m_heldAcross.contains(physical)) {
        if (stroke == KeyTracker::Stroke::Release)
            m_heldAcross.remove(physical);
        return true;
    }
    switch (stroke) {
    case KeyTracker::Stroke::Repeat:
        return !m_pressedHere.contains(physical);
    case KeyTracker::Stroke::Press:
        if (m_clock.withinInterval(key.timestamp())) {
            m_droppedPresses.insert(physical);
            return true;
        }
        m_pressedHere.insert(physical);
        return false;
    case KeyTracker::Stroke::Release:
        m_pressedHere.remove(physical);
        return m_droppedPresses.remove(physical);
    }
    return false;
}

bool SwitchGuard::dropsMouse(QObject *watched, const QMouseEvent &mouse)
{
    if (!qobject_cast<const QWidget *>(watched))
        return false;
    m_clock.inputSeen(mouse.timestamp());
    if (!onGuardedWindow(watched))
        return false;
    if (mouse.type() == QEvent::MouseButtonRelease) {
        const bool drop = m_droppingRelease;
        m_droppingRelease = false;
        return drop;
    }
    if (m_clock.withinInterval(mouse.timestamp())) {
        m_droppingRelease = true;
        return true;
    }
    return false;
}

} // namespace window
