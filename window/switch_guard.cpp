#include "window/switch_guard.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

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

void SwitchGuard::windowsShown(const QList<QWidget *> &windows)
{
    const bool replacesAnother = !m_windows.isEmpty() && m_windows.first()
        && m_windows.first() != windows.value(0) && !m_windows.first()->isVisible();
    m_windows.clear();
    for (QWidget *window : windows)
        m_windows.append(window);
    m_heldAcross = m_keys.held();
    m_repeatsNoMore.clear();
    m_pressedHere.clear();
    m_droppedPresses.clear();
    m_droppedButtons = {};
    m_rightPressDropped = false;
    m_clock.windowSwitched(replacesAnother);
}

bool SwitchGuard::onGuardedWindow(QObject *watched) const
{
    const auto *widget = qobject_cast<const QWidget *>(watched);
    if (!widget)
        return false;
    const QWidget *window = widget->window();
    return std::any_of(m_windows.begin(), m_windows.end(),
        [window](const QPointer<QWidget> &guarded) { return guarded == window; });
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
    case QEvent::ContextMenu:
        return dropsContextMenu(watched, *static_cast<const QContextMenuEvent *>(event));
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
    // Noted before the event is delivered, so that a switch made by its handler is timed from this
    // very input. Repeats don't move that time.
    if (stroke != KeyTracker::Stroke::Repeat)
        m_clock.inputSeen(key.timestamp());
    const KeyTracker::PhysicalKey physical = KeyTracker::physicalKey(key);
    const bool heldAcross = m_heldAcross.contains(physical);
    if (stroke == KeyTracker::Stroke::Press)
        keyWentDown(physical, key);
    if (!onGuardedWindow(watched)) {
        if (stroke == KeyTracker::Stroke::Release)
            m_heldAcross.remove(physical);
        return false;
    }
    if (heldAcross) {
        const bool pressedAgain
            = stroke == KeyTracker::Stroke::Press && m_repeatsNoMore.contains(physical);
        if (!pressedAgain) {
            if (stroke == KeyTracker::Stroke::Release)
                m_heldAcross.remove(physical);
            return true;
        }
        // From here the key is treated like any other, so this press can still be dropped by the
        // interval below.
        m_heldAcross.remove(physical);
        m_repeatsNoMore.remove(physical);
    }
    switch (stroke) {
    case KeyTracker::Stroke::Repeat:
        // A press that was dropped never got into m_pressedHere, so its repeats are dropped with
        // it.
        return !m_pressedHere.contains(physical);
    case KeyTracker::Stroke::Press:
        // Measured from the switch, not from the latest input: with an interval of 400 and a
        // switch at 10000, a press at 10300 is dropped and one at 10400 passes.
        if (m_clock.withinInterval(key.timestamp())) {
            m_droppedPresses.insert(physical);
            return true;
        }
        m_pressedHere.insert(physical);
        return false;
    case KeyTracker::Stroke::Release:
        m_pressedHere.remove(physical);
        // True only if the press was dropped, so the window gets both halves of a stroke or
        // neither.
        return m_droppedPresses.remove(physical);
    }
    return false;
}

// A key going down stops the keyboard repeating any other key held; a modifier does not.
void SwitchGuard::keyWentDown(KeyTracker::PhysicalKey physical, const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return;
    default:
        break;
    }
    for (KeyTracker::PhysicalKey held : std::as_const(m_heldAcross)) {
        if (held != physical)
            m_repeatsNoMore.insert(held);
    }
}

// A release is the dropped press's wherever it goes; gone to a window the guard does not watch
// (a menu the press opened, say), it is looked for no longer, or the next click's release
// would be taken for it.
bool SwitchGuard::dropsMouse(QObject *watched, const QMouseEvent &mouse)
{
    if (!qobject_cast<const QWidget *>(watched))
        return false;
    m_clock.inputSeen(mouse.timestamp());
    const bool guarded = onGuardedWindow(watched);
    if (mouse.type() == QEvent::MouseButtonRelease) {
        const bool drop = m_droppedButtons.testFlag(mouse.button());
        m_droppedButtons.setFlag(mouse.button(), false);
        return drop && guarded;
    }
    if (!guarded)
        return false;
    const bool drop = m_clock.withinInterval(mouse.timestamp());
    // A press on a button whose release never came means that release went astray.
    m_droppedButtons.setFlag(mouse.button(), drop);
    if (mouse.button() == Qt::RightButton)
        m_rightPressDropped = drop;
    return drop;
}

// Qt opens a context menu on a right press (on Windows, its release) though the press itself
// was dropped.
bool SwitchGuard::dropsContextMenu(QObject *watched, const QContextMenuEvent &menu) const
{
    return menu.reason() == QContextMenuEvent::Mouse && m_rightPressDropped
        && onGuardedWindow(watched);
}

} // namespace window
