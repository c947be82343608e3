#pragma once

#include <QString>

namespace sound {

class AudioBackend;

/// the sound plugin, loaded the first time it is asked for and kept for the program's life;
/// null where it cannot be loaded, with why saying where it was looked for and what failed
AudioBackend *loadAudioBackend(QString &why);

} // namespace sound
