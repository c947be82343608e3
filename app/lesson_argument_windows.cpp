#include "lesson_argument.h"

#include "app/command_line.h"

#include <windows.h>

#include <shellapi.h>

// The C runtime's argv holds names in the ANSI code page, where "lección.rotelia" may not be
// written at all: the same argument is taken from the command line as Windows gave it, in
// UTF-16, split by the same rules.
std::optional<QString> lessonFileArgument(int argc, char *argv[])
{
    const std::optional<int> index = lessonArgumentIndex(argc, argv);
    if (!index)
        return std::nullopt;
    int count = 0;
    LPWSTR *wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide)
        return QString::fromLocal8Bit(argv[*index]);
    const QString name = *index < count ? QString::fromWCharArray(wide[*index])
                                        : QString::fromLocal8Bit(argv[*index]);
    LocalFree(wide);
    return name;
}
