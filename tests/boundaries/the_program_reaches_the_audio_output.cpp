// The program knows the audio output only through the sound room's plain interface: were the
// plugin's own header in reach, Qt Multimedia could be linked into the program and loaded at
// every start.
#include "qt_audio_backend.h"
