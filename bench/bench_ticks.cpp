// How long one tick of the simulation clock takes, and how evenly a real run's ticks arrive.
// Every slider at its maximum, for both bodies and the final time: the longest run there is.
#include "app/application_flow.h"
#include "bench_stats.h"
#include "child_control.h"
#include "controls/interval_timer.h"
#include "model/settings.h"
#include "simulation_window/form2.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <cstdio>

namespace {

void everySliderAtItsMaximum(Form2 *form)
{
    for (const char *name :
        {"HScroll1", "HScroll2", "HScroll3", "HScroll4", "HScroll5", "HScroll6", "HScroll7"}) {
        QScrollBar *bar = child<QScrollBar>(form, name);
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_End);
    }
}

void tickHandler(Form2 *form)
{
    // The real timer is switched off so that only these ticks arrive, each one delivered to
    // the handler the timer runs; the clock stops after these, at the tick that ends the run.
    auto *timer = child<controls::IntervalTimer>(form, "Timer1");
    QTest::mouseClick(child<QPushButton>(form, "Command1"), Qt::LeftButton);
    timer->setEnabled(false);
    const int ticks = qRound(model::largestFinalTime / model::timeStep);
    Samples samples;
    QElapsedTimer clock;
    for (int n = 0; n < ticks; ++n) {
        clock.start();
        emit timer->timeout();
        samples.add(clock.nsecsElapsed() / 1000.0);
        if (n % 100 == 0)
            QCoreApplication::processEvents(); // let the window repaint, as between real ticks
    }
    std::printf("tick handler, %d ticks: median %.2f us, p99 %.2f us, max %.2f us\n", ticks,
        samples.median(), samples.percentile(99), samples.max());
    emit timer->timeout();
}

void realRun(Form2 *form)
{
    QScrollBar *finalTime = child<QScrollBar>(form, "HScroll7");
    finalTime->setFocus();
    QTest::keyClick(finalTime, Qt::Key_Home);
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(finalTime, Qt::Key_Right);

    Samples intervals;
    QElapsedTimer sinceTick;
    int ticks = 0;
    QObject::connect(child<controls::IntervalTimer>(form, "Timer1"),
        &controls::IntervalTimer::timeout, form, [&] {
            if (ticks++ > 0)
                intervals.add(sinceTick.nsecsElapsed() / 1e6);
            sinceTick.start();
        });
    QPushButton *start = child<QPushButton>(form, "Command1");
    QElapsedTimer wall;
    wall.start();
    QTest::mouseClick(start, Qt::LeftButton);
    while (!start->isEnabled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double seconds = wall.nsecsElapsed() / 1e9;
    // 101 ticks show something and the 102nd ends the run: 102 intervals of a tick.
    const double ideal = 102 * model::tickMilliseconds / 1000.0;
    std::printf("real run, final time 10: %d ticks (%d showing) in %.3f s against the ideal %.2f s "
                "(%.3f x)\n",
        ticks, ticks - 1, seconds, ideal, seconds / ideal);
    std::printf("interval between ticks: median %.2f ms, p99 %.2f ms, max %.2f ms\n",
        intervals.median(), intervals.percentile(99), intervals.max());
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
    tickHandler(form);
    realRun(form);
    return 0;
}
