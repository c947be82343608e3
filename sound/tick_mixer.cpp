#include "sound/tick_mixer.h"

#include <algorithm>
#include <cmath>

namespace sound {

namespace {

// Two ticks of both bodies at once stay below full scale.
constexpr float loudness = 0.45f;
constexpr double attackMilliseconds = 1;
constexpr double pi = 3.14159265358979323846;

// A tone that rises in a millisecond and falls smoothly to nothing by its end, so that neither
// end clicks.
std::vector<float> tickWave(double pitch, int sampleRate)
{
    const int length = sampleRate * soundingMilliseconds / 1000;
    const double attack = sampleRate * attackMilliseconds / 1000;
    std::vector<float> wave(length);
    for (int n = 0; n < length; ++n) {
        const double envelope = n < attack
            ? 0.5 - 0.5 * std::cos(pi * n / attack)
            : 0.5 + 0.5 * std::cos(pi * (n - attack) / (length - attack));
        wave[n] = float(loudness * envelope * std::sin(2 * pi * pitch * n / sampleRate));
    }
    return wave;
}

} // namespace

void TickMixer::prepare(int sampleRate)
{
    m_sampleRate = sampleRate;
    m_written = 0;
    m_ticks.clear();
    m_waves[0] = tickWave(pitchOf(model::Body::One), sampleRate);
    m_waves[1] = tickWave(pitchOf(model::Body::Two), sampleRate);
}

const std::vector<float> &TickMixer::waveOf(model::Body body) const
{
    return m_waves[body == model::Body::One ? 0 : 1];
}

void TickMixer::add(const ScheduledTick &tick)
{
    const ScheduledTick kept {tick.body, std::max(tick.frame, m_written)};
    const auto at = std::upper_bound(m_ticks.begin(), m_ticks.end(), kept,
        [](const ScheduledTick &a, const ScheduledTick &b) { return a.frame < b.frame; });
    m_ticks.insert(at, kept);
}

void TickMixer::render(float *mono, qsizetype frames)
{
    std::fill(mono, mono + frames, 0.0f);
    const qint64 end = m_written + frames;
    for (const ScheduledTick &tick : m_ticks) {
        if (tick.frame >= end)
            break;
        const std::vector<float> &wave = waveOf(tick.body);
        const qint64 from = std::max(tick.frame, m_written);
        const qint64 to = std::min(tick.frame + qint64(wave.size()), end);
        for (qint64 frame = from; frame < to; ++frame)
            mono[frame - m_written] += wave[frame - tick.frame];
    }
    for (qsizetype n = 0; n < frames; ++n)
        mono[n] = std::clamp(mono[n], -1.0f, 1.0f);
    std::erase_if(m_ticks, [&](const ScheduledTick &tick) {
        return tick.frame + qint64(waveOf(tick.body).size()) <= end;
    });
    m_written = end;
}

} // namespace sound
