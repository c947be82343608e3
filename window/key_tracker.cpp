/*
 * Sorts key events into presses, releases and repeats by physical key, keeping the set of keys
 * down and the time each key was last released.
 */
#include "window/key_tracker.h"

#include <QKeyEvent>

namespace window {

KeyTracker::PhysicalKey KeyTracker::physicalKey(const QKeyEvent &event)
{
    if (event.nativeScanCode() != 0)
        return event.nativeScanCode();
    // Apart from every scan code, so that a made-up event never stands for a real key.
    constexpr PhysicalKey byKeyCode = PhysicalKey(1) << 32;
    const int key = event.key() == Qt::Key_Backtab ? Qt::Key_Tab : event.key();
    return byKeyCode | PhysicalKey(quint32(key));
}

KeyTracker::Stroke KeyTracker::take(const QKeyEvent &event)
{
    const PhysicalKey key = physicalKey(event);
    const quint64 time = event.timestamp();
    if (event.type() == QEvent::KeyRelease) {
        m_lastRelease.insert(key, time);
        if (event.isAutoRepeat())
            return Stroke::Repeat;
        m_held.remove(key);
        return Stroke::Release;
    }
    // A key released at 5000 and pressed at 5000 is repeating; pressed at 5001 it is a new press.
    // A zero time proves nothing, so it never matches.
    if (event.isAutoRepeat() || (time != 0 && m_lastRelease.value(key, 0) == time))
        return Stroke::Repeat;
    m_held.insert(key);
    return Stroke::Press;
}

} // namespace window
