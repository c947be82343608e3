#include "platform/readout.h"

#include "platform/contrast.h"

#include <QAccessibleWidget>

namespace platform {

namespace {

class ReadoutAccessible : public QAccessibleWidget
{
public:
    explicit ReadoutAccessible(QWidget *readout)
        : QAccessibleWidget(readout, QAccessible::StaticText)
    { }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value)
            return static_cast<const Readout *>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *readoutAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(Readout::staticMetaObject.className()) && object->isWidgetType())
        return new ReadoutAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

Readout::Readout(const QString &caption, QWidget *parent) : Label(QString(), Qt::AlignLeft, parent)
{
    static const bool installed = (QAccessible::installFactory(readoutAccessible), true);
    Q_UNUSED(installed);
    setAccessibleName(caption);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
}

QColor Readout::textColour() const
{
    return firstReadable(
        {palette().color(QPalette::ButtonText)}, backgroundColour(), textContrast, Qt::black);
}

QColor Readout::backgroundColour() const
{
    return Qt::white;
}

} // namespace platform
