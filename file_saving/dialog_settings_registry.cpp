#include "dialog_settings.h"

#include <QSettings>
#include <QVariantMap>

namespace {

const QString software = QStringLiteral("HKEY_CURRENT_USER\\Software");
const QString organisation = QStringLiteral("QtProject");
const QString group = QStringLiteral("FileDialog");

} // namespace

struct DialogSettingsKeptAway::Before
{
    bool organisation = false;
    bool group = false;
    QVariantMap values;
};

// Windows' registry cannot be moved elsewhere, so what is there is noted first and put back,
// the dialog's own writing taken away, once no dialog lives.
DialogSettingsKeptAway::DialogSettingsKeptAway() : m_before(std::make_unique<Before>())
{
    m_before->organisation
        = QSettings(software, QSettings::NativeFormat).childGroups().contains(organisation);
    QSettings qt(QSettings::UserScope, organisation);
    m_before->group = qt.childGroups().contains(group);
    qt.beginGroup(group);
    for (const QString &key : qt.allKeys())
        m_before->values.insert(key, qt.value(key));
}

DialogSettingsKeptAway::~DialogSettingsKeptAway()
{
    {
        QSettings qt(QSettings::UserScope, organisation);
        qt.remove(group);
        if (m_before->group) {
            qt.beginGroup(group);
            for (auto value = m_before->values.cbegin(); value != m_before->values.cend(); ++value)
                qt.setValue(value.key(), value.value());
        }
    }
    if (m_before->organisation)
        return;
    QSettings all(software, QSettings::NativeFormat);
    all.beginGroup(organisation);
    const bool empty = all.allKeys().isEmpty();
    all.endGroup();
    if (empty)
        all.remove(organisation);
}
