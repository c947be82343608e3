#pragma once

#include <QHash>
#include <QSet>
#include <QtGlobal>

class QKeyEvent;

namespace window {

// Which keys are held down, and whether a key event is a held key repeating. A key is known by
// the physical key, never by what Qt makes of it: with Shift held, Tab goes down as Backtab, and
// where an on-screen keyboard or an assistive tool lets Shift go first in the same instant, it
// comes up as Tab. Known by its key code, that Tab would stay held for ever.
// A held key repeats as a release and a press at the same instant. Qt marks such a pair as a
// repeat, except when the program is busy and the press has not arrived by the time the release
// is handled: then both look like a key let go and pressed again, and the tracker knows them by
// the one timestamp of the same physical key.
class KeyTracker
{
public:
    /// the physical key: the window system's scan code, or where it gives none (events made by
    /// a program, some platforms) the key code with Backtab taken as the Tab it is
    using PhysicalKey = quint64;
    static PhysicalKey physicalKey(const QKeyEvent &event);

    enum class Stroke { Press, Release, Repeat };

    /// takes a key event into the book; an event seen twice on its way (by the window, then by
    /// the control with the focus) counts once
    Stroke take(const QKeyEvent &event);

    /// the keys down now
    QSet<PhysicalKey> held() const { return m_held; }

    /// keys let go while another program had the keyboard come up unseen
    void forgetHeld() { m_held.clear(); }

private:
    QSet<PhysicalKey> m_held;
    QHash<PhysicalKey, quint64> m_lastRelease;
};

} // namespace window
