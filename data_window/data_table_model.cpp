#include "data_table_model.h"

#include "spoken_forms.h"

#include "run_data/table_text.h"

#include <QLocale>

namespace {

// On the screen the unit goes on a line of its own, so the columns stay narrow.
QString shownHeader(run_data::Column column)
{
    switch (column) {
    case run_data::Column::Time:
        //: a column's header in the data window's table; each line break starts a line
        return DataTableModel::tr("Tiempo");
    case run_data::Column::Angle1:
        return DataTableModel::tr("Ángulo 1\n(°)");
    case run_data::Column::Velocity1:
        //: u.t. is the time unit (unidad de tiempo), as the teachers' guide writes it
        return DataTableModel::tr("Velocidad\nangular 1\n(°/u.t.)");
    case run_data::Column::Angle2:
        return DataTableModel::tr("Ángulo 2\n(°)");
    case run_data::Column::Velocity2:
        return DataTableModel::tr("Velocidad\nangular 2\n(°/u.t.)");
    }
    return {};
}

} // namespace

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
    const run_data::Column column = run_data::columns[section];
    if (role == Qt::AccessibleTextRole)
        return spoken::columnHeader(column);
    if (role == Qt::DisplayRole)
        return shownHeader(column);
    if (role == Qt::ToolTipRole)
        return run_data::columnHeader(column);
    return {};
}
