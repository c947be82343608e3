#pragma once

#include "sound/audio_backend.h"

#include <QObject>

// The program's audio output through Qt Multimedia: one continuous QAudioSink stream on the
// default output device, pulled from the source as the device needs it. Built as a plugin of its
// own, so that Qt Multimedia is loaded only when sound is first turned on.
class QtAudioBackend final : public QObject, public sound::AudioBackend
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID ROTELIA_AUDIO_BACKEND_IID)
    Q_INTERFACES(sound::AudioBackend)

public:
    std::unique_ptr<sound::AudioStream> play(
        sound::SampleSource &source, std::function<void()> failed, QString &why) override;
};
