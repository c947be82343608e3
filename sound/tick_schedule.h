#pragma once

#include "run/run.h"

#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

namespace sound {

/// a body's tick, to start at a frame of the stream
struct ScheduledTick
{
    model::Body body;
    qint64 frame;

    bool operator==(const ScheduledTick &) const = default;
};

// Where in the stream each body's tick starts: one for every hour mark (a multiple of 30
// degrees) its displacement passes between two ticks of the run, placed between the two as far
// as the mark lies between their displacements. The run's ticks are laid on the stream at their
// own pace, a tick's length apart, so a sound comes as regularly as the simulation's time grows,
// whenever the timer's events arrive; where the stream has already been written past a frame,
// the whole run's place in it moves later, so that nothing is lost or bunched.
class TickSchedule
{
public:
    /// sampleRate: frames per second; leadFrames: how far ahead of the stream's end a run's
    /// first tick is laid, so that the ticks of one block of the stream are not late
    TickSchedule(int sampleRate, qint64 leadFrames);

    /// a run begins: nothing is known of the bodies' displacements
    void runStarted();
    /// the ticks a run's tick brings, given the first frame of the stream not yet written
    std::vector<ScheduledTick> ticked(const run::Tick &tick, qint64 writtenUpTo);

private:
    /// frames of the stream that a number of the run's steps lasts
    qint64 framesIn(double steps) const;

    int m_sampleRate;
    qint64 m_leadFrames;
    /// the frame where the run's step 0 lies
    std::optional<qint64> m_origin;
    std::optional<int> m_lastStep;
    std::array<double, 2> m_lastDisplacement {};
};

} // namespace sound
