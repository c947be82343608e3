#include "platform/switch_guard.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>

namespace platform {

SwitchGuard::SwitchGuard()
{
    setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(this);
}

SwitchGuard &SwitchGuard::instance()
{
    static SwitchGuard *guard = new SwitchGuard;
    return *guard;
}

// The input that caused the switch is the last one seen. A window shown in the place of none
// (the program's start) guards nothing by the clock, and neither does a switch that no input
// caused (a screen reader's action).
void SwitchGuard::windowShown(QWidget *window)
{
    const bool replacesAnother = m_window && m_window != window && !m_window->isVisible();
    m_window = window;
    m_heldAcross = m_keysDown;
    m_pressedHere.clear();
    m_guardsTime = replacesAnother && m_seenInput;
    m_droppedPresses.clear();
    m_switchTime = m_lastInputTime;
    m_droppingRelease = false;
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
        return dropsKey(watched, event);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        return dropsMouse(watched, event);
    case QEvent::ApplicationDeactivate:
        // Keys let go while another program has the keyboard come up unseen.
        m_keysDown.clear();
        return false;
    default:
        return false;
    }
}

// A key is known by the window system's scan code where it gives one: Shift+Tab goes down as
// Backtab and, if Shift is let go first, comes up as Tab. Qt's key code stands in where there
// is no scan code.
int SwitchGuard::keyId(const QKeyEvent &key)
{
    if (key.nativeScanCode() != 0)
        return int(key.nativeScanCode() | 0x80000000u);
    return key.key();
}

// A held key repeats as a release and a press at the same instant. Qt marks such a pair as a
// repeat, except when the program is busy and the press has not arrived by the time the release
// is handled: then both look like a key let go and pressed again. The guard knows them by their
// one timestamp.
bool SwitchGuard::dropsKey(QObject *watched, QEvent *event)
{
    const auto *key = static_cast<const QKeyEvent *>(event);
    const int id = keyId(*key);
    const bool press = event->type() == QEvent::KeyPress;
    const ulong time = key->timestamp();
    const bool repeat
        = key->isAutoRepeat() || (press && time != 0 && m_lastRelease.value(id, 0) == time);
    // A key event reaches the window and then the control with the focus; both pass here.
    if (!repeat) {
        if (press)
            m_keysDown.insert(id);
        else
            m_keysDown.remove(id);
        m_seenInput = true;
        m_lastInputTime = time;
    }
    if (!press)
        m_lastRelease.insert(id, time);
    if (!onGuardedWindow(watched))
        return false;
    if (m_heldAcross.contains(id)) {
        if (!press && !key->isAutoRepeat())
            m_heldAcross.remove(id);
        return true;
    }
    if (repeat)
        return !m_pressedHere.contains(id);
    if (press && droppedInTheInterval(time)) {
        m_droppedPresses.insert(id);
        return true;
    }
    if (!press && m_droppedPresses.remove(id))
        return true;
    if (press)
        m_pressedHere.insert(id);
    else
        m_pressedHere.remove(id);
    return false;
}

// A press that comes within the desktop's double-click interval of the input that caused the
// switch was aimed at the other window: the second of two quick clicks or key presses. Input
// whose time the window system did not give (zero) is never taken for that.
bool SwitchGuard::droppedInTheInterval(ulong time)
{
    if (!m_guardsTime || time == 0 || m_switchTime == 0)
        return false;
    const ulong interval = ulong(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    if (time - m_switchTime < interval)
        return true;
    m_guardsTime = false;
    return false;
}

bool SwitchGuard::dropsMouse(QObject *watched, QEvent *event)
{
    const auto *mouse = static_cast<const QMouseEvent *>(event);
    if (!qobject_cast<const QWidget *>(watched))
        return false;
    const ulong time = mouse->timestamp();
    m_seenInput = true;
    m_lastInputTime = time;
    if (!onGuardedWindow(watched))
        return false;
    if (event->type() == QEvent::MouseButtonRelease) {
        const bool drop = m_droppingRelease;
        m_droppingRelease = false;
        return drop;
    }
    if (droppedInTheInterval(time)) {
        m_droppingRelease = true;
        return true;
    }
    return false;
}

} // namespace platform
