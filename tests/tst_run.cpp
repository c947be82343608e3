/*
 * Drives a Run by direct calls to tick(), with no event loop, and checks which ticks it shows, the
 * time it accumulates and how it ends. The tests fill a RunSliders, make the Run from it and
 * attach spies or a handler before start(), so that no signal is missed. Slider values changed
 * after makeRun() still reach the run, so the sliders are declared first and outlive it. Times and
 * angles taken from the model are compared exactly, because the accumulated rounding decides how
 * many ticks a run shows.
 */
#include "exact_compare.h"
#include "model/kinematics.h"
#include "run/run.h"
#include "run_sliders.h"

#include <QSignalSpy>
#include <QTest>

using model::Body;
using run::BodySettings;
using run::Ending;
using run::Run;

// Lets an Ending travel in a QVariant, as the data column "why" and value<Ending>() both need.
Q_DECLARE_METATYPE(run::Ending)

namespace {

/// ticks until the run ends, at most limit
int ticksToTheEnd(Run &run, int limit = 100000)
{
    // The tick that ends the run is counted too, so a run that shows 11 ticks returns 12. The
    // limit keeps a run that never ends from hanging the test; the longest one needs 10001.
    int ticks = 0;
    while (run.isRunning() && ticks < limit) {
        run.tick();
        ++ticks;
    }
    return ticks;
}

} // namespace

class tst_Run : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ticksShownBeforeTheEnd_data();
    void ticksShownBeforeTheEnd();
    void eachTickIsTheModelsAtItsOwnTime();
    void finalTimeIsReadAtEveryTick();
    void settingsAreReadAtEveryTick();
    void stopEndsOnceAndIdleStopIsSilent_data();
    void stopEndsOnceAndIdleStopIsSilent();
    void ticksOutsideARunDoNothing();
    void aNewStartBeginsAgainAtZero();
};

void tst_Run::initTestCase()
{
    // QSignalSpy keeps signal arguments as QVariants, so their types must be registered before the
    // first spy is made.
    qRegisterMetaType<run::Tick>();
    qRegisterMetaType<run::Ending>();
}

// A run shows one tick for each time up to the final time; the next tick ends it by itself and
// shows nothing. The accumulated time decides the count: 10 F + 1 for some F, 10 F for others.
void tst_Run::ticksShownBeforeTheEnd_data()
{
    QTest::addColumn<int>("finalTime");
    QTest::addColumn<int>("shown");
    QTest::addColumn<double>("lastTime");
    QTest::newRow("F = 0, one tick") << 0 << 1 << 0.0;
    // Ten steps of 0.1 add up to 0.9999999999999999, not above 1, so an 11th tick is shown. For F
    // = 2 the twentieth step lands just above 2, so the run shows only 20.
    QTest::newRow("F = 1, 11 ticks") << 1 << 11 << 0.9999999999999999;
    QTest::newRow("F = 2, 20 ticks") << 2 << 20 << 1.9000000000000006;
    QTest::newRow("F = 1000, the longest run")
        << model::largestFinalTime << 10000 << 999.9000000001588;
}

void tst_Run::ticksShownBeforeTheEnd()
{
    QFETCH(int, finalTime);
    QFETCH(int, shown);
    QFETCH(double, lastTime);
    RunSliders sliders;
    sliders.finalTime = finalTime;
    Run run = sliders.makeRun();
    QSignalSpy ticks(&run, &Run::ticked);
    QSignalSpy ends(&run, &Run::ended);
    run.start();
    QCOMPARE(ticksToTheEnd(run), shown + 1);
    QCOMPARE(ticks.count(), shown);
    QCOMPARE(run.ticksShown(), shown);
    const auto last = ticks.last().at(0).value<run::Tick>();
    QCOMPARE(last.step, shown - 1);
    COMPARE_EXACT(last.time, lastTime);
    QCOMPARE(ends.count(), 1);
    QCOMPARE(ends.at(0).at(0).value<Ending>(), Ending::ByItself);
    QCOMPARE(run.lastEnding(), std::optional<Ending>(Ending::ByItself));
    // The time stays where the run ended: one step past the last tick shown.
    COMPARE_EXACT(run.time(), model::nextTime(lastTime));
}

// Every value of every tick is the model's at that tick's own accumulated time, bit for bit.
void tst_Run::eachTickIsTheModelsAtItsOwnTime()
{
    RunSliders sliders;
    sliders.body1 = {360, 100, 10};
    sliders.body2 = {17, 33, 3};
    sliders.finalTime = 50;
    Run run = sliders.makeRun();
    int seen = 0;
    double t = model::startTime;
    // The handler runs inside tick(), so seen and t are up to date for the next one. A failed
    // compare returns from the handler before seen is raised, and the count of 500 at the end then
    // fails as well.
    connect(&run, &Run::ticked, this, [&](const run::Tick &tick) {
        QCOMPARE(tick.step, seen);
        COMPARE_EXACT(tick.time, t);
        for (Body body : {Body::One, Body::Two}) {
            const BodySettings s = body == Body::One ? sliders.body1 : sliders.body2;
            const run::BodyState &state = tick.body(body);
            COMPARE_EXACT(state.angle, model::bodyAngle(s.angle, s.velocity, s.acceleration, t));
            COMPARE_EXACT(state.displacement,
                model::displacementValue(s.angle, s.velocity, s.acceleration, t));
            COMPARE_EXACT(state.velocity, model::angularVelocity(s.velocity, s.acceleration, t));
        }
        ++seen;
        t = model::nextTime(t);
    });
    run.start();
    ticksToTheEnd(run);
    QCOMPARE(seen, 500);
}

// A final time moved during a run counts at the next tick: below the time it ends the run
// there; above, the run goes on.
void tst_Run::finalTimeIsReadAtEveryTick()
{
    RunSliders sliders;
    sliders.finalTime = 10;
    Run run = sliders.makeRun();
    QSignalSpy ticks(&run, &Run::ticked);
    run.start();
    for (int n = 0; n < 30; ++n)
        run.tick();
    QCOMPARE(ticks.count(), 30);
    // The 30 ticks shown ran from 0 to about 2.9. The next is due at about 3, above the new final
    // time of 2, so it ends the run and is not shown.
    sliders.finalTime = 2;
    run.tick();
    QVERIFY(!run.isRunning());
    QCOMPARE(ticks.count(), 30);

    sliders.finalTime = 1;
    run.start();
    for (int n = 0; n < 11; ++n)
        run.tick();
    // The 11th tick was the last one a final time of 1 allows. Raised before the 12th, the limit
    // lets the same run go on.
    sliders.finalTime = 3;
    // 30 ticks up to a final time of 3, 11 of them already shown, and one that ends the run.
    QCOMPARE(ticksToTheEnd(run), 30 - 11 + 1);
}

void tst_Run::settingsAreReadAtEveryTick()
{
    RunSliders sliders;
    sliders.finalTime = 10;
    Run run = sliders.makeRun();
    QSignalSpy ticks(&run, &Run::ticked);
    run.start();
    run.tick();
    // Changed between two ticks, so only the second can carry it. The displacement is exactly 90
    // because body 2 has no velocity or acceleration here; body 1 must stay at 0.
    sliders.body2.angle = 90;
    run.tick();
    const auto second = ticks.at(1).at(0).value<run::Tick>();
    COMPARE_EXACT(second.body2.displacement, 90.0);
    COMPARE_EXACT(second.body1.displacement, 0.0);
}

void tst_Run::stopEndsOnceAndIdleStopIsSilent_data()
{
    QTest::addColumn<Ending>("why");
    QTest::newRow("Detener Movimiento") << Ending::Stopped;
    QTest::newRow("Regresar") << Ending::LeftForTitleWindow;
}

void tst_Run::stopEndsOnceAndIdleStopIsSilent()
{
    QFETCH(Ending, why);
    RunSliders sliders;
    sliders.finalTime = 10;
    Run run = sliders.makeRun();
    QSignalSpy ends(&run, &Run::ended);
    // Stopping a run that never started must neither emit ended nor leave an ending behind.
    run.stop(why);
    QCOMPARE(ends.count(), 0);
    QCOMPARE(run.lastEnding(), std::nullopt);

    run.start();
    for (int n = 0; n < 5; ++n)
        run.tick();
    const double time = run.time();
    run.stop(why);
    // The second stop finds the run already over: no second signal, and the time and tick count
    // stay as the first one left them.
    run.stop(why);
    QCOMPARE(ends.count(), 1);
    QCOMPARE(ends.at(0).at(0).value<Ending>(), why);
    QCOMPARE(run.lastEnding(), std::optional<Ending>(why));
    COMPARE_EXACT(run.time(), time);
    QCOMPARE(run.ticksShown(), 5);
}

void tst_Run::ticksOutsideARunDoNothing()
{
    RunSliders sliders;
    sliders.finalTime = 10;
    Run run = sliders.makeRun();
    QSignalSpy ticks(&run, &Run::ticked);
    QSignalSpy ends(&run, &Run::ended);
    // One tick before the start, one during the run and one after the stop: only the middle one
    // may be shown.
    run.tick();
    run.start();
    run.tick();
    run.stop(Ending::Stopped);
    run.tick();
    QCOMPARE(ticks.count(), 1);
    QCOMPARE(ends.count(), 1);
}

void tst_Run::aNewStartBeginsAgainAtZero()
{
    RunSliders sliders;
    sliders.finalTime = 10;
    Run run = sliders.makeRun();
    QSignalSpy starts(&run, &Run::started);
    QSignalSpy ticks(&run, &Run::ticked);
    run.start();
    for (int n = 0; n < 7; ++n)
        run.tick();
    run.stop(Ending::Stopped);
    // start() itself puts the count and the time back, before any tick; the first tick after it
    // has step 0 again.
    run.start();
    QCOMPARE(starts.count(), 2);
    QVERIFY(run.isRunning());
    QCOMPARE(run.ticksShown(), 0);
    COMPARE_EXACT(run.time(), model::startTime);
    run.tick();
    const auto first = ticks.last().at(0).value<run::Tick>();
    QCOMPARE(first.step, 0);
    COMPARE_EXACT(first.time, model::startTime);
}

QTEST_APPLESS_MAIN(tst_Run)
#include "tst_run.moc"
