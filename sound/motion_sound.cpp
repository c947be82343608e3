#include "sound/motion_sound.h"

#include "backend_loader.h"
#include "run/run.h"
#include "sound/audio_backend.h"

#include <cstdio>

namespace sound {

namespace {

// A tick written this far ahead of the stream's end is never late for the block it falls in.
constexpr int leadMilliseconds = 30;

QString switchedOn()
{
    return MotionSound::tr("Sonido activado");
}

QString switchedOff()
{
    return MotionSound::tr("Sonido desactivado");
}

// What the terminal reads where there is no device, with what was found after it.
QString noDeviceWritten()
{
    return MotionSound::tr("No hay ningún dispositivo de sonido: el movimiento no se oirá.");
}

QString noDeviceSpoken()
{
    //: What a screen reader says when sound is turned on where there is no sound device
    return MotionSound::tr(
        "Sonido activado. No hay ningún dispositivo de sonido, el movimiento no se oirá");
}

QString streamLostWritten()
{
    return MotionSound::tr("Sin sonido: el dispositivo de sonido dejó de funcionar.");
}

QString streamLostSpoken()
{
    //: What a screen reader says when the sound device or the sound server stops during a
    //: session; Control M is the key that turns the sound on again
    return MotionSound::tr(
        "Sin sonido. El dispositivo de sonido dejó de funcionar. Control M lo vuelve a intentar");
}

} // namespace

MotionSound::MotionSound(const run::Run &run, LoadBackend loadBackend, QObject *parent)
    : QObject(parent), m_loadBackend(std::move(loadBackend))
{
    connect(&run, &run::Run::started, this, &MotionSound::runStarted);
    connect(&run, &run::Run::ticked, this, &MotionSound::ticked);
}

MotionSound::MotionSound(const run::Run &run, QObject *parent)
    : MotionSound(run, loadAudioBackend, parent)
{ }

MotionSound::~MotionSound() = default;

bool MotionSound::openStream(QString &why)
{
    AudioBackend *backend = m_loadBackend(why);
    if (!backend)
        return false;
    // Told inside the audio output's own handling: the stream goes once that is over.
    const auto failed = [this, opened = ++m_streamsOpened] {
        QMetaObject::invokeMethod(
            this, [this, opened] { streamFailed(opened); }, Qt::QueuedConnection);
    };
    m_stream = backend->play(m_mixer, failed, why);
    if (!m_stream)
        return false;
    m_schedule.emplace(
        m_mixer.sampleRate(), qint64(m_mixer.sampleRate()) * leadMilliseconds / 1000);
    return true;
}

// The first time there is no device, the student hears why nothing plays, and the terminal
// reads it too, with what was found; after that the switch alone is said.
void MotionSound::setOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    if (!on) {
        closeStream();
        m_problem.clear();
        emit switched(switchedOff());
        return;
    }
    QString why;
    if (openStream(why)) {
        m_problem.clear();
        emit switched(switchedOn());
        return;
    }
    m_problem = why;
    if (m_toldNoDevice) {
        emit switched(switchedOn());
        return;
    }
    m_toldNoDevice = true;
    std::fprintf(
        stderr, "%s\n(%s)\n", noDeviceWritten().toUtf8().constData(), why.toUtf8().constData());
    emit switched(noDeviceSpoken());
}

void MotionSound::closeStream()
{
    m_stream.reset();
    m_schedule.reset();
    m_mixer.clear();
}

// The stream that stopped is let go and sound is off: the next Ctrl+M opens a new stream, on
// whatever device there is then. Said once, to the reader and on the terminal.
void MotionSound::streamFailed(int opened)
{
    if (!m_stream || opened != m_streamsOpened)
        return;
    m_problem = m_stream->problem();
    closeStream();
    m_on = false;
    std::fprintf(stderr, "%s\n(%s)\n", streamLostWritten().toUtf8().constData(),
        m_problem.toUtf8().constData());
    emit switched(streamLostSpoken());
}

bool MotionSound::isPlaying() const
{
    return m_stream && m_stream->problem().isEmpty();
}

QString MotionSound::problem() const
{
    return m_stream ? m_stream->problem() : m_problem;
}

void MotionSound::runStarted()
{
    if (m_schedule)
        m_schedule->runStarted();
}

void MotionSound::ticked(const run::Tick &tick)
{
    if (!m_schedule)
        return;
    for (const ScheduledTick &scheduled : m_schedule->ticked(tick, m_mixer.writtenUpTo()))
        m_mixer.add(scheduled);
}

} // namespace sound
