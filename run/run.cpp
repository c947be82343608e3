#include "run/run.h"

#include "model/kinematics.h"

namespace run {

Run::Run(ReadBody readBody, ReadFinalTime readFinalTime, QObject *parent)
    : QObject(parent), m_readBody(std::move(readBody)), m_readFinalTime(std::move(readFinalTime))
{ }

void Run::start()
{
    m_time = model::startTime;
    m_step = 0;
    m_running = true;
    emit started();
}

// The final time is read at the tick itself: moved below the time during a run, it ends the
// run here, with what the tick before showed left on the screen.
void Run::tick()
{
    if (!m_running)
        return;
    if (!model::runContinues(m_time, m_readFinalTime())) {
        stop(Ending::ByItself);
        return;
    }
    const Tick shown {m_step, m_time, bodyState(model::Body::One), bodyState(model::Body::Two)};
    emit ticked(shown);
    m_time = model::nextTime(m_time);
    ++m_step;
}

void Run::stop(Ending why)
{
    if (!m_running)
        return;
    m_running = false;
    m_lastEnding = why;
    emit ended(why);
}

BodyState Run::bodyState(model::Body body) const
{
    const BodySettings s = m_readBody(body);
    return {model::bodyAngle(s.angle, s.velocity, s.acceleration, m_time),
        model::displacementValue(s.angle, s.velocity, s.acceleration, m_time),
        model::angularVelocity(s.velocity, s.acceleration, m_time)};
}

} // namespace run
