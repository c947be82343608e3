#include "atspi_value_text.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVirtualObject>
#include <QMap>
#include <QPointer>
#include <QTimer>

namespace accessibility {

namespace {

// Where Qt's bridge serves the program's accessible objects on the accessibility bus, over its
// own connection to that bus, and how it names each object's path.
const QString connectionName = QStringLiteral("a11y");
const QString treePath = QStringLiteral("/org/a11y/atspi/accessible");
const QString objectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");
const QString accessibleInterface = QStringLiteral("org.a11y.atspi.Accessible");

using Attributes = QMap<QString, QString>;

// Stands in front of Qt's bridge for every call on the program's objects: a call for the
// attributes of an object with a value text is answered here; every other call, and every
// other object, is Qt's.
class ValueTextServer : public QDBusVirtualObject
{
public:
    ValueTextServer(QDBusVirtualObject *qt, ValueText valueText)
        : m_qt(qt), m_valueText(std::move(valueText))
    { }

    QString introspect(const QString &path) const override
    {
        return m_qt ? m_qt->introspect(path) : QString();
    }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.interface() == accessibleInterface
            && message.member() == QLatin1String("GetAttributes")) {
            const QString text = valueTextAt(message.path());
            if (!text.isNull()) {
                connection.send(message.createReply(
                    QVariant::fromValue(Attributes {{QStringLiteral("valuetext"), text}})));
                return true;
            }
        }
        return m_qt && m_qt->handleMessage(message, connection);
    }

private:
    QString valueTextAt(const QString &path) const
    {
        if (!path.startsWith(objectPathPrefix))
            return {};
        bool ok = false;
        const uint id = path.mid(objectPathPrefix.size()).toUInt(&ok);
        QAccessibleInterface *object = ok ? QAccessible::accessibleInterface(id) : nullptr;
        return object ? m_valueText(object->object()) : QString();
    }

    QPointer<QDBusVirtualObject> m_qt;
    ValueText m_valueText;
};

bool putInFront(const ValueText &valueText)
{
    QDBusConnection bus(connectionName);
    if (!bus.isConnected())
        return false;
    auto *qt = qobject_cast<QDBusVirtualObject *>(bus.objectRegisteredAt(treePath));
    if (!qt || dynamic_cast<ValueTextServer *>(qt))
        return qt != nullptr;
    qDBusRegisterMetaType<Attributes>();
    auto *server = new ValueTextServer(qt, valueText);
    server->setParent(qt);
    bus.unregisterObject(treePath, QDBusConnection::UnregisterNode);
    if (!bus.registerVirtualObject(treePath, server, QDBusConnection::SubPath)) {
        // Put Qt's bridge back as it was.
        bus.registerVirtualObject(treePath, qt, QDBusConnection::SubPath);
        delete server;
    }
    return true;
}

} // namespace

void serveValueTexts(const ValueText &valueText)
{
    static bool done = false;
    static bool pending = false;
    if (done || pending)
        return;
    // Called from inside Qt's handling of a call; the tree is changed after it, once however
    // often a reader asks meanwhile.
    pending = true;
    QTimer::singleShot(0, [valueText] {
        pending = false;
        done = putInFront(valueText);
    });
}

} // namespace accessibility
