#include "data_table_model.h"

#include "spoken_forms.h"

#include "run_data/table_text.h"

#include <QLocale>

DataTableModel::DataTableModel(const run_data::RunRecord &record, QObject *parent)
    : QAbstractTableModel(parent), m_record(record), m_rows(int(record.rows().size()))
{
    connect(&record, &run_data::RunRecord::cleared, this, [this] {
        beginResetModel();
        m_rows = 0;
        endResetModel();
    });
    connect(&record, &run_data::RunRecord::rowAdded, this, [this](int row) {
        beginInsertRows({}, row, row);
        m_rows = row + 1;
        endInsertRows();
    });
}

int DataTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int DataTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(std::size(run_data::columns));
}

QVariant DataTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows)
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    const run_data::Sample &sample = m_record.row(index.row());
    const run_data::Column column = run_data::columns[index.column()];
    if (role == Qt::AccessibleTextRole)
        return spoken::cell(sample, column);
    if (role != Qt::DisplayRole)
        return {};
    return run_data::shownValue(sample, column, QLocale());
}

QVariant DataTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The rows have no header on the screen; a reader that asks for one is given the row's
    // time, never its number.
    if (orientation == Qt::Vertical) {
        if (section < 0 || section >= m_rows)
            return {};
        const run_data::Sample &sample = m_record.row(section);
        if (role == Qt::AccessibleTextRole)
            return spoken::rowHeader(sample);
        if (role == Qt::DisplayRole)
            return run_data::shownValue(sample, run_data::Column::Time, QLocale());
        return {};
    }
    if (role == Qt::AccessibleTextRole)
        return spoken::columnHeader(run_data::columns[section]);
    const QString header = run_data::columnHeader(run_data::columns[section]);
    // On the screen the unit goes on a line of its own, so the columns stay narrow.
    if (role == Qt::DisplayRole)
        return QString(header)
            .replace(QStringLiteral(" angular"), QStringLiteral("\nangular"))
            .replace(QStringLiteral(" ("), QStringLiteral("\n("));
    if (role == Qt::ToolTipRole)
        return header;
    return {};
}
