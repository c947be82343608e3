#include "model/clock_face.h"
#include "model/kinematics.h"
#include "simulation_fixture.h"
#include "simulation_window/ball_place_text.h"
#include "window_activation.h"

#include <QAccessible>
#include <QSignalSpy>

namespace {

/// what a reader is given as the ball's description now
QString describedAs(QWidget *ball)
{
    return QAccessible::queryAccessibleInterface(ball)->text(QAccessible::Description);
}

/// what a reader is told when it asks where a body of body 1's settings is at a tick's time,
/// from the model: its whole place, or how it turns where that is too fast for a place to be
/// true when heard
QString modelPlace(
    int A, int B, int C, double t, std::optional<ball_place::Motion> motion, bool tooFast)
{
    if (tooFast)
        return ball_place::turnRate(model::angularVelocity(B, C, t), motion);
    return ball_place::told({model::displacementValue(A, B, C, t), motion});
}

/// the window active, the sliders at the positions given (name, position) and the final time
/// at 100, and a run started whose ticks come from the test
void startActiveRun(
    const SimulationFixture &app, std::initializer_list<std::pair<const char *, int>> sliders)
{
    app.form->activateWindow();
    QVERIFY(shownAsTheOneWindow(app.form));
    for (const auto &[name, position] : sliders)
        app.setSlider(name, position);
    app.setSlider("HScroll7", 100);
    app.startWithTestClock();
}

} // namespace

// What a ball tells a screen reader of where it is, through its accessible interface and the
// descriptions it tells at once (the Orca lesson hears them on a real desktop).
class tst_BallVoice : public QObject
{
    Q_OBJECT

private slots:
    void placeIsTheModelsAtTheTickShown_data();
    void placeIsTheModelsAtTheTickShown();
    void spaceOrEnterTellsThePlace_data();
    void spaceOrEnterTellsThePlace();
    void onlyTheFocusedBallTellsByItself();
    void aPlaceToldIsNotFollowedAtOnce();
    void howItMovesIsToldOnceARun();
    void keysStillWorkAroundTheBalls();
};

void tst_BallVoice::placeIsTheModelsAtTheTickShown_data()
{
    QTest::addColumn<int>("A");
    QTest::addColumn<int>("B");
    QTest::addColumn<int>("C");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<bool>("tooFast");
    QTest::newRow("at rest at the start") << 0 << 0 << 0 << 0 << false;
    QTest::newRow("steady, into the second turn") << 350 << 8 << 0 << 150 << false;
    QTest::newRow("speeding up from a full turn") << 360 << 3 << 2 << 120 << false;
    QTest::newRow("still during a run") << 200 << 0 << 0 << 7 << false;
    // Ten degrees a time unit, a hundred a second: over an hour while a place is said.
    QTest::newRow("too fast for a place") << 0 << 100 << 0 << 35 << true;
    QTest::newRow("speeding up past a place") << 0 << 5 << 10 << 200 << true;
}

void tst_BallVoice::placeIsTheModelsAtTheTickShown()
{
    QFETCH(int, A);
    QFETCH(int, B);
    QFETCH(int, C);
    QFETCH(int, ticks);
    QFETCH(bool, tooFast);
    SimulationFixture app;
    QVERIFY(app.shown());
    app.setSlider("HScroll1", A);
    app.setSlider("HScroll2", B);
    app.setSlider("HScroll3", C);
    app.setSlider("HScroll7", 100);
    auto *ball = app.child<QWidget>("Pelota1");
    QCOMPARE(describedAs(ball), modelPlace(A, B, C, model::startTime, std::nullopt, false));
    if (ticks == 0)
        return;
    app.startWithTestClock();
    app.tick(ticks);
    double t = model::startTime;
    for (int n = 1; n < ticks; ++n)
        t = model::nextTime(t);
    const auto motion = C > 0 ? ball_place::Motion::SpeedingUp
        : B > 0               ? ball_place::Motion::Steady
                              : ball_place::Motion::Still;
    // Asked for, the place tells how the ball moves.
    QCOMPARE(describedAs(ball), modelPlace(A, B, C, t, motion, tooFast));
    // Stopped, the ball stays where the last tick put it, and says so without a motion.
    app.stop();
    QCOMPARE(describedAs(ball), modelPlace(A, B, C, t, std::nullopt, false));
}

void tst_BallVoice::spaceOrEnterTellsThePlace_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("the keypad's Enter") << int(Qt::Key_Enter);
}

void tst_BallVoice::spaceOrEnterTellsThePlace()
{
    QFETCH(int, key);
    SimulationFixture app;
    QVERIFY(app.shown());
    app.setSlider("HScroll2", 100);
    app.setSlider("HScroll7", 100);
    app.startWithTestClock();
    app.tick(20);
    auto *ball = app.child<controls::PictureBox>("Pelota2");
    ball->setFocus();
    QSignalSpy told(ball, &controls::PictureBox::descriptionTold);
    const Qt::KeyboardModifiers modifiers
        = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QTest::keyClick(ball, Qt::Key(key), modifiers);
    QCOMPARE(told.count(), 1);
    // The place a reader is given when it asks; how the ball moves was told as the focus came.
    const QString place = told.at(0).at(0).toString();
    QVERIFY2(describedAs(ball).startsWith(place + QStringLiteral(", ")), qPrintable(place));
    // Space on a ball is only that: the run goes on.
    QVERIFY(app.running());
}

// A ball that reaches a new hour tells it only when it has the focus in the active window.
void tst_BallVoice::onlyTheFocusedBallTellsByItself()
{
    SimulationFixture app;
    startActiveRun(app, {{"HScroll2", 100}, {"HScroll5", 100}});
    auto *ball1 = app.child<controls::PictureBox>("Pelota1");
    auto *ball2 = app.child<controls::PictureBox>("Pelota2");
    QSignalSpy told1(ball1, &controls::PictureBox::descriptionTold);
    QSignalSpy told2(ball2, &controls::PictureBox::descriptionTold);
    // Ten degrees a time unit, one a tick: an hour every 30 ticks, each ball.
    app.tick(100);
    QCOMPARE(told1.count(), 0);
    QCOMPARE(told2.count(), 0);
}

// The place a ball tells waits for the last one to have been said: ticks that reach hour after
// hour right after a place was told tell nothing more.
void tst_BallVoice::aPlaceToldIsNotFollowedAtOnce()
{
    SimulationFixture app;
    startActiveRun(app, {{"HScroll1", 360}, {"HScroll2", 100}, {"HScroll3", 10}});
    auto *ball = app.child<controls::PictureBox>("Pelota1");
    ball->setFocus();
    QSignalSpy told(ball, &controls::PictureBox::descriptionTold);
    QTest::keyClick(ball, Qt::Key_Space);
    app.tick(300);
    QCOMPARE(told.count(), 1);
}

// How the ball moves is told with the first place of a run, as the focus comes to it, and not
// with every place Space asks for; a new run tells it again.
void tst_BallVoice::howItMovesIsToldOnceARun()
{
    SimulationFixture app;
    startActiveRun(app, {{"HScroll2", 5}});
    app.tick(10);
    auto *ball = app.child<controls::PictureBox>("Pelota1");
    QSignalSpy told(ball, &controls::PictureBox::descriptionTold);
    const auto spaceTells = [&] {
        QTest::keyClick(ball, Qt::Key_Space);
        return told.isEmpty() ? QString() : told.takeLast().at(0).toString();
    };
    const QString moves = QStringLiteral("gira en sentido antihorario a velocidad constante");
    ball->setFocus();
    QVERIFY(describedAs(ball).endsWith(moves));
    for (int n = 0; n < 2; ++n) {
        const QString place = spaceTells();
        QVERIFY2(!place.isEmpty() && !place.contains(moves), qPrintable(place));
    }
    app.stop();
    QVERIFY(!describedAs(ball).contains(moves));
    app.startWithTestClock();
    app.tick(10);
    // The focus comes back to the ball in the new run: its first place tells it again.
    ball->setFocus();
    QVERIFY(describedAs(ball).endsWith(moves));
    QVERIFY(!spaceTells().contains(moves));
}

// Tab and Shift+Tab leave a ball as from any control, and Space on Stop still stops.
void tst_BallVoice::keysStillWorkAroundTheBalls()
{
    SimulationFixture app;
    startActiveRun(app, {});
    auto *ball = app.child<QWidget>("Pelota1");
    ball->setFocus();
    QTest::keyClick(ball, Qt::Key_Space);
    QTest::keyClick(ball, Qt::Key_Backtab, Qt::ShiftModifier);
    auto *regresar = app.child<QWidget>("Command3");
    QCOMPARE(QApplication::focusWidget(), regresar);
    QTest::keyClick(regresar, Qt::Key_Backtab, Qt::ShiftModifier);
    auto *stop = app.child<QWidget>("Command2");
    QCOMPARE(QApplication::focusWidget(), stop);
    QTest::keyClick(stop, Qt::Key_Space);
    QVERIFY(!app.running());
}

QTEST_MAIN(tst_BallVoice)
#include "tst_ball_voice.moc"
