#include "narration.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QScopeGuard>
#include <QWidget>

namespace accessibility {

namespace {

/// the parts that are not empty, one sentence: joined by spaces and ended by a full stop
QString sentence(const QStringList &parts)
{
    QStringList said;
    for (const QString &part : parts) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty())
            said.append(trimmed);
    }
    QString text = said.join(QLatin1Char(' '));
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('.')))
        text.append(QLatin1Char('.'));
    return text;
}

QString joined(const QStringList &sentences)
{
    QStringList said = sentences;
    said.removeAll(QString());
    return said.join(QLatin1Char(' '));
}

/// what a reader calls a control of the role, where it names it
QString kindOf(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Button:
        //: What a screen reader calls a button, after its name: "Iniciar Movimiento botón"
        return QCoreApplication::translate("accessibility", "botón");
    case QAccessible::ScrollBar:
    case QAccessible::Slider:
        //: What a screen reader calls a slider, after its name and before its value
        return QCoreApplication::translate("accessibility", "control deslizante");
    case QAccessible::Graphic:
        //: What a screen reader calls a picture, such as a ball, after its name
        return QCoreApplication::translate("accessibility", "imagen");
    case QAccessible::Table:
        //: What a screen reader calls a table, after its name
        return QCoreApplication::translate("accessibility", "tabla");
    default:
        return {};
    }
}

QString stateOf(QAccessibleInterface *control)
{
    if (control->state().disabled)
        //: Said of a control that cannot be used now, after its name and kind
        return QCoreApplication::translate("accessibility", "no disponible");
    return {};
}

/// the window of the control, or of the table a cell is in
QObject *windowOf(QAccessibleInterface *control)
{
    for (QAccessibleInterface *at = control; at; at = at->parent())
        if (auto *widget = qobject_cast<QWidget *>(at->object()))
            return widget->window();
    return nullptr;
}

} // namespace

Narration::Narration(Voice voice, ValueText valueText)
    : m_voice(std::move(voice)), m_valueText(std::move(valueText))
{
    m_endOfPass.setSingleShot(true);
    m_endOfPass.setInterval(0);
    connect(&m_endOfPass, &QTimer::timeout, this, &Narration::sayWhatHappened);
}

void Narration::notice(QAccessibleEvent *event)
{
    QElapsedTimer since;
    since.start();
    ++m_work.events;
    const auto count = qScopeGuard([&] { m_work.eventNanoseconds += since.nsecsElapsed(); });
    switch (event->type()) {
    case QAccessible::Focus:
        m_focused = event->object();
        m_focusedChild = event->child();
        m_focusMoved = true;
        // A value from before the move is heard with the control it belongs to, or not at all.
        m_valueChanged = nullptr;
        break;
    case QAccessible::ValueChanged:
        if (event->object() != QApplication::focusWidget())
            return;
        m_valueChanged = event->object();
        break;
    default:
        return;
    }
    m_endOfPass.start();
}

void Narration::tellAtOnce(const QString &text)
{
    m_told.append(text);
    m_endOfPass.start();
}

void Narration::sayWhatHappened()
{
    QElapsedTimer since;
    since.start();
    const qint64 saidBefore = m_work.said;
    const auto count = qScopeGuard([&] {
        if (m_work.said != saidBefore)
            m_work.sayingNanoseconds += since.nsecsElapsed();
    });
    if (m_focusMoved && m_focused) {
        QAccessibleInterface *focused = QAccessible::queryAccessibleInterface(m_focused);
        if (focused && m_focusedChild >= 0)
            focused = focused->child(m_focusedChild);
        if (focused) {
            m_voice(focusNews(focused), Urgency::Assertive);
            ++m_work.said;
        }
    }
    m_focusMoved = false;
    QStringList polite;
    if (m_valueChanged) {
        if (QAccessibleInterface *control = QAccessible::queryAccessibleInterface(m_valueChanged))
            polite.append(sentence({valueOf(control)}));
        m_valueChanged = nullptr;
    }
    for (const QString &told : std::as_const(m_told))
        polite.append(sentence({told}));
    m_told.clear();
    const QString text = joined(polite);
    if (!text.isEmpty()) {
        m_voice(text, Urgency::Polite);
        ++m_work.said;
    }
}

// A move into another window is heard with the window's name and what it is for.
QString Narration::focusNews(QAccessibleInterface *focused)
{
    QString window;
    QObject *windowNow = windowOf(focused);
    if (windowNow && windowNow != m_windowHeard) {
        m_windowHeard = windowNow;
        m_tableHeard = nullptr;
        if (QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(windowNow))
            window = joined({sentence({shown->text(QAccessible::Name)}),
                sentence({shown->text(QAccessible::Description)})});
    }
    if (focused->role() == QAccessible::Cell)
        return joined({window, cellNews(focused)});
    m_tableHeard = focused->role() == QAccessible::Table ? focused->object() : nullptr;
    m_rowHeard = -1;
    return joined({window, controlNews(focused)});
}

// A cell is heard as a reader of tables says it: the table on entering it, the whole row on a
// move to another row, the column's header and the cell on a move along the row.
QString Narration::cellNews(QAccessibleInterface *cell)
{
    QAccessibleTableCellInterface *place = cell->tableCellInterface();
    if (!place)
        return sentence({cell->text(QAccessible::Name)});
    QAccessibleInterface *table = place->table();
    QString entered;
    const bool sameTable = table && table->object() == m_tableHeard;
    if (table && !sameTable) {
        m_tableHeard = table->object();
        entered = controlNews(table);
    }
    const int row = place->rowIndex();
    QString news;
    if (!sameTable || row != m_rowHeard) {
        QStringList cells;
        QAccessibleTableInterface *grid = table ? table->tableInterface() : nullptr;
        for (int c = 0; grid && c < grid->columnCount(); ++c)
            if (QAccessibleInterface *other = grid->cellAt(row, c))
                cells.append(sentence({other->text(QAccessible::Name)}));
        news = joined(cells);
    } else {
        QString header;
        const QList<QAccessibleInterface *> headers = place->columnHeaderCells();
        if (!headers.isEmpty())
            header = headers.first()->text(QAccessible::Name);
        news = sentence({header, cell->text(QAccessible::Name)});
    }
    m_rowHeard = row;
    return joined({entered, news});
}

QString Narration::controlNews(QAccessibleInterface *control) const
{
    QString size;
    if (QAccessibleTableInterface *table = control->tableInterface())
        //: A table's size, said after its name and kind: "con 21 filas 5 columnas"
        size = QCoreApplication::translate(
                   "accessibility", "con %n filas", nullptr, table->rowCount())
            + QLatin1Char(' ')
            + QCoreApplication::translate(
                "accessibility", "%n columnas", nullptr, table->columnCount());
    // Asked for its state first, as a reader's bridge asks: a slider then serves its value text.
    const QString state = stateOf(control);
    return joined({sentence({control->text(QAccessible::Name), kindOf(control->role()), size,
                       valueOf(control), state}),
        sentence({control->text(QAccessible::Description)})});
}

// The value as a reader is given it: a slider's as its readout shows it ("2,5").
QString Narration::valueOf(QAccessibleInterface *control) const
{
    QAccessibleValueInterface *value = control->valueInterface();
    if (!value)
        return {};
    const QString text = m_valueText ? m_valueText(control->object()) : QString();
    if (!text.isNull())
        return text;
    const QString own = control->text(QAccessible::Value);
    return own.isEmpty() ? QLocale().toString(value->currentValue().toDouble()) : own;
}

} // namespace accessibility
