#include "run_data/table_text.h"

#include "display/number_forms.h"

#include <QCoreApplication>

namespace run_data {

QString columnHeader(Column column)
{
    switch (column) {
    case Column::Time:
        //: a column's header in the run's table, as a spreadsheet gets it
        return QCoreApplication::translate("run_data", "Tiempo");
    case Column::Angle1:
        return QCoreApplication::translate("run_data", "Ángulo 1 (°)");
    case Column::Velocity1:
        return QCoreApplication::translate("run_data", "Velocidad angular 1 (°/unidad)");
    case Column::Angle2:
        return QCoreApplication::translate("run_data", "Ángulo 2 (°)");
    case Column::Velocity2:
        return QCoreApplication::translate("run_data", "Velocidad angular 2 (°/unidad)");
    }
    return {};
}

QString shownValue(const Sample &sample, Column column, const QLocale &locale)
{
    switch (column) {
    case Column::Time:
        return display::fixedForm(sample.time, 1, locale);
    case Column::Angle1:
        return display::fixedForm(sample.angle1, 2, locale);
    case Column::Velocity1:
        return display::fixedForm(sample.velocity1, 2, locale);
    case Column::Angle2:
        return display::fixedForm(sample.angle2, 2, locale);
    case Column::Velocity2:
        return display::fixedForm(sample.velocity2, 2, locale);
    }
    return {};
}

namespace {

QStringList headerCells()
{
    QStringList cells;
    for (Column column : columns)
        cells.append(columnHeader(column));
    return cells;
}

QStringList rowCells(const Sample &sample, const QLocale &locale)
{
    QStringList cells;
    for (Column column : columns)
        cells.append(shownValue(sample, column, locale));
    return cells;
}

} // namespace

QList<int> allRows(const RunRecord &record)
{
    QList<int> rows;
    for (int row = 0; row < record.rows().size(); ++row)
        rows.append(row);
    return rows;
}

QString tabSeparated(const RunRecord &record, const QList<int> &rows, const QLocale &locale)
{
    QString text = headerCells().join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (int row : rows)
        text += rowCells(record.row(row), locale).join(QLatin1Char('\t')) + QLatin1Char('\n');
    return text;
}

QString htmlTable(const RunRecord &record, const QList<int> &rows, const QLocale &locale)
{
    const auto line = [](const QStringList &cells, const char *tag) {
        QString html = QStringLiteral("<tr>");
        for (const QString &cell : cells)
            html += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tag), cell.toHtmlEscaped());
        return html + QStringLiteral("</tr>\n");
    };
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body><table>\n");
    html += line(headerCells(), "th");
    for (int row : rows)
        html += line(rowCells(record.row(row), locale), "td");
    return html + QStringLiteral("</table></body></html>\n");
}

QChar csvSeparator(const QLocale &locale)
{
    return locale.decimalPoint() == QStringLiteral(",") ? QLatin1Char(';') : QLatin1Char(',');
}

// No field holds the separator or a quote: the headers are the program's own and the numbers
// are digits, a sign and the decimal sign, which is never the separator.
QByteArray csv(const RunRecord &record, const QLocale &locale)
{
    const QChar separator = csvSeparator(locale);
    QString text = headerCells().join(separator) + QStringLiteral("\r\n");
    for (int row : allRows(record))
        text += rowCells(record.row(row), locale).join(separator) + QStringLiteral("\r\n");
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace run_data
