/* Runs a Windows program with variables added to its environment, for the tests under Wine:
 * Wine hands a Windows program none of the Unix environment's QT_* variables, so they travel
 * in a file instead.
 *   with_environment.exe FILE PROGRAM [ARGUMENT...]
 * FILE holds NAME=VALUE lines (UTF-8). The program's command line is this one's with the first
 * two words taken off, exactly as it came; its exit status is this program's. */
#include <windows.h>

#include <stdio.h>
#include <string.h>
#include <wchar.h>

/* Skips one word of a command line and the blanks after it; the words skipped here hold no
 * quotes inside them. */
static const wchar_t *skip_word(const wchar_t *line)
{
    if (*line == L'"') {
        line = wcschr(line + 1, L'"');
        line = line ? line + 1 : L"";
    } else {
        while (*line && *line != L' ' && *line != L'\t')
            ++line;
    }
    while (*line == L' ' || *line == L'\t')
        ++line;
    return line;
}

static int set_variables(const wchar_t *path)
{
    FILE *file = _wfopen(path, L"rb");
    if (!file) {
        fwprintf(stderr, L"with_environment: cannot read %ls\n", path);
        return 0;
    }
    char line[8192];
    while (fgets(line, sizeof line, file)) {
        line[strcspn(line, "\r\n")] = '\0';
        wchar_t wide[8192];
        if (!MultiByteToWideChar(CP_UTF8, 0, line, -1, wide, 8192))
            continue;
        wchar_t *equals = wcschr(wide, L'=');
        if (!equals)
            continue;
        *equals = L'\0';
        SetEnvironmentVariableW(wide, equals + 1);
    }
    fclose(file);
    return 1;
}

int wmain(int argc, wchar_t *argv[])
{
    if (argc < 3) {
        fwprintf(stderr, L"usage: with_environment FILE PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    if (!set_variables(argv[1]))
        return 2;
    wchar_t *command = _wcsdup(skip_word(skip_word(GetCommandLineW())));
    STARTUPINFOW startup;
    ZeroMemory(&startup, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process;
    if (!CreateProcessW(NULL, command, NULL, NULL, TRUE, 0, NULL, NULL, &startup, &process)) {
        fwprintf(
            stderr, L"with_environment: cannot start %ls (error %lu)\n", argv[2], GetLastError());
        return 2;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    return (int)status;
}
