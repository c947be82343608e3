#include "data_table_model.h"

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
        return DataTableModel::tr("Velocidad\nangular 1\n(°/unidad)");
    case run_data::Column::Angle2:
        return DataTableModel::tr("Ángulo 2\n(°)");
    case run_data::Column::Velocity2:
        return DataTableModel::tr("Velocidad\nangular 2\n(°/unidad)");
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
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    return run_data::shownValue(
        m_record.row(index.row()), run_data::columns[index.column()], QLocale());
}

QVariant DataTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical)
        return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    const run_data::Column column = run_data::columns[section];
    if (role == Qt::DisplayRole)
        return shownHeader(column);
    if (role == Qt::AccessibleTextRole || role == Qt::ToolTipRole)
        return run_data::columnHeader(column);
    return {};
}
