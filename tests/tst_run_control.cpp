#include "display/number_forms.h"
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

private:
    /// runs with the real timer until the run ends by itself; what each tick showed
    QList<Shown> runToTheEnd();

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
    QList<Shown> ticks;
    Form2 *form = m_app->form;
    // Connected after the window's own handler, so it sees what each tick left.
    const auto watcher = connect(form->Timer1, &platform::IntervalTimer::timeout, this,
        [&] { ticks.append(Shown::of(form)); });
    m_app->start();
    (void)QTest::qWaitFor([this] { return !m_app->running(); }, 10000);
    disconnect(watcher);
    return ticks;
}

void tst_RunControl::loadedState()
{
    Form2 *form = m_app->form;
    const float H = m_app->H();
    const model::BallPlace rest1 = model::restPlace(Body::One, H);
    const model::BallPlace rest2 = model::restPlace(Body::Two, H);
    QVERIFY(form->Pelota1->left() == rest1.left && form->Pelota1->top() == rest1.top);
    QVERIFY(form->Pelota2->left() == rest2.left && form->Pelota2->top() == rest2.top);
    QVERIFY(!form->Command2->isEnabled());
    for (QLabel *readout : {form->Label8, form->Label9, form->Label10, form->Label11, form->Label12,
             form->Label13, form->Label14, form->Label17, form->Label18, form->Label20})
        QCOMPARE(readout->text(), QStringLiteral("0"));
    QSignalSpy ticks(form->Timer1, &platform::IntervalTimer::timeout);
    QTest::qWait(50);
    QCOMPARE(ticks.count(), 0);
}

void tst_RunControl::runEndsByItself_data()
{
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
    Form2 *form = m_app->form;
    SimulationFixture::setSlider(form->HScroll1, 30);
    SimulationFixture::setSlider(form->HScroll2, 20);
    SimulationFixture::setSlider(form->HScroll4, 200);
    SimulationFixture::setSlider(form->HScroll6, 4);
    SimulationFixture::setSlider(form->HScroll7, finalTime);

    const QList<Shown> ticks = runToTheEnd();
    QVERIFY(!m_app->running());
    // The last tick ends the run and shows nothing new.
    QCOMPARE(ticks.size(), showing + 1);
    QCOMPARE(ticks.last(), ticks[showing - 1]);
    QCOMPARE(ticks[showing - 1].time, lastTime);

    const Shown &first = ticks.first();
    QCOMPARE(first.time, QStringLiteral("0"));
    QCOMPARE(first.displacement1, QStringLiteral("30"));
    QCOMPARE(first.displacement2, QStringLiteral("200"));
    const float H = m_app->H();
    QVERIFY(first.left1 == model::ballLeft(model::sliderAngle(30), H));
    QVERIFY(first.top2 == model::ballTop(Body::Two, model::sliderAngle(200), H));

    QVERIFY(form->Command1->isEnabled());
    QVERIFY(!form->Command2->isEnabled());
    QVERIFY(form->HScroll1->isEnabled() && form->HScroll6->isEnabled());
    QVERIFY(!form->Timer1->isEnabled());
    QCOMPARE(form->Timer1->interval(), 10);
}

void tst_RunControl::controlsLockedDuringARun()
{
    Form2 *form = m_app->form;
    SimulationFixture::setSlider(form->HScroll7, 50);
    m_app->start();
    QVERIFY(form->Timer1->isEnabled());
    QCOMPARE(form->Timer1->interval(), 10);
    for (auto *body : {form->HScroll1, form->HScroll2, form->HScroll3, form->HScroll4,
             form->HScroll5, form->HScroll6})
        QVERIFY2(!body->isEnabled(), qPrintable(body->objectName()));
    QVERIFY(!form->Command1->isEnabled());
    QVERIFY(form->Command2->isEnabled());
    QVERIFY(form->Command3->isEnabled());
    QVERIFY(form->HScroll7->isEnabled());
    // A click on a locked slider does nothing.
    QTest::mouseClick(form->HScroll1, Qt::LeftButton);
    QCOMPARE(form->HScroll1->value(), 0);
    QCOMPARE(form->Label8->text(), QStringLiteral("0"));
}

void tst_RunControl::loweringTheFinalTimeEndsTheRunAtTheNextTick()
{
    Form2 *form = m_app->form;
    SimulationFixture::setSlider(form->HScroll1, 45);
    SimulationFixture::setSlider(form->HScroll2, 50);
    SimulationFixture::setSlider(form->HScroll7, 100);
    m_app->startWithTestClock();
    for (int n = 0; n < 15; ++n)
        m_app->tick();
    const Shown before = Shown::of(form);
    QCOMPARE(before.time, QStringLiteral("1"));

    form->HScroll7->setFocus();
    QTest::keyClick(form->HScroll7, Qt::Key_Home);
    QCOMPARE(form->Label14->text(), QStringLiteral("0"));
    QVERIFY(m_app->running());
    m_app->tick();
    QVERIFY(!m_app->running());
    QCOMPARE(Shown::of(form), before);
}

void tst_RunControl::raisingTheFinalTimeLengthensTheRun()
{
    Form2 *form = m_app->form;
    m_app->startWithTestClock();
    m_app->tick(); // t = 0, final time 0
    form->HScroll7->setFocus();
    QTest::keyClick(form->HScroll7, Qt::Key_Right);
    for (int n = 0; n < 10; ++n)
        m_app->tick();
    QVERIFY(m_app->running());
    QCOMPARE(form->Label20->text(), QStringLiteral("1"));
    m_app->tick();
    QVERIFY(!m_app->running());
}

void tst_RunControl::stopFreezesEverything()
{
    Form2 *form = m_app->form;
    SimulationFixture::setSlider(form->HScroll2, 100);
    SimulationFixture::setSlider(form->HScroll5, 60);
    SimulationFixture::setSlider(form->HScroll7, 100);
    m_app->start();
    QSignalSpy ticks(form->Timer1, &platform::IntervalTimer::timeout);
    QTRY_VERIFY(ticks.count() >= 5);
    m_app->stop();
    const Shown stopped = Shown::of(form);
    ticks.clear();
    QTest::qWait(60);
    QCOMPARE(ticks.count(), 0);
    QCOMPARE(Shown::of(form), stopped);
    QVERIFY(form->Command1->isEnabled());
    QVERIFY(!form->Command2->isEnabled());
    QVERIFY(form->HScroll1->isEnabled());
}

void tst_RunControl::startAfterStopBeginsAgainAtZero()
{
    Form2 *form = m_app->form;
    SimulationFixture::setSlider(form->HScroll1, 10);
    SimulationFixture::setSlider(form->HScroll2, 100);
    SimulationFixture::setSlider(form->HScroll7, 100);
    m_app->startWithTestClock();
    for (int n = 0; n < 31; ++n)
        m_app->tick();
    m_app->stop();
    const Shown stopped = Shown::of(form);
    QCOMPARE(stopped.time, QStringLiteral("3"));
    QCOMPARE(stopped.displacement1, QStringLiteral("40"));

    m_app->startWithTestClock();
    QCOMPARE(form->Label17->text(), QStringLiteral("0"));
    QCOMPARE(form->Label18->text(), QStringLiteral("0"));
    QCOMPARE(form->Label20->text(), stopped.time);
    QCOMPARE(form->Pelota1->left(), stopped.left1);
    QCOMPARE(form->Pelota1->top(), stopped.top1);

    m_app->tick();
    QCOMPARE(form->Label20->text(), QStringLiteral("0"));
    QCOMPARE(form->Label17->text(), QStringLiteral("10"));
    QVERIFY(form->Pelota1->left() == model::ballLeft(model::sliderAngle(10), m_app->H()));
}

void tst_RunControl::returnDuringARunStopsIt()
{
    Form2 *form = m_app->form;
    SimulationFixture::setSlider(form->HScroll2, 30);
    SimulationFixture::setSlider(form->HScroll7, 100);
    m_app->start();
    QSignalSpy ticks(form->Timer1, &platform::IntervalTimer::timeout);
    QTRY_VERIFY(ticks.count() >= 3);
    m_app->back();
    const Shown left = Shown::of(form);
    QVERIFY(m_app->title->isVisible());
    QVERIFY(!form->isVisible());
    ticks.clear();
    QTest::qWait(60);
    QCOMPARE(ticks.count(), 0);

    m_app->forward();
    QVERIFY(form->isVisible());
    QVERIFY(!m_app->running());
    QVERIFY(!form->Command2->isEnabled());
    QVERIFY(form->HScroll1->isEnabled());
    QCOMPARE(Shown::of(form), left);
    QTest::qWait(30);
    QCOMPARE(ticks.count(), 0);
}

void tst_RunControl::closingDuringARunStopsTheTicks()
{
    Form2 *form = m_app->form;
    SimulationFixture::setSlider(form->HScroll7, 100);
    m_app->start();
    QSignalSpy ticks(form->Timer1, &platform::IntervalTimer::timeout);
    QTRY_VERIFY(ticks.count() >= 2);
    form->close();
    ticks.clear();
    QTest::qWait(60);
    QCOMPARE(ticks.count(), 0);
    QVERIFY(!form->isVisible());
}

void tst_RunControl::ticksFollowTheModel()
{
    Form2 *form = m_app->form;
    const int A1 = 30, B1 = 20, C1 = 4, A2 = 300, B2 = 100, C2 = 10;
    SimulationFixture::setSlider(form->HScroll1, A1);
    SimulationFixture::setSlider(form->HScroll2, B1);
    SimulationFixture::setSlider(form->HScroll3, C1);
    SimulationFixture::setSlider(form->HScroll4, A2);
    SimulationFixture::setSlider(form->HScroll5, B2);
    SimulationFixture::setSlider(form->HScroll6, C2);
    SimulationFixture::setSlider(form->HScroll7, 20);
    m_app->startWithTestClock();
    const float H = m_app->H();
    double t = model::startTime;
    for (int n = 1; n <= 101; ++n, t = model::nextTime(t)) {
        m_app->tick();
        if (n % 20 != 1)
            continue;
        const double theta1 = model::bodyAngle(A1, B1, C1, t);
        const double theta2 = model::bodyAngle(A2, B2, C2, t);
        QVERIFY(form->Pelota1->left() == model::ballLeft(theta1, H));
        QVERIFY(form->Pelota1->top() == model::ballTop(Body::One, theta1, H));
        QVERIFY(form->Pelota2->left() == model::ballLeft(theta2, H));
        QVERIFY(form->Pelota2->top() == model::ballTop(Body::Two, theta2, H));
        QCOMPARE(form->Label20->text(), display::groupedWholeForm(t));
        QCOMPARE(form->Label17->text(),
            display::groupedWholeForm(model::displacementValue(A1, B1, C1, t)));
        QCOMPARE(form->Label18->text(),
            display::groupedWholeForm(model::displacementValue(A2, B2, C2, t)));
    }
    // The 101st tick: t just under 10, body 1 just under 52 degrees.
    QCOMPARE(form->Label20->text(), QStringLiteral("10"));
    QCOMPARE(form->Label17->text(), QStringLiteral("52"));
}

void tst_RunControl::ticksUseTheCurrentReferenceLength()
{
    Form2 *form = m_app->form;
    SimulationFixture::setSlider(form->HScroll7, 10);
    m_app->startWithTestClock();
    m_app->title->resize(m_app->title->width(), m_app->title->height() + 40);
    const float H = m_app->H();
    QCOMPARE(H, 8505.0f + 600);
    m_app->tick();
    QVERIFY(form->Pelota1->left() == model::restPlace(Body::One, H).left);
    QVERIFY(form->Pelota2->top() == model::restPlace(Body::Two, H).top);
}

QTEST_MAIN(tst_RunControl)
#include "tst_run_control.moc"
