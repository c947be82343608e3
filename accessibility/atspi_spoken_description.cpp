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

// A reader follows the focus into a control's parts: a table's focus is its current cell.
QAccessibleInterface *focusedPartOf(QWidget *control)
{
    QAccessibleInterface *object = QAccessible::queryAccessibleInterface(control);
    QAccessibleInterface *part = object ? object->focusChild() : nullptr;
    return part ? part : object;
}

} // namespace

void tellDescription(QWidget *control, const QString &text)
{
    QDBusConnection bus(connectionName);
    QAccessibleInterface *object = focusedPartOf(control);
    if (!bus.isConnected() || !object)
        return;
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

void restoreDescription(QWidget *control)
{
    if (QAccessibleInterface *object = focusedPartOf(control))
        tellDescription(control, object->text(QAccessible::Description));
}

} // namespace accessibility
