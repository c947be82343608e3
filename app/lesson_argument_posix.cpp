#include "lesson_argument.h"

#include "app/command_line.h"

#include <QFile>

// The name as the file system has it, in the locale's encoding.
std::optional<QString> lessonFileArgument(int argc, char *argv[])
{
    const std::optional<int> index = lessonArgumentIndex(argc, argv);
    if (!index)
        return std::nullopt;
    return QFile::decodeName(argv[*index]);
}
