#include "sound/tick_schedule.h"

#include "model/clock_face.h"
#include "model/settings.h"

#include <algorithm>
#include <cmath>

namespace sound {

namespace {

constexpr double degreesPerHour = 30;
constexpr model::Body bodies[] {model::Body::One, model::Body::Two};

int indexOf(model::Body body)
{
    return body == model::Body::One ? 0 : 1;
}

} // namespace

TickSchedule::TickSchedule(int sampleRate, qint64 leadFrames)
    : m_sampleRate(sampleRate), m_leadFrames(leadFrames)
{ }

void TickSchedule::runStarted()
{
    m_origin.reset();
    m_lastStep.reset();
}

qint64 TickSchedule::framesIn(double steps) const
{
    return qint64(std::llround(steps * model::tickMilliseconds * m_sampleRate / 1000.0));
}

std::vector<ScheduledTick> TickSchedule::ticked(const run::Tick &tick, qint64 writtenUpTo)
{
    if (!m_origin)
        m_origin = writtenUpTo + m_leadFrames - framesIn(tick.step);
    std::vector<ScheduledTick> ticks;
    // Only the displacement of the step before tells where between the two a mark lies; the
    // first tick heard (of the run, or since sound came on) only gives where the bodies are.
    if (m_lastStep && *m_lastStep == tick.step - 1) {
        for (model::Body body : bodies) {
            const double from = m_lastDisplacement[indexOf(body)];
            const double to = tick.body(body).displacement;
            const int marks = model::hourMarksPassed(from, to);
            const double firstMark = (std::floor(from / degreesPerHour) + 1) * degreesPerHour;
            for (int k = 0; k < marks; ++k) {
                const double fraction = (firstMark + k * degreesPerHour - from) / (to - from);
                ticks.push_back({body, *m_origin + framesIn(tick.step - 1 + fraction)});
            }
        }
        std::sort(ticks.begin(), ticks.end(),
            [](const ScheduledTick &a, const ScheduledTick &b) { return a.frame < b.frame; });
        if (!ticks.empty() && ticks.front().frame < writtenUpTo) {
            const qint64 late = writtenUpTo - ticks.front().frame;
            *m_origin += late;
            for (ScheduledTick &t : ticks)
                t.frame += late;
        }
    }
    m_lastStep = tick.step;
    for (model::Body body : bodies)
        m_lastDisplacement[indexOf(body)] = tick.body(body).displacement;
    return ticks;
}

} // namespace sound
