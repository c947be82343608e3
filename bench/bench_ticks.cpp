// How long one tick of the simulation clock takes, and how evenly a real run's ticks arrive.
// Every slider at its maximum, for both bodies and the final time: the longest run there is.
#include "program_runs.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ApplicationFlow flow;
    Form2 *form = startedAtTheLongestRun(flow);
    if (!form)
        return 1;
    Samples work = tickWork(form, 100);
    std::printf("tick handler, %zu ticks: median %.2f us, p99 %.2f us, max %.2f us\n", work.size(),
        work.median(), work.percentile(99), work.max());
    realRun(form, "");
    return 0;
}
