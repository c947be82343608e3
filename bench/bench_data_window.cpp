// What the data window costs: how long it takes to open, a tick's work with it open through the
// longest run (every slider at its maximum, final time 1000), the pace of real ticks while it
// draws, and the memory it and the run's data take.
#include "app/application_flow.h"
#include "bench_stats.h"
#include "child_control.h"
#include "controls/interval_timer.h"
#include "data_window/data_window.h"
#include "model/settings.h"
#include "simulation_window/form2.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <cstdio>
#include <unistd.h>

namespace {

double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const long pages = statm.readAll().split(' ').value(1).toLong();
    return pages * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

void everySliderAtItsMaximum(Form2 *form)
{
    for (const char *name :
        {"HScroll1", "HScroll2", "HScroll3", "HScroll4", "HScroll5", "HScroll6", "HScroll7"}) {
        QScrollBar *bar = child<QScrollBar>(form, name);
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_End);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    ApplicationFlow flow;
    flow.start();
    Form2 *form = flow.simulationWindow();
    if (!QTest::qWaitForWindowExposed(form))
        return 1;
    everySliderAtItsMaximum(form);
    const double before = residentMiB();

    QElapsedTimer opening;
    opening.start();
    QTest::keyClick(form, Qt::Key_D, Qt::ControlModifier);
    DataWindow *data = flow.dataWindow();
    if (!data || !QTest::qWaitForWindowExposed(data))
        return 1;
    QCoreApplication::processEvents();
    std::printf("data window opened and drawn in %.1f ms\n", opening.nsecsElapsed() / 1e6);

    // The tick's work, every listener of the run included, each tick delivered to the handler
    // the timer runs; the windows draw between ticks, as between real ones.
    auto *timer = child<controls::IntervalTimer>(form, "Timer1");
    QTest::mouseClick(child<QPushButton>(form, "Command1"), Qt::LeftButton);
    timer->setEnabled(false);
    const int ticks = qRound(model::largestFinalTime / model::timeStep);
    Samples work;
    QElapsedTimer clock;
    for (int n = 0; n <= ticks; ++n) {
        clock.start();
        emit timer->timeout();
        work.add(clock.nsecsElapsed() / 1000.0);
        QCoreApplication::processEvents();
    }
    std::printf("tick with the data window open, %d ticks: median %.2f us, p99 %.2f us, max "
                "%.2f us\n",
        ticks, work.median(), work.percentile(99), work.max());
    const double after = residentMiB();
    std::printf("resident memory before the window %.2f MiB, after it and a run of %d ticks "
                "%.2f MiB (grew %.2f MiB)\n",
        before, ticks, after, after - before);

    // Real ticks of a run of final time 10, the window drawing its table and graphs meanwhile.
    QScrollBar *finalTime = child<QScrollBar>(form, "HScroll7");
    finalTime->setFocus();
    QTest::keyClick(finalTime, Qt::Key_Home);
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(finalTime, Qt::Key_Right);
    Samples intervals;
    QElapsedTimer sinceTick;
    int real = 0;
    QObject::connect(timer, &controls::IntervalTimer::timeout, form, [&] {
        if (real++ > 0)
            intervals.add(sinceTick.nsecsElapsed() / 1e6);
        sinceTick.start();
    });
    QPushButton *start = child<QPushButton>(form, "Command1");
    QElapsedTimer wall;
    wall.start();
    QTest::mouseClick(start, Qt::LeftButton);
    while (!start->isEnabled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double ideal = 102 * model::tickMilliseconds / 1000.0;
    std::printf("real run with the data window open, final time 10: %d ticks in %.3f s against "
                "the ideal %.2f s (%.3f x); interval median %.2f ms, p99 %.2f ms\n",
        real, wall.nsecsElapsed() / 1e9, ideal, wall.nsecsElapsed() / 1e9 / ideal,
        intervals.median(), intervals.percentile(99));
    return 0;
}
