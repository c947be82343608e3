/*
 * Checks the model's arithmetic without any window: angles, displacement, angular velocity, the
 * running clock and the settings behind the sliders. Time is reached by repeated calls to nextTime
 * from startTime, never by multiplying, because the rounding error of the sum decides how many
 * ticks a run has. Computed doubles are therefore compared exactly, and a formula rearranged into
 * a mathematically equal one may fail.
 */
#include "exact_compare.h"
#include "model/kinematics.h"
#include "model/projection.h"

#include <QTest>

namespace {

/// time units; the time the nth tick of a run shows, the first being tick 1
double timeAtTick(int tick)
{
    // Tick 1 takes no step and gives startTime. Tick 4 takes three and gives 0.30000000000000004,
    // where a multiplication by hand might suggest 0.3.
    double t = model::startTime;
    for (int n = 1; n < tick; ++n)
        t = model::nextTime(t);
    return t;
}

} // namespace

class tst_Kinematics : public QObject
{
    Q_OBJECT

private slots:
    void angleAtStartIsTheSliderAngle_data();
    void angleAtStartIsTheSliderAngle();
    void stillBodiesStayAtZero();
    void displacementKeepsGrowingPastOneTurn_data();
    void displacementKeepsGrowingPastOneTurn();
    void timeIsAccumulated_data();
    void timeIsAccumulated();
    void ticksThatContinueARun_data();
    void ticksThatContinueARun();
    void angularVelocityGrowsWithTime_data();
    void angularVelocityGrowsWithTime();
    void settingsAreTheLessonsOwn_data();
    void settingsAreTheLessonsOwn();
};

void tst_Kinematics::angleAtStartIsTheSliderAngle_data()
{
    QTest::addColumn<int>("A");
    QTest::addColumn<int>("B");
    QTest::addColumn<int>("C");
    // At the start time the second and third columns must add nothing, so the other rows give them
    // values that would show if they did.
    QTest::newRow("all zero") << 0 << 0 << 0;
    QTest::newRow("quarter turn, moving") << 90 << 37 << 4;
    QTest::newRow("odd angle, full speed") << 223 << 100 << 10;
    QTest::newRow("full turn") << 360 << 100 << 10;
}

void tst_Kinematics::angleAtStartIsTheSliderAngle()
{
    QFETCH(int, A);
    QFETCH(int, B);
    QFETCH(int, C);
    COMPARE_EXACT(model::bodyAngle(A, B, C, model::startTime), model::sliderAngle(A));
    COMPARE_EXACT(model::displacementValue(A, B, C, model::startTime), double(A));
}

void tst_Kinematics::stillBodiesStayAtZero()
{
    double t = model::startTime;
    // 10000 ticks is the length of the longest run, for a final time of 1000. Zero must stay
    // exactly zero all the way.
    for (int tick = 0; tick < 10000; ++tick, t = model::nextTime(t)) {
        COMPARE_EXACT(model::bodyAngle(0, 0, 0, t), 0.0);
        COMPARE_EXACT(model::displacementValue(0, 0, 0, t), 0.0);
    }
}

void tst_Kinematics::displacementKeepsGrowingPastOneTurn_data()
{
    QTest::addColumn<int>("A");
    QTest::addColumn<int>("B");
    QTest::addColumn<int>("C");
    QTest::addColumn<int>("tick");
    QTest::addColumn<double>("expected");
    // Values from the same formula evaluated independently in double precision.
    QTest::newRow("30/20/4 at tick 101, just under 52")
        << 30 << 20 << 4 << 101 << 51.99999999999995;
    // The displacement isn't wrapped at 360. The figures fit A + (B / 10) t + (C / 100) t² / 2:
    // near t = 10 the row above gives 30 + 20 + 2 = 52, and here, near t = 999.9, the sum is 360 +
    // 9999 + 49990.0005.
    QTest::newRow("every slider at its maximum, last tick of a run")
        << 360 << 100 << 10 << 10000 << 60349.00050001747;
}

void tst_Kinematics::displacementKeepsGrowingPastOneTurn()
{
    QFETCH(int, A);
    QFETCH(int, B);
    QFETCH(int, C);
    QFETCH(int, tick);
    QFETCH(double, expected);
    const double t = timeAtTick(tick);
    COMPARE_EXACT(model::displacementValue(A, B, C, t), expected);
}

void tst_Kinematics::timeIsAccumulated_data()
{
    QTest::addColumn<int>("tick");
    QTest::addColumn<double>("expected");
    // The rows cover sums that fall just below, exactly on and just above the round figure.
    QTest::newRow("1st") << 1 << 0.0;
    QTest::newRow("4th") << 4 << 0.30000000000000004;
    QTest::newRow("6th, exactly a half") << 6 << 0.5;
    QTest::newRow("11th") << 11 << 0.9999999999999999;
    QTest::newRow("21st") << 21 << 2.0000000000000004;
    QTest::newRow("46th, exactly four and a half") << 46 << 4.5;
}

void tst_Kinematics::timeIsAccumulated()
{
    QFETCH(int, tick);
    QFETCH(double, expected);
    const double t = timeAtTick(tick);
    COMPARE_EXACT(t, expected);
}

void tst_Kinematics::ticksThatContinueARun_data()
{
    QTest::addColumn<int>("F");
    QTest::addColumn<int>("ticks");
    // The accumulated time lands just below or just above F, so a run is 10 F + 1 ticks for
    // some final times and 10 F for others; the rows sit on both sides of every boundary.
    const int onePlus[] = {0, 1, 5, 19, 76, 301};
    // For F = 1, tick 11 shows 0.9999999999999999, still within the run, so 11 ticks count. For F
    // = 2, tick 21 shows 2.0000000000000004, already past it, so 20 do. F = 0 gives one tick, so a
    // time equal to F continues the run.
    const int exact[] = {2, 4, 20, 75, 302, 1000};
    for (int F : onePlus)
        QTest::addRow("F = %d, 10 F + 1", F) << F << 10 * F + 1;
    for (int F : exact)
        QTest::addRow("F = %d, 10 F", F) << F << 10 * F;
}

void tst_Kinematics::ticksThatContinueARun()
{
    QFETCH(int, F);
    QFETCH(int, ticks);
    int counted = 0;
    // Stays at -1 if the loop never runs, which cannot round to a final time.
    double lastTime = -1;
    for (double t = model::startTime; model::runContinues(t, F); t = model::nextTime(t)) {
        ++counted;
        lastTime = t;
    }
    QCOMPARE(counted, ticks);
    // Whether the last tick falls just short of F or a whole step before it, as about 1.9 does for
    // F = 2, it must round to F.
    QCOMPARE(qRound(lastTime), F);
}

void tst_Kinematics::angularVelocityGrowsWithTime_data()
{
    QTest::addColumn<int>("B");
    QTest::addColumn<int>("C");
    QTest::addColumn<int>("tick");
    QTest::addColumn<double>("expected");
    // Values from the same formula evaluated independently in double precision.
    QTest::newRow("at the start, the initial velocity") << 25 << 4 << 1 << 2.5;
    QTest::newRow("accelerating from rest, 11th tick") << 0 << 10 << 11 << 0.09999999999999999;
    // Tick 47 is close to t = 4.6, and 37 / 10 + (3 / 100) × 4.6 = 3.838.
    QTest::newRow("both, 47th tick") << 37 << 3 << 47 << 3.838;
    QTest::newRow("every slider at its maximum, last tick of a run")
        << 100 << 10 << 10001 << 110.00000000001589;
}

void tst_Kinematics::angularVelocityGrowsWithTime()
{
    QFETCH(int, B);
    QFETCH(int, C);
    QFETCH(int, tick);
    QFETCH(double, expected);
    const double t = timeAtTick(tick);
    COMPARE_EXACT(model::angularVelocity(B, C, t), expected);
}

// The one place the settings are written out again, as the lessons and the teachers' guide
// give them: everything else reads them from model/settings.h, so a slip there shows here.
void tst_Kinematics::settingsAreTheLessonsOwn_data()
{
    QTest::addColumn<model::SliderRange>("range");
    QTest::addColumn<model::SliderRange>("expected");
    // The expected values stand in the order minimum, maximum, small change, large change,
    // divisor. In the velocity row a large change of 5 over a divisor of 10 is the 0.5 in its
    // name.
    QTest::newRow("angle: 0 to 360 degrees, steps 1 and 5")
        << model::angleSlider << model::SliderRange {0, 360, 1, 5, 1};
    QTest::newRow("velocity: 0 to 10 in tenths, steps 0.1 and 0.5")
        << model::velocitySlider << model::SliderRange {0, 100, 1, 5, 10};
    QTest::newRow("acceleration: 0 to 0.1 in hundredths, steps 0.01 and 0.02")
        << model::accelerationSlider << model::SliderRange {0, 10, 1, 2, 100};
    QTest::newRow("final time: 0 to 1000, steps 1 and 20")
        << model::finalTimeSlider << model::SliderRange {0, 1000, 1, 20, 1};
}

void tst_Kinematics::settingsAreTheLessonsOwn()
{
    QFETCH(model::SliderRange, range);
    QFETCH(model::SliderRange, expected);
    // Compared field by field, so a failure names the one that differs.
    QCOMPARE(range.minimum, expected.minimum);
    QCOMPARE(range.maximum, expected.maximum);
    QCOMPARE(range.smallChange, expected.smallChange);
    QCOMPARE(range.largeChange, expected.largeChange);
    QCOMPARE(range.divisor, expected.divisor);
    QCOMPARE(model::largestFinalTime, 1000);
    COMPARE_EXACT(model::timeStep, 0.1);
    QCOMPARE(model::tickMilliseconds, 10);
}

// Only arithmetic is tested, so no application object is created.
QTEST_APPLESS_MAIN(tst_Kinematics)
#include "tst_kinematics.moc"
