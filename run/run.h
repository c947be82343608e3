#pragma once

#include "model/projection.h"

#include <QObject>

#include <functional>
#include <optional>

namespace run {

/// the positions of one body's three sliders: A, B and C of the model
struct BodySettings
{
    int angle;
    int velocity;
    int acceleration;
};

/// what the model gives for one body at a tick's time
struct BodyState
{
    /// radians; where the ball stands on its circle
    double angle;
    /// degrees, accumulated, the initial displacement included
    double displacement;
    /// degrees per time unit
    double velocity;
};

/// one tick that continues a run, before the time grows by a step
struct Tick
{
    /// 0 for the run's first tick, 10 for the one near time 1, and so on
    int step;
    /// time units, accumulated tick by tick
    double time;
    BodyState body1;
    BodyState body2;

    const BodyState &body(model::Body which) const
    {
        return which == model::Body::One ? body1 : body2;
    }
};

/// how a run came to an end
enum class Ending {
    /// the time passed the final time
    ByItself,
    /// "Detener Movimiento"
    Stopped,
    /// "Regresar": the simulation window makes way for the title window
    LeftForTitleWindow,
};

// One run of the simulation clock: its time, whether it goes on, how many ticks it has shown
// and how it ended. It keeps no setting: at each tick it reads the sliders afresh through the
// functions it is given, so a final time moved during a run counts at the next tick. Whoever
// shows a run listens to it: started() when a run begins, ticked() with the model's values at
// each tick that continues it, ended() once, with the reason.
class Run final : public QObject
{
    Q_OBJECT

public:
    using ReadBody = std::function<BodySettings(model::Body)>;
    using ReadFinalTime = std::function<int()>;

    Run(ReadBody readBody, ReadFinalTime readFinalTime, QObject *parent = nullptr);

    /// the time back to the start; from now on each tick() is a step of this run
    void start();
    /// one step: ends the run if the time has passed the final time, or else tells the
    /// listeners what the model gives at the time and then advances it
    void tick();
    /// ends a run in progress; idle, it does nothing
    void stop(Ending why);

    bool isRunning() const { return m_running; }
    /// time units; the time of the next tick, or where the last run ended
    double time() const { return m_time; }
    /// the ticks the current or last run has shown
    int ticksShown() const { return m_step; }
    /// how the last run ended, if one has
    std::optional<Ending> lastEnding() const { return m_lastEnding; }
    /// time units; the final time as the slider gives it now
    int finalTime() const { return m_readFinalTime(); }
    /// the positions the body's sliders have now
    BodySettings bodySettings(model::Body body) const { return m_readBody(body); }

signals:
    void started();
    void ticked(const run::Tick &tick);
    void ended(run::Ending why);

private:
    BodyState bodyState(model::Body body) const;

    ReadBody m_readBody;
    ReadFinalTime m_readFinalTime;
    double m_time = 0;
    int m_step = 0;
    bool m_running = false;
    std::optional<Ending> m_lastEnding;
};

} // namespace run
