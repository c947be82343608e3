#pragma once

#include <QObject>
#include <QTimer>

namespace controls {

// A timer that is enabled or disabled and has an interval, and ticks only while it is
// enabled with an interval above 0. (A QTimer with interval 0 fires on every pass of the
// event loop instead.) Created enabled with interval 0, so it ticks only once given one.
class IntervalTimer : public QObject
{
    Q_OBJECT

public:
    explicit IntervalTimer(QObject *parent = nullptr);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    /// milliseconds
    int interval() const { return m_interval; }
    void setInterval(int milliseconds);

    /// ticking now: enabled with an interval above 0
    bool isTicking() const { return m_timer.isActive(); }

signals:
    void timeout();

private:
    void apply();

    QTimer m_timer;
    bool m_enabled = true;
    int m_interval = 0;
};

} // namespace controls
