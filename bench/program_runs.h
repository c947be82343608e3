#pragma once

// What the benchmarks do with the program as a student would: every slider to its maximum, a
// run whose ticks the benchmark delivers one by one, and a real run of final time 10 paced by
// the timer.
#include "app/application_flow.h"
#include "bench_stats.h"
#include "child_control.h"
#include "controls/interval_timer.h"
#include "model/settings.h"
#include "processor_time.h"
#include "simulation_window/form2.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <cstdio>

inline void everySliderAtItsMaximum(Form2 *form)
{
    for (const char *name :
        {"HScroll1", "HScroll2", "HScroll3", "HScroll4", "HScroll5", "HScroll6", "HScroll7"}) {
        QScrollBar *bar = child<QScrollBar>(form, name);
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_End);
    }
}

/// the program started as main() starts it, its simulation window on the screen with every
/// slider at its maximum; null where the window never shows
inline Form2 *startedAtTheLongestRun(ApplicationFlow &flow)
{
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));
    flow.start();
    Form2 *form = flow.simulationWindow();
    if (!QTest::qWaitForWindowExposed(form))
        return nullptr;
    everySliderAtItsMaximum(form);
    return form;
}

/// microseconds each tick of the longest run takes, the last one (which ends the run) left out.
/// The real timer is switched off so that only these ticks arrive, each one delivered to the
/// handler the timer runs; the windows draw every `drawEvery` ticks, as between real ones.
inline Samples tickWork(Form2 *form, int drawEvery)
{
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
        if (n % drawEvery == 0)
            QCoreApplication::processEvents();
    }
    emit timer->timeout();
    return samples;
}

/// the final time set by keys, as a student sets it: Home, then one step at a time
inline void finalTimeByKeys(Form2 *form, int finalTime)
{
    QScrollBar *bar = child<QScrollBar>(form, "HScroll7");
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Home);
    for (int i = 0; i < finalTime; ++i)
        QTest::keyClick(bar, Qt::Key_Right);
}

/// processor seconds the whole process takes over a run paced by the real timer, from the
/// click on "Iniciar Movimiento" to the run's end
inline double processorTimeOfARun(Form2 *form, int finalTime)
{
    finalTimeByKeys(form, finalTime);
    QPushButton *start = child<QPushButton>(form, "Command1");
    const double before = processorSeconds();
    QTest::mouseClick(start, Qt::LeftButton);
    while (!start->isEnabled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return processorSeconds() - before;
}

/// a run of final time 10 paced by the real timer: how long it took against its ideal, and
/// how evenly its ticks came
inline void realRun(Form2 *form, const char *what)
{
    finalTimeByKeys(form, 10);

    Samples intervals;
    QElapsedTimer sinceTick;
    int ticks = 0;
    auto *timer = child<controls::IntervalTimer>(form, "Timer1");
    const QMetaObject::Connection counting
        = QObject::connect(timer, &controls::IntervalTimer::timeout, form, [&] {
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
    QObject::disconnect(counting);
    // 101 ticks show something and the 102nd ends the run: 102 intervals of a tick.
    const double ideal = 102 * model::tickMilliseconds / 1000.0;
    std::printf("real run%s, final time 10: %d ticks (%d showing) in %.3f s against the ideal "
                "%.2f s (%.3f x)\n",
        what, ticks, ticks - 1, seconds, ideal, seconds / ideal);
    std::printf("interval between ticks: median %.2f ms, p99 %.2f ms, max %.2f ms\n",
        intervals.median(), intervals.percentile(99), intervals.max());
}
