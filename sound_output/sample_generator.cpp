#include "sample_generator.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

template<class Sample> void put(char *&to, Sample sample)
{
    std::memcpy(to, &sample, sizeof sample);
    to += sizeof sample;
}

} // namespace

SampleGenerator::SampleGenerator(sound::SampleSource &source, const QAudioFormat &format)
    : m_source(source), m_format(format)
{ }

qint64 SampleGenerator::bytesAvailable() const
{
    return std::numeric_limits<int>::max() + QIODevice::bytesAvailable();
}

qint64 SampleGenerator::readData(char *data, qint64 maxSize)
{
    const int frameBytes = m_format.bytesPerFrame();
    const qint64 frames = frameBytes > 0 ? maxSize / frameBytes : 0;
    if (frames == 0)
        return 0;
    m_mono.resize(frames);
    m_source.render(m_mono.data(), frames);
    char *to = data;
    for (float sample : m_mono) {
        for (int channel = 0; channel < m_format.channelCount(); ++channel) {
            switch (m_format.sampleFormat()) {
            case QAudioFormat::UInt8:
                put(to, quint8(std::clamp(128 + int(sample * 127), 0, 255)));
                break;
            case QAudioFormat::Int16:
                put(to, qint16(sample * 32767));
                break;
            case QAudioFormat::Int32:
                put(to, qint32(double(sample) * 2147483647.0));
                break;
            case QAudioFormat::Float:
                put(to, sample);
                break;
            default:
                std::memset(to, 0, m_format.bytesPerSample());
                to += m_format.bytesPerSample();
            }
        }
    }
    return frames * frameBytes;
}
