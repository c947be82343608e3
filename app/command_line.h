#pragma once

#include <optional>
#include <string>

// The program takes no options but the two every GNU program answers: --help and --version
// print their text and end the program before any window, or Qt's graphical part, is started.
// Every other argument is ignored, and so is anything after "--".

/// the text to print and exit with status 0, in the language of the catalogues installed, or
/// nothing when the windows are to open
std::optional<std::string> commandLineAnswer(int argc, const char *const argv[]);
