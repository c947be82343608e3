// How long one tick of the simulation clock takes, and how evenly a real run's ticks arrive.
// Every slider at its maximum: A = 360, B = 100, C = 10 for both bodies, final time 1000.
#include "bench_stats.h"
#include "title_window/application_flow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <cstdio>

namespace {

void everySliderAtItsMaximum(Form2 *form)
{
    for (QScrollBar *bar : {form->HScroll1, form->HScroll2, form->HScroll3, form->HScroll4,
             form->HScroll5, form->HScroll6, form->HScroll7}) {
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_End);
    }
}

void tickHandler(Form2 *form)
{
    // The real timer is switched off so that only these ticks arrive, each one delivered to
    // the handler the timer runs; the clock stops at the 10,001st, which ends the run.
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    form->Timer1->setEnabled(false);
    Samples samples;
    QElapsedTimer clock;
    for (int n = 0; n < 10000; ++n) {
        clock.start();
        emit form->Timer1->timeout();
        samples.add(clock.nsecsElapsed() / 1000.0);
        if (n % 100 == 0)
            QCoreApplication::processEvents(); // let the window repaint, as between real ticks
    }
    std::printf("tick handler, 10000 ticks: median %.2f us, p99 %.2f us, max %.2f us\n",
        samples.percentile(50), samples.percentile(99), samples.max());
    emit form->Timer1->timeout();
}

void realRun(Form2 *form)
{
    form->HScroll7->setFocus();
    QTest::keyClick(form->HScroll7, Qt::Key_Home);
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(form->HScroll7, Qt::Key_Right);

    Samples intervals;
    QElapsedTimer sinceTick;
    int ticks = 0;
    QObject::connect(form->Timer1, &platform::IntervalTimer::timeout, form, [&] {
        if (ticks++ > 0)
            intervals.add(sinceTick.nsecsElapsed() / 1e6);
        sinceTick.start();
    });
    QElapsedTimer wall;
    wall.start();
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    while (!form->Command1->isEnabled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double seconds = wall.nsecsElapsed() / 1e9;
    std::printf("real run, final time 10: %d ticks (%d showing) in %.3f s against the ideal 1.01 s "
                "(%.3f x)\n",
        ticks, ticks - 1, seconds, seconds / 1.01);
    std::printf("interval between ticks: median %.2f ms, p99 %.2f ms, max %.2f ms\n",
        intervals.percentile(50), intervals.percentile(99), intervals.max());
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
