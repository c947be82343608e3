/* Holds Wine's desktop open for as long as it runs, with a window that is never shown.
 * Wine starts its desktop process (explorer.exe /desktop) for the first program that makes a
 * window and ends it when the last such program has ended. Started by whatever test came first,
 * it would inherit that test's output pipe and keep CTest waiting on it; ending between two
 * tests, it fails the windows of the next. Started first and held, it does neither. */
#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE previous, PWSTR command, int show)
{
    (void)instance;
    (void)previous;
    (void)command;
    (void)show;
    CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 1, 1, NULL, NULL, NULL, NULL);
    MSG message;
    while (GetMessageW(&message, NULL, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}
