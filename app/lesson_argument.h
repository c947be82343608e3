#pragma once

#include <QString>

#include <optional>

/// the lesson file named on the command line, as the system gave its name
std::optional<QString> lessonFileArgument(int argc, char *argv[]);
