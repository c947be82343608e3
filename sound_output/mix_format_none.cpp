#include "mix_format.h"

// The sound server converts whatever it is given; the stream's format is the program's choice.
std::optional<QAudioFormat> mixFormat()
{
    return std::nullopt;
}
