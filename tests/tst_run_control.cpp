/*
 * Works the simulation window through its own sliders, buttons and timer and checks what the
 * labels and balls show before, during and after a run. Tests of the clock itself start the real
 * timer and wait; tests that need an exact number of ticks use startWithTestClock() and send each
 * tick by hand. Shown::of() takes a snapshot of the readouts and ball places, so that "nothing
 * changed" is one comparison. Expected ball places come from the model and the window's current
 * reference length.
 */
#include "display/number_forms.h"
#include "exact_compare.h"
#include "model/kinematics.h"
#include "model/projection.h"
#include "simulation_fixture.h"

#include <QSignalSpy>
#include <QTest>

using model::Body;

// Runs of the simulation clock, driven through the real buttons and the real timer.
class tst_RunControl : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test function and each of its data
    // rows, so no slider value, focus or running clock carries over.
    void init();
    void cleanup();
    void loadedState();
    void runEndsByItself_data();
    void runEndsByItself();
    void controlsLockedDuringARun();
    void loweringTheFinalTimeEndsTheRunAtTheNextTick();
    void raisingTheFinalTimeLengthensTheRun();
    void stopFreezesEverything();
    void startAfterStopBeginsAgainAtZero();
    void returnDuringARunStopsIt();
    void closingDuringARunStopsTheTicks();
    void ticksFollowTheModel();
    void ticksUseTheCurrentReferenceLength();
    void focusGoesWhereTheNextActionIs();
    void endOfARunGivesTheFocusBackToStart();

private:
    /// runs with the real timer until the run ends by itself; what each tick showed
    QList<Shown> runToTheEnd();

    // Owns the windows under test; set in init() and destroyed in cleanup(), also when a test
    // fails halfway.
    std::unique_ptr<SimulationFixture> m_app;
};

void tst_RunControl::init()
{
    m_app = std::make_unique<SimulationFixture>();
    QVERIFY(m_app->shown());
}

void tst_RunControl::cleanup()
{
    m_app.reset();
}

QList<Shown> tst_RunControl::runToTheEnd()
{
    // Gets one entry for each timeout, the one that ends the run included.
    QList<Shown> ticks;
    // Connected after the window's own handler, so it sees what each tick left.
    const auto watcher = connect(m_app->timer(), &controls::IntervalTimer::timeout, this,
        [&] { ticks.append(Shown::of(*m_app)); });
    // The result of the wait is dropped on purpose: after ten seconds the function returns what it
    // has, and the caller checks running() itself.
    m_app->start();
    (void)QTest::qWaitFor([this] { return !m_app->running(); }, 10000);
    // The watcher writes to the local list by reference, so it must be gone before the list is; a
    // later timeout would otherwise write to a dead object.
    disconnect(watcher);
    return ticks;
}

void tst_RunControl::loadedState()
{
    // The rest places depend on the reference length, so they are worked out from the window's
    // present one, not from fixed numbers.
    const float H = m_app->referenceLength();
    const auto *ball1 = m_app->child<controls::PictureBox>("Pelota1");
    const auto *ball2 = m_app->child<controls::PictureBox>("Pelota2");
    COMPARE_EXACT(ball1->left(), model::restPlace(Body::One, H).left);
    COMPARE_EXACT(ball1->top(), model::restPlace(Body::One, H).top);
    COMPARE_EXACT(ball2->left(), model::restPlace(Body::Two, H).left);
    COMPARE_EXACT(ball2->top(), model::restPlace(Body::Two, H).top);
    QVERIFY(!m_app->child<QPushButton>("Command2")->isEnabled());
    for (const char *readout : {"Label8", "Label9", "Label10", "Label11", "Label12", "Label13",
             "Label14", "Label17", "Label18", "Label20"})
        QCOMPARE(m_app->text(readout), QStringLiteral("0"));
    QVERIFY(!m_app->timer()->isTicking());
}

void tst_RunControl::runEndsByItself_data()
{
    // "showing" counts the ticks that show something and "lastTime" is the whole-number readout of
    // the last of them: 0.9999999999999999 reads "1", and 1.9000000000000006 reads "2".
    QTest::addColumn<int>("finalTime");
    QTest::addColumn<int>("showing");
    QTest::addColumn<QString>("lastTime");
    QTest::newRow("final time 0") << 0 << 1 << "0";
    QTest::newRow("final time 1") << 1 << 11 << "1";
    QTest::newRow("final time 2") << 2 << 20 << "2";
}

void tst_RunControl::runEndsByItself()
{
    QFETCH(int, finalTime);
    QFETCH(int, showing);
    QFETCH(QString, lastTime);
    // HScroll1 to HScroll3 set body 1's angle, velocity and acceleration, HScroll4 to HScroll6 the
    // same for body 2, and HScroll7 the final time.
    m_app->setSlider("HScroll1", 30);
    m_app->setSlider("HScroll2", 20);
    m_app->setSlider("HScroll4", 200);
    m_app->setSlider("HScroll6", 4);
    m_app->setSlider("HScroll7", finalTime);

    const QList<Shown> ticks = runToTheEnd();
    QVERIFY(!m_app->running());
    // The last tick ends the run and shows nothing new.
    QCOMPARE(ticks.size(), showing + 1);
    // For a final time of 1 there are 12 entries: ticks[10] is the last to show anything, and
    // ticks[11], which ends the run, must equal it.
    QCOMPARE(ticks.last(), ticks[showing - 1]);
    QCOMPARE(ticks[showing - 1].time, lastTime);

    // The first tick is at t = 0, where velocity and acceleration add nothing, so the
    // displacements are the starting angles, 30 and 200.
    const Shown &first = ticks.first();
    QCOMPARE(first.time, QStringLiteral("0"));
    QCOMPARE(first.displacement1, QStringLiteral("30"));
    QCOMPARE(first.displacement2, QStringLiteral("200"));
    const float H = m_app->referenceLength();
    COMPARE_EXACT(first.left1, model::ballPlace(Body::One, model::sliderAngle(30), H).left);
    COMPARE_EXACT(first.top2, model::ballPlace(Body::Two, model::sliderAngle(200), H).top);

    QVERIFY(m_app->child<QPushButton>("Command1")->isEnabled());
    QVERIFY(!m_app->child<QPushButton>("Command2")->isEnabled());
    QVERIFY(m_app->slider("HScroll1")->isEnabled());
    QVERIFY(m_app->slider("HScroll6")->isEnabled());
    QVERIFY(!m_app->timer()->isEnabled());
    QCOMPARE(m_app->timer()->interval(), model::tickMilliseconds);
}

void tst_RunControl::controlsLockedDuringARun()
{
    m_app->setSlider("HScroll7", 50);
    m_app->start();
    QVERIFY(m_app->timer()->isEnabled());
    QCOMPARE(m_app->timer()->interval(), model::tickMilliseconds);
    // The six settings of the bodies are locked while a run goes on; the slider's name is given as
    // the message, to tell which one failed.
    for (const char *body :
        {"HScroll1", "HScroll2", "HScroll3", "HScroll4", "HScroll5", "HScroll6"})
        QVERIFY2(!m_app->slider(body)->isEnabled(), body);
    QVERIFY(!m_app->child<QPushButton>("Command1")->isEnabled());
    QVERIFY(m_app->child<QPushButton>("Command2")->isEnabled());
    QVERIFY(m_app->child<QPushButton>("Command3")->isEnabled());
    // The final time stays open to change, since a run reads it again at every tick.
    QVERIFY(m_app->slider("HScroll7")->isEnabled());
    // A click on a locked slider does nothing.
    QTest::mouseClick(m_app->slider("HScroll1"), Qt::LeftButton);
    QCOMPARE(m_app->slider("HScroll1")->value(), 0);
    QCOMPARE(m_app->text("Label8"), QStringLiteral("0"));
}

void tst_RunControl::loweringTheFinalTimeEndsTheRunAtTheNextTick()
{
    m_app->setSlider("HScroll1", 45);
    m_app->setSlider("HScroll2", 50);
    m_app->setSlider("HScroll7", 100);
    m_app->startWithTestClock();
    // The 15th tick is at about 1.4, which the readout shows as "1".
    m_app->tick(15);
    const Shown before = Shown::of(*m_app);
    QCOMPARE(before.time, QStringLiteral("1"));

    QScrollBar *finalTime = m_app->slider("HScroll7");
    finalTime->setFocus();
    // Home takes the slider to its minimum, 0. Its own label follows at once, but the run goes on
    // until the next tick compares the times.
    QTest::keyClick(finalTime, Qt::Key_Home);
    QCOMPARE(m_app->text("Label14"), QStringLiteral("0"));
    QVERIFY(m_app->running());
    m_app->tick();
    QVERIFY(!m_app->running());
    // The final time's label has changed since the snapshot, so this also relies on Shown leaving
    // that label out.
    QCOMPARE(Shown::of(*m_app), before);
}

void tst_RunControl::raisingTheFinalTimeLengthensTheRun()
{
    m_app->startWithTestClock();
    m_app->tick(); // t = 0, final time 0
    QScrollBar *finalTime = m_app->slider("HScroll7");
    finalTime->setFocus();
    // Raises the final time from 0 to 1 after the only tick that 0 allows. Without it the next
    // tick would end the run.
    QTest::keyClick(finalTime, Qt::Key_Right);
    // With the one before, 11 ticks are shown, the last at 0.9999999999999999, which reads "1".
    // The 12th is above 1 and ends the run.
    m_app->tick(10);
    QVERIFY(m_app->running());
    QCOMPARE(m_app->text("Label20"), QStringLiteral("1"));
    m_app->tick();
    QVERIFY(!m_app->running());
}

void tst_RunControl::stopFreezesEverything()
{
    m_app->setSlider("HScroll2", 100);
    m_app->setSlider("HScroll5", 60);
    m_app->setSlider("HScroll7", 100);
    m_app->start();
    QSignalSpy ticks(m_app->timer(), &controls::IntervalTimer::timeout);
    // At least five, not exactly five: the real timer may fire more than once between two looks at
    // the count.
    QTRY_VERIFY(ticks.count() >= 5);
    m_app->stop();
    const Shown stopped = Shown::of(*m_app);
    QVERIFY(!m_app->timer()->isTicking());
    // Gives a timeout already waiting in the event queue its chance to arrive; it must not move
    // anything after the stop.
    QCoreApplication::processEvents();
    QCOMPARE(Shown::of(*m_app), stopped);
    QVERIFY(m_app->child<QPushButton>("Command1")->isEnabled());
    QVERIFY(!m_app->child<QPushButton>("Command2")->isEnabled());
    QVERIFY(m_app->slider("HScroll1")->isEnabled());
}

void tst_RunControl::startAfterStopBeginsAgainAtZero()
{
    m_app->setSlider("HScroll1", 10);
    m_app->setSlider("HScroll2", 100);
    m_app->setSlider("HScroll7", 100);
    m_app->startWithTestClock();
    // The 31st tick is at about 3. A velocity slider of 100 means 10 degrees per unit of time, so
    // body 1 stands at 10 + 10 * 3 = 40.
    m_app->tick(31);
    m_app->stop();
    const Shown stopped = Shown::of(*m_app);
    QCOMPARE(stopped.time, QStringLiteral("3"));
    QCOMPARE(stopped.displacement1, QStringLiteral("40"));

    m_app->startWithTestClock();
    // Starting clears the two displacement readouts at once, but the time readout and the balls
    // stay where the stop left them until the first tick.
    QCOMPARE(m_app->text("Label17"), QStringLiteral("0"));
    QCOMPARE(m_app->text("Label18"), QStringLiteral("0"));
    QCOMPARE(m_app->text("Label20"), stopped.time);
    const Shown restarted = Shown::of(*m_app);
    COMPARE_EXACT(restarted.left1, stopped.left1);
    COMPARE_EXACT(restarted.top1, stopped.top1);

    // The first tick is at t = 0 and brings all of it back to the start: time 0, and body 1 at its
    // slider's angle of 10.
    m_app->tick();
    QCOMPARE(m_app->text("Label20"), QStringLiteral("0"));
    QCOMPARE(m_app->text("Label17"), QStringLiteral("10"));
    m_app->verifyBallAt("Pelota1", Body::One, model::sliderAngle(10));
}

void tst_RunControl::returnDuringARunStopsIt()
{
    m_app->setSlider("HScroll2", 30);
    m_app->setSlider("HScroll7", 100);
    m_app->start();
    QSignalSpy ticks(m_app->timer(), &controls::IntervalTimer::timeout);
    QTRY_VERIFY(ticks.count() >= 3);
    m_app->back();
    // Taken after leaving, so the comparison at the end shows that coming back neither resumes the
    // run nor resets what it left.
    const Shown left = Shown::of(*m_app);
    QVERIFY(m_app->title->isVisible());
    QVERIFY(!m_app->form->isVisible());
    QVERIFY(!m_app->timer()->isTicking());

    m_app->forward();
    QVERIFY(m_app->form->isVisible());
    QVERIFY(!m_app->running());
    QVERIFY(!m_app->timer()->isTicking());
    QVERIFY(!m_app->child<QPushButton>("Command2")->isEnabled());
    QVERIFY(m_app->slider("HScroll1")->isEnabled());
    QCOMPARE(Shown::of(*m_app), left);
}

void tst_RunControl::closingDuringARunStopsTheTicks()
{
    m_app->setSlider("HScroll7", 100);
    m_app->start();
    QSignalSpy ticks(m_app->timer(), &controls::IntervalTimer::timeout);
    QTRY_VERIFY(ticks.count() >= 2);
    m_app->form->close();
    // Closing has to stop the timer itself, as no later action in the hidden window would do so.
    QVERIFY(!m_app->timer()->isTicking());
    QVERIFY(!m_app->form->isVisible());
}

void tst_RunControl::ticksFollowTheModel()
{
    const int A1 = 30, B1 = 20, C1 = 4, A2 = 300, B2 = 100, C2 = 10;
    m_app->setSlider("HScroll1", A1);
    m_app->setSlider("HScroll2", B1);
    m_app->setSlider("HScroll3", C1);
    m_app->setSlider("HScroll4", A2);
    m_app->setSlider("HScroll5", B2);
    m_app->setSlider("HScroll6", C2);
    m_app->setSlider("HScroll7", 20);
    m_app->startWithTestClock();
    double t = model::startTime;
    // t is the time of the tick sent in that turn. It moves on in the loop header, so the turns
    // skipped by continue advance it too; otherwise it would fall behind the window's clock.
    for (int n = 1; n <= 101; ++n, t = model::nextTime(t)) {
        m_app->tick();
        // Lets through n = 1, 21, 41, 61, 81 and 101, that is, times close to 0, 2, 4, 6, 8 and
        // 10.
        if (n % 20 != 1)
            continue;
        m_app->verifyBallAt("Pelota1", Body::One, model::bodyAngle(A1, B1, C1, t));
        m_app->verifyBallAt("Pelota2", Body::Two, model::bodyAngle(A2, B2, C2, t));
        QCOMPARE(m_app->text("Label20"), display::groupedWholeForm(t));
        QCOMPARE(m_app->text("Label17"),
            display::groupedWholeForm(model::displacementValue(A1, B1, C1, t)));
        QCOMPARE(m_app->text("Label18"),
            display::groupedWholeForm(model::displacementValue(A2, B2, C2, t)));
    }
    // The 101st tick: t just under 10, body 1 just under 52 degrees.
    QCOMPARE(m_app->text("Label20"), QStringLiteral("10"));
    // At t = 10: 30 + 2 * 10 + 0.04 * 10 * 10 / 2 = 52.
    QCOMPARE(m_app->text("Label17"), QStringLiteral("52"));
}

void tst_RunControl::ticksUseTheCurrentReferenceLength()
{
    m_app->setSlider("HScroll7", 10);
    m_app->startWithTestClock();
    // The title window is made taller after the run has started, so the tick must read the length
    // again and not use the one from the start.
    m_app->title->resize(m_app->title->width(), m_app->title->height() + 40);
    // 40 pixels at 15 units each add 600.
    QCOMPARE(m_app->referenceLength(), 8505.0f + 600);
    m_app->tick();
    m_app->verifyBallAt("Pelota1", Body::One, model::sliderAngle(0));
    m_app->verifyBallAt("Pelota2", Body::Two, model::sliderAngle(0));
}

// Start and Stop each disable the focused button. The focus then goes to the other one, so
// Space, Space, Space starts, stops and starts again, and never reaches "Regresar".
void tst_RunControl::focusGoesWhereTheNextActionIs()
{
    // Long enough that the real timer cannot end the run by itself while the keys are being sent.
    m_app->setSlider("HScroll7", 100);
    QPushButton *start = m_app->child<QPushButton>("Command1");
    QPushButton *stop = m_app->child<QPushButton>("Command2");
    start->setFocus();
    QTest::keyClick(start, Qt::Key_Space);
    QVERIFY(m_app->running());
    QCOMPARE(m_app->form->focusWidget(), stop);
    // The key goes to whatever has the focus, as on a real keyboard, so a wrong focus would press
    // the wrong button.
    QTest::keyClick(m_app->form->focusWidget(), Qt::Key_Space);
    QVERIFY(!m_app->running());
    QCOMPARE(m_app->form->focusWidget(), start);
    QTest::keyClick(m_app->form->focusWidget(), Qt::Key_Space);
    QVERIFY(m_app->running());
    QVERIFY(m_app->form->isVisible());
    QVERIFY(!m_app->title->isVisible());
    // By the mouse alike: a click on Stop leaves the focus on Start.
    QTest::mouseClick(stop, Qt::LeftButton);
    QCOMPARE(m_app->form->focusWidget(), start);
}

void tst_RunControl::endOfARunGivesTheFocusBackToStart()
{
    QPushButton *start = m_app->child<QPushButton>("Command1");
    start->setFocus();
    QTest::keyClick(start, Qt::Key_Space);
    // The space bar started the real timer; switched off here, it cannot add ticks to the two sent
    // below.
    m_app->timer()->setEnabled(false);
    QCOMPARE(m_app->form->focusWidget(), m_app->child<QPushButton>("Command2"));
    m_app->tick(); // t = 0, final time 0
    m_app->tick(); // ends the run
    QVERIFY(!m_app->running());
    QCOMPARE(m_app->form->focusWidget(), start);

    // A run that ends with the focus elsewhere leaves it there.
    QScrollBar *finalTime = m_app->slider("HScroll7");
    m_app->startWithTestClock();
    // Moved after the start, so the focus is no longer on Stop when the run ends, and there is
    // nothing to hand back.
    finalTime->setFocus();
    m_app->tick();
    m_app->tick();
    QVERIFY(!m_app->running());
    QCOMPARE(m_app->form->focusWidget(), finalTime);
}

QTEST_MAIN(tst_RunControl)
#include "tst_run_control.moc"
