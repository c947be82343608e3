#pragma once

#include "run_data/run_record.h"

#include <QAbstractTableModel>

// The rows of a run's table for a table view: a column each for the time and for each body's
// angle and angular velocity, the headers with their units, the numbers in the desktop's form.
// It follows the record: rows come as the run adds them and go when a new run starts.
class DataTableModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit DataTableModel(const run_data::RunRecord &record, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const run_data::RunRecord &m_record;
    int m_rows = 0;
};
