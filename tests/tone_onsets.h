#pragma once

#include <cmath>
#include <vector>

// Where a tone of one pitch begins in a recording, told from other pitches: the recording is cut
// into short overlapping windows, and in each the strength of that pitch alone is measured
// (Goertzel's filter, on a Hann window); a tone begins where the strength rises above half of
// full loudness's and ends where it falls below a quarter of that.
struct ToneOnsets
{
    /// seconds from the start of the recording
    std::vector<double> onsets;
    /// the strongest the pitch was anywhere, as the amplitude of a sine
    double loudest = 0;
};

/// amplitude: the tone's amplitude that counts as the tone heard
inline ToneOnsets toneOnsets(
    const std::vector<float> &samples, int sampleRate, double pitch, double amplitude)
{
    constexpr double pi = 3.14159265358979323846;
    const int window = sampleRate * 8 / 1000;
    const int hop = sampleRate * 2 / 1000;
    std::vector<double> hann(window);
    double gain = 0;
    for (int n = 0; n < window; ++n) {
        hann[n] = 0.5 - 0.5 * std::cos(2 * pi * n / (window - 1));
        gain += hann[n];
    }
    const double coefficient = 2 * std::cos(2 * pi * pitch / sampleRate);
    ToneOnsets found;
    bool sounding = false;
    for (size_t start = 0; start + window <= samples.size(); start += hop) {
        double s1 = 0;
        double s2 = 0;
        for (int n = 0; n < window; ++n) {
            const double s = samples[start + n] * hann[n] + coefficient * s1 - s2;
            s2 = s1;
            s1 = s;
        }
        const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
        const double strength = 2 * std::sqrt(std::max(power, 0.0)) / gain;
        found.loudest = std::max(found.loudest, strength);
        if (!sounding && strength > amplitude / 2) {
            sounding = true;
            found.onsets.push_back(double(start) / sampleRate);
        } else if (sounding && strength < amplitude / 4)
            sounding = false;
    }
    return found;
}
