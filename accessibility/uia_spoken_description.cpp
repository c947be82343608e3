#include "spoken_description.h"

#include <QWidget>

#include <unknwn.h>
#include <windows.h>

namespace accessibility {

namespace {

// UiaRaiseNotificationEvent came with Windows 10 (1709), after the headers the cross build has
// (whose UI Automation header does not compile as C++ either): both functions are looked up
// where they are, and where they are not (Wine 8 has no notifications), nothing is told. The
// window's provider is used only to be handed on and released, as an IUnknown.
using HostProvider = HRESULT(WINAPI *)(HWND, IUnknown **provider);
using RaiseNotification
    = HRESULT(WINAPI *)(IUnknown *provider, int kind, int processing, BSTR text, BSTR activity);
constexpr int notificationKindOther = 4;
// The newest replaces one not yet spoken.
constexpr int notificationProcessingMostRecent = 3;

template<class Function> Function lookUp(const char *name)
{
    static HMODULE core = LoadLibraryW(L"uiautomationcore.dll");
    return core ? reinterpret_cast<Function>(reinterpret_cast<void *>(GetProcAddress(core, name)))
                : nullptr;
}

} // namespace

void tellDescription(QWidget *control, const QString &text)
{
    static const auto hostProvider = lookUp<HostProvider>("UiaHostProviderFromHwnd");
    static const auto raise = lookUp<RaiseNotification>("UiaRaiseNotificationEvent");
    if (!hostProvider || !raise || !control->window()->isVisible())
        return;
    IUnknown *provider = nullptr;
    if (FAILED(hostProvider(HWND(control->window()->winId()), &provider)) || !provider)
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
