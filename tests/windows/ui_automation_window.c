/* What a Windows screen reader learns of the program's window through UI Automation, asked from
 * another process as a reader asks: starts the program given, waits for its window, and checks
 * that the window's element comes from Qt's UI Automation bridge (framework "Qt", automation id
 * the window's objectName) with the name and description the program gives it. Exits 0 when
 * all hold.
 *   ui_automation_window PROGRAM.EXE
 * Only the window's own element is asked for: Wine's UI Automation (8.0) reaches no further
 * into a program's tree (UiaNavigate finds no child, UiaFind does not return, UiaNodeFromFocus
 * is not there). */
#define COBJMACROS
#include <ole2.h>
#include <uiautomation.h>
#include <windows.h>

#include <stdio.h>
#include <string.h>

/* The client side of UI Automation's node API, which mingw-w64's headers leave out. */
typedef HRESULT(WINAPI *node_from_handle)(HWND, HUIANODE *);
typedef HRESULT(WINAPI *get_property_value)(HUIANODE, PROPERTYID, VARIANT *);
typedef BOOL(WINAPI *node_release)(HUIANODE);
typedef void (*any_function)(void);
static node_from_handle UiaNodeFromHandle;
static get_property_value UiaGetPropertyValue;
static node_release UiaNodeRelease;

enum { full_description_property = 30159 };

static int failures;

/* The property as UTF-8, or "" where the element has none. */
static void text_property(HUIANODE node, PROPERTYID id, char *text, int size)
{
    VARIANT value;
    VariantInit(&value);
    text[0] = '\0';
    if (SUCCEEDED(UiaGetPropertyValue(node, id, &value)) && V_VT(&value) == VT_BSTR)
        WideCharToMultiByte(CP_UTF8, 0, V_BSTR(&value), -1, text, size, NULL, NULL);
    VariantClear(&value);
}

static void expect(HUIANODE node, PROPERTYID id, const char *what, const char *wanted)
{
    char text[256];
    text_property(node, id, text, sizeof text);
    if (strcmp(text, wanted) == 0) {
        printf("PASS: the window's %s is \"%s\"\n", what, text);
    } else {
        printf("FAIL: the window's %s is \"%s\", not \"%s\"\n", what, text, wanted);
        ++failures;
    }
}

static HWND shown_window(DWORD process)
{
    HWND window = NULL;
    while ((window = FindWindowExW(NULL, window, NULL, L"Rotelia.")) != NULL) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == process && IsWindowVisible(window))
            return window;
    }
    return NULL;
}

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2) {
        fprintf(stderr, "usage: ui_automation_window PROGRAM.EXE\n");
        return 2;
    }
    setvbuf(stdout, NULL, _IONBF, 0);
    HMODULE core = LoadLibraryW(L"uiautomationcore.dll");
    UiaNodeFromHandle = (node_from_handle)(any_function)GetProcAddress(core, "UiaNodeFromHandle");
    UiaGetPropertyValue
        = (get_property_value)(any_function)GetProcAddress(core, "UiaGetPropertyValue");
    UiaNodeRelease = (node_release)(any_function)GetProcAddress(core, "UiaNodeRelease");
    if (!UiaNodeFromHandle || !UiaGetPropertyValue || !UiaNodeRelease) {
        printf("FAIL: this system's uiautomationcore.dll has no node API\n");
        return 1;
    }
    CoInitializeEx(NULL, COINIT_MULTITHREADED);

    STARTUPINFOW startup;
    memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION program;
    if (!CreateProcessW(argv[1], NULL, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &program)) {
        printf("FAIL: could not start %ls (error %lu)\n", argv[1], GetLastError());
        return 1;
    }
    HWND window = NULL;
    for (int tries = 0; tries < 300 && !window; ++tries) {
        Sleep(100);
        window = shown_window(program.dwProcessId);
    }
    if (!window) {
        printf("FAIL: the program showed no window \"Rotelia.\" in 30 s\n");
        ++failures;
    } else {
        HUIANODE node = NULL;
        HRESULT result = UiaNodeFromHandle(window, &node);
        if (FAILED(result)) {
            printf("FAIL: UiaNodeFromHandle: 0x%08lx\n", (unsigned long)result);
            ++failures;
        } else {
            expect(node, UIA_FrameworkIdPropertyId, "framework", "Qt");
            expect(node, UIA_AutomationIdPropertyId, "automation id", "Form2");
            expect(node, UIA_NamePropertyId, "name", "Rotelia.");
            expect(node, full_description_property, "description", "Ventana de simulaci\xc3\xb3n");
            UiaNodeRelease(node);
        }
    }
    TerminateProcess(program.hProcess, 0);
    WaitForSingleObject(program.hProcess, 10000);
    CloseHandle(program.hThread);
    CloseHandle(program.hProcess);
    return failures ? 1 : 0;
}
