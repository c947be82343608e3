// What the simulation window costs while nobody uses it, and what switching windows costs:
// timer events per second while idle before any run and after a run, and resident memory
// after 10 and after 10,000 round trips through "Regresar" and "Continuar".
#include "app/application_flow.h"
#include "child_control.h"
#include "resident_memory.h"
#include "simulation_window/form2.h"
#include "title_window/form1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <cstdio>

namespace {

class TimerEventCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Timer;
        return false;
    }
};

double timerEventsPerSecond()
{
    TimerEventCounter counter;
    qApp->installEventFilter(&counter);
    QElapsedTimer clock;
    clock.start();
    QTest::qWait(2000);
    qApp->removeEventFilter(&counter);
    return counter.count / (clock.nsecsElapsed() / 1e9);
}

void roundTrips(ApplicationFlow &flow, int count)
{
    QPushButton *regresar = child<QPushButton>(flow.simulationWindow(), "Command3");
    QPushButton *continuar = child<QPushButton>(flow.titleWindow(), "Command2");
    for (int n = 0; n < count; ++n) {
        QTest::mouseClick(regresar, Qt::LeftButton);
        QCoreApplication::processEvents();
        QTest::mouseClick(continuar, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ApplicationFlow flow;
    flow.start();
    Form2 *form = flow.simulationWindow();
    if (!QTest::qWaitForWindowExposed(form))
        return 1;
    QTest::qWait(200);

    std::printf("timer events per second, idle before any run: %.1f\n", timerEventsPerSecond());
    QScrollBar *finalTime = child<QScrollBar>(form, "HScroll7");
    QPushButton *start = child<QPushButton>(form, "Command1");
    finalTime->setFocus();
    QTest::keyClick(finalTime, Qt::Key_Right);
    QTest::mouseClick(start, Qt::LeftButton);
    (void)QTest::qWaitFor([start] { return start->isEnabled(); }, 5000);
    std::printf("timer events per second, idle after a run: %.1f\n", timerEventsPerSecond());

    roundTrips(flow, 10);
    const double after10 = residentMiB();
    roundTrips(flow, 10000 - 10);
    const double after10000 = residentMiB();
    std::printf("resident memory after 10 round trips %.2f MiB, after 10,000 %.2f MiB "
                "(grew %.2f MiB)\n",
        after10, after10000, after10000 - after10);
    return 0;
}
