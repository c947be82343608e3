#pragma once

#include <QtGlobal>

namespace window {

// Whether a press comes within the desktop's double-click interval of the input that caused a
// switch of windows: then it is the second of two quick clicks or key presses, aimed at the
// window that was left. Times are the window system's, in milliseconds; an input whose time it
// did not give (zero) is never taken for that.
class ClickClock
{
public:
    /// any click or key that reached the program, at the given time
    void inputSeen(quint64 time);

    /// a window took another's place: the last input seen caused it, and the interval starts
    /// there. A switch that no input caused (the program's start, a screen reader's action)
    /// starts none.
    void windowSwitched(bool causedByInput);

    /// a press at this time falls within the interval; the first one past it ends the interval
    bool withinInterval(quint64 time);

private:
    bool m_seenInput = false;
    quint64 m_lastInputTime = 0;
    bool m_running = false;
    quint64 m_switchTime = 0;
};

} // namespace window
