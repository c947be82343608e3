#include "dialog_settings.h"

#include <QSettings>
#include <QTemporaryDir>

struct DialogSettingsKeptAway::Before
{
};

// Settings in files: every user-scope file of the session goes to a folder of its own, which
// the program leaves at its end. The program has no settings of its own to lose by it.
DialogSettingsKeptAway::DialogSettingsKeptAway()
{
    static QTemporaryDir session;
    static const bool redirected = [] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, session.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, session.path());
        return true;
    }();
    Q_UNUSED(redirected);
}

DialogSettingsKeptAway::~DialogSettingsKeptAway() = default;
