// What the data window costs: the processor time of a real run with it open against the same
// run before it was ever opened, how long it takes to open, a tick's work with it open through
// the longest run (every slider at its maximum, final time 1000), the pace of real ticks while
// it draws, and the memory it and the run's data take.
#include "data_window/data_window.h"
#include "program_runs.h"
#include "resident_memory.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ApplicationFlow flow;
    Form2 *form = startedAtTheLongestRun(flow);
    if (!form)
        return 1;
    const double before = residentMiB();
    // A run of 6 time units, every slider but the final time at its maximum: 600 ticks.
    constexpr int ratioFinalTime = 60;
    const double without = processorTimeOfARun(form, ratioFinalTime);

    QElapsedTimer opening;
    opening.start();
    QTest::keyClick(form, Qt::Key_D, Qt::ControlModifier);
    DataWindow *data = flow.dataWindow();
    if (!data || !QTest::qWaitForWindowExposed(data))
        return 1;
    QCoreApplication::processEvents();
    std::printf("data window opened and drawn in %.1f ms\n", opening.nsecsElapsed() / 1e6);
    form->activateWindow();
    const double with = processorTimeOfARun(form, ratioFinalTime);
    std::printf("processor time of a real run of final time %d: %.0f ms with the data window "
                "never opened, %.0f ms with it open: %.2f x\n",
        ratioFinalTime, without * 1e3, with * 1e3, with / without);
    everySliderAtItsMaximum(form);

    // Every listener of the run is in a tick's work; the windows draw after every tick.
    Samples work = tickWork(form, 1);
    std::printf("tick with the data window open, %zu ticks: median %.2f us, p99 %.2f us, max "
                "%.2f us\n",
        work.size(), work.median(), work.percentile(99), work.max());
    const double after = residentMiB();
    std::printf("resident memory before the window %.2f MiB, after it and that run %.2f MiB "
                "(grew %.2f MiB)\n",
        before, after, after - before);
    realRun(form, " with the data window open");
    return 0;
}
