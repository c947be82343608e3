#include "controls/interval_timer.h"

namespace controls {

IntervalTimer::IntervalTimer(QObject *parent) : QObject(parent)
{
    // Coarse timers may stretch 10 ms by up to 5 %; the animation's pace is the tick rate.
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &IntervalTimer::timeout);
}

void IntervalTimer::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    apply();
}

void IntervalTimer::setInterval(int milliseconds)
{
    m_interval = milliseconds;
    apply();
}

void IntervalTimer::apply()
{
    if (m_enabled && m_interval > 0)
        m_timer.start(m_interval);
    else
        m_timer.stop();
}

} // namespace controls
