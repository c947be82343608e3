#pragma once

#include <QByteArray>
#include <QFile>
#include <QTest>

#include <vector>

// What the sound server's null sink played, as tests/with_sound_server.sh records it into the
// file ROTELIA_SINK_RECORDING names: a test marks where a part of interest begins, and reads the
// samples from there once the part has been played.
class SinkRecording
{
public:
    static constexpr int sampleRate = 48'000;

    SinkRecording() : m_file(qEnvironmentVariable("ROTELIA_SINK_RECORDING")) { }

    /// false where the test does not run beside a sound server that records its sink
    bool isThere() { return !m_file.fileName().isEmpty() && m_file.open(QIODevice::ReadOnly); }

    /// from now on, what the sink plays is kept
    void start()
    {
        m_file.seek(m_file.size());
        m_file.readAll();
    }

    /// the samples the sink played since start(), in -1..1
    std::vector<float> stop()
    {
        // What was played last reaches the recording after the sink's latency, which the
        // recorder holds at about 10 ms.
        QTest::qWait(150);
        const QByteArray recorded = m_file.readAll();
        std::vector<float> samples(recorded.size() / 2);
        for (size_t n = 0; n < samples.size(); ++n) {
            const auto low = quint8(recorded[2 * n]);
            const auto high = quint8(recorded[2 * n + 1]);
            samples[n] = qint16(quint16(low | high << 8)) / 32768.0f;
        }
        return samples;
    }

private:
    QFile m_file;
};
