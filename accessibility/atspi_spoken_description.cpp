#include "spoken_description.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QWidget>

namespace accessibility {

namespace {

// Qt's bridge: its connection to the accessibility bus and how it names each object's path.
const QString connectionName = QStringLiteral("a11y");
const QString objectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");
const QString rootPath = QStringLiteral("/org/a11y/atspi/accessible/root");

// An AT-SPI object reference: the bus name of the program and an object's path.
struct ObjectReference
{
    QString service;
    QDBusObjectPath path;
};

QDBusArgument &operator<<(QDBusArgument &argument, const ObjectReference &reference)
{
    argument.beginStructure();
    argument << reference.service << reference.path;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, ObjectReference &reference)
{
    argument.beginStructure();
    argument >> reference.service >> reference.path;
    argument.endStructure();
    return argument;
}

} // namespace

} // namespace accessibility

Q_DECLARE_METATYPE(accessibility::ObjectReference)

namespace accessibility {

namespace {

// What a reader may take to have the focus in the control: the control, and its part that has
// the focus, such as a table's current cell. Orca 43 follows a table to its cell only once a
// key moves the current cell there, and hears a description change only of the one it follows.
QList<QAccessibleInterface *> focusedObjectsOf(QWidget *control)
{
    QList<QAccessibleInterface *> objects;
    if (QAccessibleInterface *object = QAccessible::queryAccessibleInterface(control)) {
        objects.append(object);
        if (QAccessibleInterface *part = object->focusChild(); part && part != object)
            objects.append(part);
    }
    return objects;
}

void send(QAccessibleInterface *object, const QString &text)
{
    QDBusConnection bus(connectionName);
    static const QMetaType registered = qDBusRegisterMetaType<ObjectReference>();
    Q_UNUSED(registered);
    QDBusMessage event = QDBusMessage::createSignal(
        objectPathPrefix + QString::number(QAccessible::uniqueId(object)),
        QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    event << QStringLiteral("accessible-description") << 0 << 0
          << QVariant::fromValue(QDBusVariant(text))
          << QVariant::fromValue(ObjectReference {bus.baseService(), QDBusObjectPath(rootPath)});
    bus.send(event);
}

} // namespace

void tellDescription(QWidget *control, const QString &text)
{
    if (!QDBusConnection(connectionName).isConnected())
        return;
    for (QAccessibleInterface *object : focusedObjectsOf(control))
        send(object, text);
}

void restoreDescription(QWidget *control)
{
    if (!QDBusConnection(connectionName).isConnected())
        return;
    for (QAccessibleInterface *object : focusedObjectsOf(control))
        send(object, object->text(QAccessible::Description));
}

} // namespace accessibility
