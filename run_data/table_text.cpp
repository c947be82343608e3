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
        //: u.t. is the time unit (unidad de tiempo), as the teachers' guide writes it
        return QCoreApplication::translate("run_data", "Velocidad angular 1 (°/u.t.)");
    case Column::Angle2:
        return QCoreApplication::translate("run_data", "Ángulo 2 (°)");
    case Column::Velocity2:
        return QCoreApplication::translate("run_data", "Velocidad angular 2 (°/u.t.)");
    }
    return {};
}

namespace {

double valueIn(const Sample &sample, Column column)
{
    switch (column) {
    case Column::Time:
        return sample.time;
    case Column::Angle1:
        return sample.angle1;
    case Column::Velocity1:
        return sample.velocity1;
    case Column::Angle2:
        return sample.angle2;
    case Column::Velocity2:
        return sample.velocity2;
    }
    return 0;
}

int decimalsOf(Column column)
{
    return column == Column::Time ? 1 : 2;
}

} // namespace

QString shownValue(const Sample &sample, Column column, const QLocale &locale)
{
    return display::fixedForm(valueIn(sample, column), decimalsOf(column), locale);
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

// Each number carries its value apart from the text shown, in the forms spreadsheets read
// whatever their region: LibreOffice's sdval, parsed in the language sdnum names first (1033,
// whose decimal sign is the point) and shown with sdnum's format in the spreadsheet's own
// language (0), and Excel's x:num. A spreadsheet that reads neither takes the text, which is the
// desktop's own form.
QString htmlTable(const RunRecord &record, const QList<int> &rows, const QLocale &locale)
{
    QString html = QStringLiteral(
        "<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\"><head><meta charset=\"utf-8\">"
        "</head><body><table>\n<tr>");
    for (Column column : columns)
        html += QStringLiteral("<th>%1</th>").arg(columnHeader(column).toHtmlEscaped());
    html += QStringLiteral("</tr>\n");
    for (int row : rows) {
        html += QStringLiteral("<tr>");
        for (Column column : columns) {
            const QString value = shownValue(record.row(row), column, QLocale::c());
            const QString format
                = decimalsOf(column) == 1 ? QStringLiteral("0.0") : QStringLiteral("0.00");
            html += QStringLiteral("<td sdval=\"%1\" sdnum=\"1033;0;%2\" x:num=\"%1\">%3</td>")
                        .arg(value, format, shownValue(record.row(row), column, locale));
        }
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table></body></html>\n");
}

QChar csvSeparator(const QLocale &locale)
{
    return locale.decimalPoint() == QStringLiteral(",") ? QLatin1Char(';') : QLatin1Char(',');
}

namespace {

/// a field of a CSV file, quoted, with any quote in it doubled
QString quoted(const QString &field)
{
    return QLatin1Char('"') + QString(field).replace(QLatin1Char('"'), QStringLiteral("\"\""))
        + QLatin1Char('"');
}

QString csvLine(const QStringList &cells, QChar separator)
{
    QStringList fields;
    for (const QString &cell : cells)
        fields.append(quoted(cell));
    return fields.join(separator) + QStringLiteral("\r\n");
}

} // namespace

// Every field is quoted: a spreadsheet's import that takes the comma, the semicolon and the tab
// all as separators (LibreOffice's, as a fresh profile has it) would otherwise cut "30,00" in
// two, and a quoted number is still read as a number, there and by Excel.
QByteArray csv(const RunRecord &record, const QLocale &locale)
{
    const QChar separator = csvSeparator(locale);
    QString text = csvLine(headerCells(), separator);
    for (int row : allRows(record))
        text += csvLine(rowCells(record.row(row), locale), separator);
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace run_data
