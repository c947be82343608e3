#pragma once

#include "sound/audio_backend.h"
#include "sound/tick_schedule.h"

#include <array>
#include <vector>

namespace sound {

/// Hz: each body's tick is a short tone of its own, ball 1 an octave above ball 2
inline constexpr double pitchOf(model::Body body)
{
    return body == model::Body::One ? 1760.0 : 880.0;
}

/// milliseconds a tick sounds: shorter than the time between two hour marks at the fastest
/// settings (about 27 ms), so ticks of one body never run into each other
inline constexpr int soundingMilliseconds = 15;

// The stream the ticks are heard in: silence, with each tick scheduled mixed in at its frame.
// A tick added for a frame already written starts at the next one, whole.
class TickMixer final : public SampleSource
{
public:
    void prepare(int sampleRate) override;
    void render(float *mono, qsizetype frames) override;

    /// frames per second; 0 before the stream is prepared
    int sampleRate() const { return m_sampleRate; }
    /// the first frame not yet written
    qint64 writtenUpTo() const { return m_written; }
    void add(const ScheduledTick &tick);
    /// silence from the next frame on; the frames go on counting
    void clear() { m_ticks.clear(); }
    /// no tick is waiting or sounding
    bool isQuiet() const { return m_ticks.empty(); }

private:
    const std::vector<float> &waveOf(model::Body body) const;

    int m_sampleRate = 0;
    qint64 m_written = 0;
    std::array<std::vector<float>, 2> m_waves;
    /// waiting or sounding, in the order they start
    std::vector<ScheduledTick> m_ticks;
};

} // namespace sound
