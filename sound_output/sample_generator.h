#pragma once

#include "sound/audio_backend.h"

#include <QAudioFormat>
#include <QIODevice>

#include <vector>

// The device an audio sink pulls its stream from: every read is a block of the source, written
// in the sink's format, as long as it is asked for. It never runs dry, so the sink never stops.
class SampleGenerator final : public QIODevice
{
public:
    SampleGenerator(sound::SampleSource &source, const QAudioFormat &format);

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    sound::SampleSource &m_source;
    QAudioFormat m_format;
    std::vector<float> m_mono;
};
