#pragma once

#include "sound/tick_mixer.h"
#include "sound/tick_schedule.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace run {
class Run;
struct Tick;
} // namespace run

namespace sound {

class AudioBackend;
class AudioStream;

// The run heard: while sound is on, each ball ticks at every hour mark it passes, in one
// continuous stream that is silent while no run moves. The audio output is loaded the first time
// sound is turned on; where there is no output device, that is said once and the run goes on in
// silence. A stream that stops for a problem (its device or sound server gone) turns the sound
// off, which is said; the next time sound is turned on, a new stream is opened. Turning sound
// off closes the stream; nothing of it is kept between sessions.
class MotionSound final : public QObject
{
    Q_OBJECT

public:
    /// what gives the audio output; null where there is none, with why saying so
    using LoadBackend = std::function<AudioBackend *(QString &why)>;

    /// follows run from now on; sound starts off
    explicit MotionSound(const run::Run &run, LoadBackend loadBackend, QObject *parent = nullptr);
    /// as above, with the sound plugin beside the program or among its libraries
    explicit MotionSound(const run::Run &run, QObject *parent = nullptr);
    ~MotionSound() override;

    bool isOn() const { return m_on; }
    void setOn(bool on);
    void toggle() { setOn(!m_on); }

    /// a device plays the stream now, without a problem
    bool isPlaying() const;
    /// what the device reported about the stream, or why there is none; empty while it plays
    QString problem() const;
    /// the stream as it is mixed
    const TickMixer &mixer() const { return m_mixer; }

signals:
    /// sound was turned on or off, or went off by itself as its stream stopped: what a screen
    /// reader should say
    void switched(const QString &spoken);

private:
    void runStarted();
    void ticked(const run::Tick &tick);
    /// the stream on the default output, or why there is none
    bool openStream(QString &why);
    void closeStream();
    /// the stream opened as the opened-th one stopped for a problem
    void streamFailed(int opened);

    LoadBackend m_loadBackend;
    TickMixer m_mixer;
    std::optional<TickSchedule> m_schedule;
    std::unique_ptr<AudioStream> m_stream;
    QString m_problem;
    bool m_on = false;
    bool m_toldNoDevice = false;
    /// how many streams have been opened, the one playing last
    int m_streamsOpened = 0;
};

} // namespace sound
