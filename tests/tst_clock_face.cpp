#include "model/clock_face.h"
#include "model/kinematics.h"

#include <QTest>

class tst_ClockFace : public QObject
{
    Q_OBJECT

private slots:
    void degreesWithinTheTurn_data();
    void degreesWithinTheTurn();
    void hourOnTheClock_data();
    void hourOnTheClock();
    void turnsSinceTheStart_data();
    void turnsSinceTheStart();
    void hourMarksBetweenTwoTicks_data();
    void hourMarksBetweenTwoTicks();
    void fastestRunPassesEachHourOnce();
};

void tst_ClockFace::degreesWithinTheTurn_data()
{
    QTest::addColumn<double>("D");
    QTest::addColumn<int>("degrees");
    QTest::newRow("start") << 0.0 << 0;
    QTest::newRow("a half rounds up") << 29.5 << 30;
    QTest::newRow("just below a half") << 29.49 << 29;
    QTest::newRow("a full turn is 0 again") << 360.0 << 0;
    QTest::newRow("just below a turn rounds to it") << 359.6 << 0;
    QTest::newRow("past two turns") << 765.2 << 45;
    QTest::newRow("largest displacement") << 360.0 + 999.9 * 10 + 999.9 * 999.9 / 20 << 229;
}

void tst_ClockFace::degreesWithinTheTurn()
{
    QFETCH(double, D);
    QFETCH(int, degrees);
    QCOMPARE(model::degreesWithinTurn(D), degrees);
}

void tst_ClockFace::hourOnTheClock_data()
{
    QTest::addColumn<int>("degrees");
    QTest::addColumn<int>("hour");
    QTest::addColumn<bool>("onTheHour");
    QTest::newRow("0 is at 3") << 0 << 3 << true;
    QTest::newRow("just past 0 is between 2 and 3") << 1 << 2 << false;
    QTest::newRow("30 is at 2") << 30 << 2 << true;
    QTest::newRow("80 is between 12 and 1") << 80 << 12 << false;
    QTest::newRow("90 is at 12") << 90 << 12 << true;
    QTest::newRow("100 is between 11 and 12") << 100 << 11 << false;
    QTest::newRow("180 is at 9") << 180 << 9 << true;
    QTest::newRow("270 is at 6") << 270 << 6 << true;
    QTest::newRow("330 is at 4") << 330 << 4 << true;
    QTest::newRow("359 is between 3 and 4") << 359 << 3 << false;
}

void tst_ClockFace::hourOnTheClock()
{
    QFETCH(int, degrees);
    QFETCH(int, hour);
    QFETCH(bool, onTheHour);
    QCOMPARE(model::clockHourBefore(degrees), hour);
    QCOMPARE(model::isOnTheHour(degrees), onTheHour);
}

void tst_ClockFace::turnsSinceTheStart_data()
{
    QTest::addColumn<double>("D0");
    QTest::addColumn<double>("D");
    QTest::addColumn<int>("turns");
    QTest::newRow("not yet one") << 0.0 << 359.9 << 0;
    QTest::newRow("exactly one") << 0.0 << 360.0 << 1;
    QTest::newRow("counted from where it started") << 350.0 << 720.0 << 1;
    QTest::newRow("a start of a full turn is no turn done") << 360.0 << 360.0 << 0;
}

void tst_ClockFace::turnsSinceTheStart()
{
    QFETCH(double, D0);
    QFETCH(double, D);
    QFETCH(int, turns);
    QCOMPARE(model::turnsCompleted(D0, D), turns);
}

void tst_ClockFace::hourMarksBetweenTwoTicks_data()
{
    QTest::addColumn<double>("D1");
    QTest::addColumn<double>("D2");
    QTest::addColumn<int>("marks");
    QTest::newRow("standing still") << 45.0 << 45.0 << 0;
    QTest::newRow("within one hour") << 31.0 << 59.0 << 0;
    QTest::newRow("reaching a mark counts") << 29.0 << 30.0 << 1;
    QTest::newRow("leaving a mark does not") << 30.0 << 31.0 << 0;
    QTest::newRow("across a turn") << 355.0 << 361.0 << 1;
    QTest::newRow("two marks at once") << 29.0 << 61.0 << 2;
}

void tst_ClockFace::hourMarksBetweenTwoTicks()
{
    QFETCH(double, D1);
    QFETCH(double, D2);
    QFETCH(int, marks);
    QCOMPARE(model::hourMarksPassed(D1, D2), marks);
}

// At every slider's maximum the body turns about three times a second, still less than an
// hour mark in a tick: a sound or a reader told of each mark is told of it once.
void tst_ClockFace::fastestRunPassesEachHourOnce()
{
    const int A = model::angleSlider.maximum;
    const int B = model::velocitySlider.maximum;
    const int C = model::accelerationSlider.maximum;
    double t = model::startTime;
    double before = model::displacementValue(A, B, C, t);
    int marks = 0;
    while (model::runContinues(t, model::largestFinalTime)) {
        const double now = model::displacementValue(A, B, C, t);
        const int passed = model::hourMarksPassed(before, now);
        QVERIFY2(passed <= 1, qPrintable(QString::number(t)));
        marks += passed;
        before = now;
        t = model::nextTime(t);
    }
    const double D0 = model::displacementValue(A, B, C, model::startTime);
    QCOMPARE(marks, model::hourMarksPassed(D0, before));
}

QTEST_APPLESS_MAIN(tst_ClockFace)
#include "tst_clock_face.moc"
