#pragma once

#include "run_data/run_record.h"

#include <QByteArray>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

// The table of a run as text: as the data window shows it, and as a spreadsheet takes it from
// the clipboard or from a file. Numbers are in the locale's decimal sign, never grouped: a
// spreadsheet reads a grouped number as text, and a screen reader reads the grouping character
// as a decimal point.
namespace run_data {

enum class Column { Time, Angle1, Velocity1, Angle2, Velocity2 };
inline constexpr Column columns[]
    = {Column::Time, Column::Angle1, Column::Velocity1, Column::Angle2, Column::Velocity2};

/// the column's header, with its unit: "Ángulo 1 (°)"
QString columnHeader(Column column);

/// the sample's value in the column as the table shows it: the time with one decimal, angles
/// and velocities with two
QString shownValue(const Sample &sample, Column column, const QLocale &locale);

/// the rows (indexes into record.rows()) with a header row, tab-separated, one line each
QString tabSeparated(const RunRecord &record, const QList<int> &rows, const QLocale &locale);

/// the same rows as an HTML table, for spreadsheets that paste cells from HTML
QString htmlTable(const RunRecord &record, const QList<int> &rows, const QLocale &locale);

/// the field separator a spreadsheet of the locale expects: ";" where the decimal sign is ",",
/// "," where it is "."
QChar csvSeparator(const QLocale &locale);

/// every row as a CSV file: UTF-8 with a byte-order mark, a header row, every field quoted,
/// CRLF line ends
QByteArray csv(const RunRecord &record, const QLocale &locale);

/// every row
QList<int> allRows(const RunRecord &record);

} // namespace run_data
