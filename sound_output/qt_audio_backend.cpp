#include "qt_audio_backend.h"

#include "mix_format.h"
#include "sample_generator.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>

namespace {

// Short enough that a tick is heard with its ball, long enough that a busy moment of the program
// does not empty it.
constexpr qint64 bufferMicroseconds = 100'000;

class QtAudioStream final : public sound::AudioStream
{
public:
    QtAudioStream(const QAudioDevice &device, const QAudioFormat &format,
        sound::SampleSource &source, std::function<void()> failed)
        : m_generator(source, format), m_sink(device, format)
    {
        // A sound server that goes away stops the sink with an error; a stopped sink plays no
        // more, whatever comes back.
        QObject::connect(&m_sink, &QAudioSink::stateChanged, &m_sink,
            [this, failed = std::move(failed)](QAudio::State state) {
                if (state == QAudio::StoppedState && m_sink.error() != QAudio::NoError)
                    failed();
            });
        source.prepare(format.sampleRate());
        m_generator.open(QIODevice::ReadOnly);
        m_sink.setBufferSize(format.bytesForDuration(bufferMicroseconds));
        m_sink.start(&m_generator);
    }

    ~QtAudioStream() override { m_sink.stop(); }

    QString problem() const override
    {
        switch (m_sink.error()) {
        case QAudio::NoError:
            break;
        case QAudio::OpenError:
            return QStringLiteral("the audio device could not be opened");
        case QAudio::IOError:
            return QStringLiteral("the audio device failed while playing");
        case QAudio::UnderrunError:
            return QStringLiteral("the stream ran dry");
        case QAudio::FatalError:
            return QStringLiteral("the audio device is no longer usable");
        }
        if (m_sink.state() == QAudio::StoppedState)
            return QStringLiteral("the stream has stopped");
        return {};
    }

private:
    SampleGenerator m_generator;
    QAudioSink m_sink;
};

} // namespace

// The platform's own mix format where it names one; else 48 kHz mono, or whatever the device
// prefers where it takes no such stream.
std::unique_ptr<sound::AudioStream> QtAudioBackend::play(
    sound::SampleSource &source, std::function<void()> failed, QString &why)
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        why = QStringLiteral("no audio output device");
        return nullptr;
    }
    if (const std::optional<QAudioFormat> mix = mixFormat())
        return std::make_unique<QtAudioStream>(device, *mix, source, std::move(failed));
    QAudioFormat format;
    format.setSampleRate(48'000);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        format = device.preferredFormat();
    return std::make_unique<QtAudioStream>(device, format, source, std::move(failed));
}
