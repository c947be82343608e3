/*
 * Moves the application's scroll bars as a user would and checks the readout labels and the places
 * of the two balls. Each test, and each row of a table, gets a newly built application from init
 * and loses it in cleanup, so nothing carries over between them. Most tests note the ball places
 * or a Shown snapshot, act on a slider, and compare. Where a ball should stand is worked out from
 * the slider position by model::sliderAngle and checked by the fixture, while the comparison with
 * a running simulation is exact.
 */
#include "exact_compare.h"
#include "model/projection.h"
#include "scroll_bar_gestures.h"
#include "simulation_fixture.h"

#include <QTest>

using model::Body;

// The sliders and their readouts, and the angle sliders moving their balls.
class tst_ParameterPanel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and before each row of a table. When the check
    // in it fails, the test itself is not run.
    void init();
    void cleanup();
    void readouts_data();
    void readouts();
    void angleSliderMovesOnlyItsOwnBall_data();
    void angleSliderMovesOnlyItsOwnBall();
    void otherSlidersMoveNoBall();
    void fullTurnIsAlmostPositionZero();
    void draggingChangesNothingUntilRelease();
    void troughClickTurnsTheBallByFiveDegrees();
    void sliderPlacesTheBallWhereTheFirstTickDoes();
    void angleSliderAfterARunMovesTheBallThere();

private:
    /// where the ball stands now, in twips
    QPointF placeOf(const char *ball) const;

    std::unique_ptr<SimulationFixture> m_app;
};

void tst_ParameterPanel::init()
{
    m_app = std::make_unique<SimulationFixture>();
    QVERIFY(m_app->shown());
}

// Runs after failed tests too. The default locale belongs to the whole process, so the one set by
// a readout row has to be undone here or it would affect the tests that follow.
void tst_ParameterPanel::cleanup()
{
    m_app.reset();
    QLocale::setDefault(QLocale::system());
}

// Reads the control's own left and top, so the result is in the same unit that the projection
// works in.
QPointF tst_ParameterPanel::placeOf(const char *ball) const
{
    const auto *box = m_app->child<controls::PictureBox>(ball);
    return {box->left(), box->top()};
}

// Positions are the bars' raw integers. The rows show three scales: angles and final time appear
// as they are, HScroll2 and HScroll5 divided by 10, HScroll3 and HScroll6 divided by 100. So 7 on
// HScroll3 reads 0.07, while 25 on HScroll5 reads 2.5.
void tst_ParameterPanel::readouts_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("readout");
    QTest::addColumn<QString>("expected");
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    const QLocale es(QLocale::Spanish, QLocale::Spain);
    QTest::newRow("en angle 360") << en << "HScroll1" << 360 << "Label8"
                                  << "360";
    QTest::newRow("en velocity 1") << en << "HScroll2" << 1 << "Label9"
                                   << "0.1";
    QTest::newRow("es velocity 1") << es << "HScroll2" << 1 << "Label9"
                                   << "0,1";
    QTest::newRow("en velocity 25") << en << "HScroll5" << 25 << "Label12"
                                    << "2.5";
    QTest::newRow("es velocity 25") << es << "HScroll5" << 25 << "Label12"
                                    << "2,5";
    QTest::newRow("en velocity 100") << en << "HScroll2" << 100 << "Label9"
                                     << "10";
    QTest::newRow("es velocity 100") << es << "HScroll5" << 100 << "Label12"
                                     << "10";
    QTest::newRow("en acceleration 7") << en << "HScroll3" << 7 << "Label10"
                                       << "0.07";
    QTest::newRow("es acceleration 7") << es << "HScroll6" << 7 << "Label13"
                                       << "0,07";
    QTest::newRow("en acceleration 10") << en << "HScroll6" << 10 << "Label13"
                                        << "0.1";
    QTest::newRow("en angle 2, 180") << en << "HScroll4" << 180 << "Label11"
                                     << "180";
    // Spanish grouping would give 1.000, which is also how an English reader writes one.
    QTest::newRow("es final time 1000, not grouped") << es << "HScroll7" << 1000 << "Label14"
                                                     << "1000";
}

void tst_ParameterPanel::readouts()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, slider);
    QFETCH(int, position);
    QFETCH(QString, readout);
    QFETCH(QString, expected);
    // The locale must be in place before the slider moves, since the readout is to be written
    // under it.
    QLocale::setDefault(locale);
    m_app->setSliderAfresh(qPrintable(slider), position);
    QCOMPARE(m_app->text(qPrintable(readout)), expected);
}

void tst_ParameterPanel::angleSliderMovesOnlyItsOwnBall_data()
{
    QTest::addColumn<int>("body");
    QTest::addColumn<int>("position");
    QTest::newRow("body 1 at 90, top of the track") << 1 << 90;
    QTest::newRow("body 1 at 271") << 1 << 271;
    QTest::newRow("body 2 at 180, leftmost") << 2 << 180;
    QTest::newRow("body 2 at 45") << 2 << 45;
}

// HScroll1 belongs to Pelota1 and HScroll4 to Pelota2. The other ball's place and the run's
// readouts are noted first, to show that the slider leaves them alone.
void tst_ParameterPanel::angleSliderMovesOnlyItsOwnBall()
{
    QFETCH(int, body);
    QFETCH(int, position);
    const char *own = body == 1 ? "Pelota1" : "Pelota2";
    const char *other = body == 1 ? "Pelota2" : "Pelota1";
    const QPointF otherBefore = placeOf(other);
    const Shown runBefore = Shown::of(*m_app);

    m_app->setSlider(body == 1 ? "HScroll1" : "HScroll4", position);
    m_app->verifyBallAt(own, Body(body), model::sliderAngle(position));
    QCOMPARE(placeOf(other), otherBefore);
    QCOMPARE(m_app->text("Label20"), runBefore.time);
    QCOMPARE(m_app->text("Label17"), runBefore.displacement1);
    // At 90 degrees the first ball touches the top edge, but the sine in floating point leaves a
    // tiny remainder, so the check allows for one. This holds for body 1 only; the second ball's
    // track lies lower, and a row for body 2 at 90 would fail.
    if (position == 90)
        QVERIFY(std::fabs(placeOf(own).y()) < 1e-6);
}

void tst_ParameterPanel::otherSlidersMoveNoBall()
{
    const Shown before = Shown::of(*m_app);
    // The two angle bars, HScroll1 and HScroll4, are left out because they do move a ball. End
    // takes each of the others to its maximum, and the snapshot is compared after all five have
    // changed.
    for (const char *name : {"HScroll2", "HScroll3", "HScroll5", "HScroll6", "HScroll7"}) {
        QScrollBar *bar = m_app->slider(name);
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_End);
    }
    QCOMPARE(Shown::of(*m_app), before);
}

// A full turn brings the ball back to its rest place only nearly, because the angle in radians is
// not an exact multiple of pi. The height must differ, yet by less than a hundredth of a twip.
void tst_ParameterPanel::fullTurnIsAlmostPositionZero()
{
    const QPointF rest = placeOf("Pelota1");
    QScrollBar *angle = m_app->slider("HScroll1");
    angle->setFocus();
    QTest::keyClick(angle, Qt::Key_End);
    QCOMPARE(m_app->text("Label8"), QStringLiteral("360"));
    const QPointF fullTurn = placeOf("Pelota1");
    QCOMPARE_NE(fullTurn.y(), rest.y());
    QVERIFY(std::fabs(fullTurn.y() - rest.y()) < 0.01);
    QVERIFY(std::fabs(fullTurn.x() - rest.x()) < 0.01);
}

void tst_ParameterPanel::draggingChangesNothingUntilRelease()
{
    QScrollBar *bar = m_app->slider("HScroll4");
    const QPointF before = placeOf("Pelota2");
    // Half the travel of the thumb takes it to about 180.
    const QRect groove = scrollBarPart(bar, QStyle::SC_ScrollBarGroove);
    // The thumb can travel the groove's width less its own, so half of that difference puts it
    // near the middle of the range.
    const QRect thumb = scrollBarPart(bar, QStyle::SC_ScrollBarSlider);
    const QPoint held = dragThumb(bar, (groove.width() - thumb.width()) / 2);
    // Shows that the drag took hold. The bar's sliderPosition follows the thumb while the readout
    // and the ball wait for the release; without this check, a drag that missed the thumb would
    // pass the next two comparisons.
    QVERIFY(bar->sliderPosition() > 100);
    QCOMPARE(m_app->text("Label11"), QStringLiteral("0"));
    QCOMPARE(placeOf("Pelota2"), before);

    releaseThumb(bar, held);
    // The position reached depends on the style's pixel sizes, so the expected text and angle come
    // from the bar itself instead of a fixed number.
    QCOMPARE(m_app->text("Label11"), QString::number(bar->value()));
    m_app->verifyBallAt("Pelota2", Body::Two, model::sliderAngle(bar->value()));
}

// One click in the trough beside the thumb moves the bar by its page step, here from 0 to 5.
void tst_ParameterPanel::troughClickTurnsTheBallByFiveDegrees()
{
    clickScrollBar(m_app->slider("HScroll1"), QStyle::SC_ScrollBarAddPage);
    QCOMPARE(m_app->text("Label8"), QStringLiteral("5"));
    m_app->verifyBallAt("Pelota1", Body::One, model::sliderAngle(5));
}

// Velocities and accelerations are set as well as the angles, so a first tick that had already
// advanced the motion would put the balls elsewhere. The comparison is exact, which means that the
// slider and the tick must arrive at the same numbers down to the last bit.
void tst_ParameterPanel::sliderPlacesTheBallWhereTheFirstTickDoes()
{
    m_app->setSlider("HScroll1", 123);
    m_app->setSlider("HScroll2", 77);
    m_app->setSlider("HScroll3", 9);
    m_app->setSlider("HScroll4", 359);
    m_app->setSlider("HScroll5", 3);
    m_app->setSlider("HScroll6", 1);
    // Taken before the start, while only the sliders have placed the balls.
    const Shown placed = Shown::of(*m_app);
    m_app->startWithTestClock();
    m_app->tick();
    const Shown first = Shown::of(*m_app);
    COMPARE_EXACT(first.left1, placed.left1);
    COMPARE_EXACT(first.top1, placed.top1);
    COMPARE_EXACT(first.left2, placed.left2);
    COMPARE_EXACT(first.top2, placed.top2);
}

// The run carries the ball away from its slider's angle. Moving the slider after the stop must
// place the ball by the slider alone, and the time reached by the run must stay on show.
void tst_ParameterPanel::angleSliderAfterARunMovesTheBallThere()
{
    m_app->setSlider("HScroll2", 100);
    m_app->setSlider("HScroll7", 5);
    m_app->startWithTestClock();
    m_app->tick(20);
    m_app->stop();
    const QString time = m_app->text("Label20");
    m_app->setSlider("HScroll1", 90);
    m_app->verifyBallAt("Pelota1", Body::One, model::sliderAngle(90));
    QCOMPARE(m_app->text("Label20"), time);
}

QTEST_MAIN(tst_ParameterPanel)
#include "tst_parameter_panel.moc"
