#include "spoken_description.h"

#include <QWidget>

#include <uiautomation.h>
#include <windows.h>

namespace accessibility {

namespace {

// UiaRaiseNotificationEvent came with Windows 10 (1709), after the headers the cross build has;
// it is looked up where it is, and where it is not (Wine 8), nothing is told.
using RaiseNotification = HRESULT(WINAPI *)(
    IRawElementProviderSimple *, int kind, int processing, BSTR text, BSTR activity);
constexpr int notificationKindOther = 4;
// The newest replaces one not yet spoken.
constexpr int notificationProcessingMostRecent = 3;

RaiseNotification raiseNotification()
{
    static const auto found = [] {
        HMODULE core = LoadLibraryW(L"uiautomationcore.dll");
        return core ? reinterpret_cast<RaiseNotification>(
                   reinterpret_cast<void *>(GetProcAddress(core, "UiaRaiseNotificationEvent")))
                    : nullptr;
    }();
    return found;
}

} // namespace

void tellDescription(QWidget *control, const QString &text)
{
    const RaiseNotification raise = raiseNotification();
    if (!raise || !control->window()->isVisible())
        return;
    IRawElementProviderSimple *provider = nullptr;
    if (FAILED(UiaHostProviderFromHwnd(HWND(control->window()->winId()), &provider)) || !provider)
        return;
    BSTR spoken = SysAllocString(reinterpret_cast<const wchar_t *>(text.utf16()));
    BSTR activity = SysAllocString(L"rotelia");
    raise(provider, notificationKindOther, notificationProcessingMostRecent, spoken, activity);
    SysFreeString(activity);
    SysFreeString(spoken);
    provider->Release();
}

// UI Automation keeps nothing: a reader asks for the description afresh.
void restoreDescription(QWidget *) { }

} // namespace accessibility
