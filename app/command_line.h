#pragma once

#include <optional>
#include <string>

// The program takes no options but the two every GNU program answers: --help and --version
// print their text and end the program before any window, or Qt's graphical part, is started.
// The first argument that is neither an option nor the value of one of Qt's options is a lesson
// to open (rotelia leccion.rotelia, as a desktop opens a double-clicked file); after "--" the
// next argument is one, whatever it starts with. Every other argument is ignored.

/// the text to print and exit with status 0, in the language of the catalogues installed, or
/// nothing when the windows are to open
std::optional<std::string> commandLineAnswer(int argc, const char *const argv[]);

/// where in the arguments the lesson to open is, or nothing where none is given
std::optional<int> lessonArgumentIndex(int argc, const char *const argv[]);
