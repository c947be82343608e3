// How long one tick of the simulation clock takes, and how evenly a real run's ticks arrive.
// Every slider at its maximum, for both bodies and the final time: the longest run there is.
#include "app/application_flow.h"
#include "program_runs.h"

#include <QApplication>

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
    Samples work = tickWork(form, 100);
    std::printf("tick handler, %zu ticks: median %.2f us, p99 %.2f us, max %.2f us\n", work.size(),
        work.median(), work.percentile(99), work.max());
    realRun(form, "");
    return 0;
}
