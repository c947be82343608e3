#include "window/click_clock.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace window {

void ClickClock::inputSeen(quint64 time)
{
    m_seenInput = true;
    m_lastInputTime = time;
}

void ClickClock::windowSwitched(bool causedByInput)
{
    m_running = causedByInput && m_seenInput;
    m_switchTime = m_lastInputTime;
}

// The interval is read at every press: the desktop may change it while the program runs.
bool ClickClock::withinInterval(quint64 time)
{
    if (!m_running || time == 0 || m_switchTime == 0)
        return false;
    const auto interval = quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    if (time - m_switchTime < interval)
        return true;
    m_running = false;
    return false;
}

} // namespace window
