#include "run_data/run_record.h"

#include "model/settings.h"

namespace run_data {

RunRecord::RunRecord(const run::Run &run, QObject *parent) : QObject(parent), m_run(run)
{
    connect(&run, &run::Run::started, this, &RunRecord::runStarted);
    connect(&run, &run::Run::ticked, this, &RunRecord::runTicked);
    connect(&run, &run::Run::ended, this, &RunRecord::runEnded);
}

double RunRecord::acceleration(model::Body body) const
{
    return body == model::Body::One ? m_acceleration1 : m_acceleration2;
}

void RunRecord::runStarted()
{
    m_samples.clear();
    m_rows.clear();
    m_hasRun = true;
    const auto acceleration = [this](model::Body body) {
        return m_run.bodySettings(body).acceleration / double(model::accelerationSlider.divisor);
    };
    m_acceleration1 = acceleration(model::Body::One);
    m_acceleration2 = acceleration(model::Body::Two);
    emit cleared();
}

void RunRecord::runTicked(const run::Tick &tick)
{
    m_samples.append({tick.step, tick.time, tick.body1.displacement, tick.body1.velocity,
        tick.body2.displacement, tick.body2.velocity});
    const int sample = int(m_samples.size()) - 1;
    emit sampleAdded(sample);
    if (tick.step % ticksPerRow == 0)
        addRow(sample);
}

void RunRecord::addRow(int sample)
{
    m_rows.append(sample);
    emit rowAdded(int(m_rows.size()) - 1);
}

// The last tick shown is a row of its own unless it already is one.
void RunRecord::runEnded()
{
    const int last = int(m_samples.size()) - 1;
    if (last >= 0 && (m_rows.isEmpty() || m_rows.last() != last))
        addRow(last);
    emit finished();
}

} // namespace run_data
