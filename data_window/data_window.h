#pragma once

#include "run_data/run_record.h"
#include "window/top_level_window.h"

class DataTableModel;
class SteadyLabel;
class QLabel;
class QPushButton;
class QTableView;
namespace controls {
class ScrollBar;
}
namespace plot {
class Graph;
}

// "Datos de la corrida": the current run, or the last one, as a table and as graphs of each
// body's angle and angular velocity against time, with a time cursor to read both at one
// moment. It keeps the simulation window company: the flow shows it beside that window and
// hides it with it. Ctrl+C copies the table for a spreadsheet, Ctrl+S saves it as a CSV file;
// Esc, Ctrl+W or the close box close it, which ends nothing.
class DataWindow final : public window::TopLevelWindow
{
    Q_OBJECT

public:
    explicit DataWindow(const run_data::RunRecord &record);

    /// the selected rows of the table, or every row where none is selected, as a spreadsheet
    /// pastes them: tab-separated text and an HTML table
    void copyRows() const;
    /// asks where to save the table and saves it there as CSV
    void saveData();
    /// asks where to save the graphs and saves them there as a picture, at twice the density
    void saveGraphs();
    /// the picture of the graphs saveGraphs() writes
    QImage graphsPicture() const;

    /// the text shown beside the time cursor at the table's row; a reader is told its spoken
    /// form (data_window/spoken_forms.h)
    QString cursorText(int row) const;

protected:
    QSize layOutAtZoom() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createContents();
    void addKeys();
    void runCleared();
    void sampleAdded(int sample);
    void runFinished();
    /// the axes from the run's final time and the values the model gives there
    void setAxes();
    void cursorMoved(int row);
    static QString cursorTextOf(const run_data::Sample &sample);
    /// selects the row the cursor marks, and shows it
    void markRow(int row);
    /// makes the row the cursor marks the current one, where the keyboard brings the focus
    void tableFocused(Qt::FocusReason reason);
    void describeGraphs();
    void tellOnArrival();

    const run_data::RunRecord &m_record;
    DataTableModel *m_model = nullptr;
    SteadyLabel *m_status = nullptr;
    QLabel *m_accelerations = nullptr;
    QTableView *m_table = nullptr;
    plot::Graph *m_angles = nullptr;
    plot::Graph *m_velocities = nullptr;
    QWidget *m_graphs = nullptr;
    controls::ScrollBar *m_cursor = nullptr;
    SteadyLabel *m_cursorValue = nullptr;
    QPushButton *m_saveData = nullptr;
    QPushButton *m_saveGraphs = nullptr;
    /// the folder the student last saved in, for the session alone
    QString m_lastFolder;
    /// points; the desktop's own size of text, at 100 %
    qreal m_basePoints = 0;
    int m_axesFinalTime = -1;
    /// rows the student selected in the table, rather than the one the cursor marks
    bool m_rowsChosen = false;
    bool m_selectingForCursor = false;
};
