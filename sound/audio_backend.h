#pragma once

#include <QString>
#include <QtPlugin>

#include <functional>
#include <memory>

namespace sound {

// What a stream plays: mono samples in -1..1, asked for a block at a time, in order.
class SampleSource
{
public:
    virtual ~SampleSource() = default;
    /// called once, before the first block, with the stream's frames per second
    virtual void prepare(int sampleRate) = 0;
    /// the next frames of the stream, one sample each
    virtual void render(float *mono, qsizetype frames) = 0;
};

// A stream playing on a device, for as long as it lives.
class AudioStream
{
public:
    virtual ~AudioStream() = default;
    /// empty while the device plays the stream; what went wrong once it does not
    virtual QString problem() const = 0;
};

// The platform's audio output, as the sound plugin gives it. The program itself knows only this
// interface, so that nothing of the audio library is loaded before sound is asked for.
class AudioBackend
{
public:
    virtual ~AudioBackend() = default;
    /// one continuous stream of source on the default output; null where there is no output
    /// device, with why saying what was found. failed is called, on the program's own thread,
    /// once the stream has stopped playing for a problem (its device or sound server gone); the
    /// stream is not to be destroyed inside that call.
    virtual std::unique_ptr<AudioStream> play(
        SampleSource &source, std::function<void()> failed, QString &why)
        = 0;
};

} // namespace sound

#define ROTELIA_AUDIO_BACKEND_IID "org.rotelia.AudioBackend/2"
Q_DECLARE_INTERFACE(sound::AudioBackend, ROTELIA_AUDIO_BACKEND_IID)
