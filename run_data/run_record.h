#pragma once

#include "run/run.h"

#include <QList>
#include <QObject>

namespace run_data {

/// what a run shows of both bodies at one tick, the angles accumulated as the readouts show them
struct Sample
{
    int step;
    /// time units
    double time;
    /// degrees, the initial displacement included
    double angle1;
    /// degrees per time unit
    double velocity1;
    double angle2;
    double velocity2;
};

// The current run, or the last one, as data: every tick it showed, and the rows of its table,
// one for every tenth tick (the times near 0, 1, 2, ...) and one for its last tick where that is
// not already among them. The rows are chosen by the tick's count, never by its time, which is
// accumulated and reaches 0.9999999999999999 where 1 is meant. A new start clears it.
class RunRecord final : public QObject
{
    Q_OBJECT

public:
    explicit RunRecord(const run::Run &run, QObject *parent = nullptr);

    const run::Run &run() const { return m_run; }
    /// the ticks the run has shown, in order
    const QList<Sample> &samples() const { return m_samples; }
    /// indexes into samples() of the table's rows
    const QList<int> &rows() const { return m_rows; }
    const Sample &row(int at) const { return m_samples[m_rows[at]]; }
    /// whether a run has started since the record was made
    bool hasRun() const { return m_hasRun; }
    /// degrees per time unit squared; each body's acceleration in the run, as its slider gave it
    /// at the start (the sliders are locked while it lasts)
    double acceleration(model::Body body) const;

    /// ticks between two rows of the table
    static constexpr int ticksPerRow = 10;

signals:
    /// a new run has started; everything before it is gone
    void cleared();
    void sampleAdded(int sample);
    /// the table has one row more: the last one of rows()
    void rowAdded(int row);
    /// the run has ended; the record keeps it until the next start
    void finished();

private:
    void runStarted();
    void runTicked(const run::Tick &tick);
    void runEnded();
    void addRow(int sample);

    const run::Run &m_run;
    QList<Sample> m_samples;
    QList<int> m_rows;
    double m_acceleration1 = 0;
    double m_acceleration2 = 0;
    bool m_hasRun = false;
};

} // namespace run_data
