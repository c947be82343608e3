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
    std::unique_ptr<SimulationFixture> m_app;
};

void tst_ParameterPanel::init()
{
    m_app = std::make_unique<SimulationFixture>();
    QVERIFY(m_app->shown());
}

void tst_ParameterPanel::cleanup()
{
    m_app.reset();
    QLocale::setDefault(QLocale::system());
}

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
    QLocale::setDefault(locale);
    auto *bar = m_app->form->findChild<QScrollBar *>(slider);
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_End);
    QTest::keyClick(bar, Qt::Key_Home);
    for (int i = 0; i < position; ++i)
        QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(m_app->form->findChild<QLabel *>(readout)->text(), expected);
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

void tst_ParameterPanel::angleSliderMovesOnlyItsOwnBall()
{
    QFETCH(int, body);
    QFETCH(int, position);
    Form2 *form = m_app->form;
    QScrollBar *bar = body == 1 ? form->HScroll1 : form->HScroll4;
    platform::PictureBox *own = body == 1 ? form->Pelota1 : form->Pelota2;
    platform::PictureBox *other = body == 1 ? form->Pelota2 : form->Pelota1;
    const QPointF otherBefore(other->left(), other->top());
    const Shown runBefore = Shown::of(form);

    SimulationFixture::setSlider(bar, position);
    const double theta = model::sliderAngle(position);
    const float H = m_app->H();
    QVERIFY(own->left() == model::ballLeft(theta, H));
    QVERIFY(own->top() == model::ballTop(Body(body), theta, H));
    QCOMPARE(QPointF(other->left(), other->top()), otherBefore);
    QCOMPARE(form->Label20->text(), runBefore.time);
    QCOMPARE(form->Label17->text(), runBefore.displacement1);
    if (position == 90)
        QVERIFY(std::fabs(own->top()) < 1e-6f);
}

void tst_ParameterPanel::otherSlidersMoveNoBall()
{
    Form2 *form = m_app->form;
    const Shown before = Shown::of(form);
    for (QScrollBar *bar :
        {form->HScroll2, form->HScroll3, form->HScroll5, form->HScroll6, form->HScroll7}) {
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_End);
    }
    QCOMPARE(Shown::of(form), before);
}

void tst_ParameterPanel::fullTurnIsAlmostPositionZero()
{
    Form2 *form = m_app->form;
    const float restTop = form->Pelota1->top();
    form->HScroll1->setFocus();
    QTest::keyClick(form->HScroll1, Qt::Key_End);
    QCOMPARE(form->Label8->text(), QStringLiteral("360"));
    QVERIFY(form->Pelota1->top() != restTop);
    QVERIFY(std::fabs(form->Pelota1->top() - restTop) < 0.01f);
    QVERIFY(
        std::fabs(form->Pelota1->left() - model::restPlace(Body::One, m_app->H()).left) < 0.01f);
}

void tst_ParameterPanel::draggingChangesNothingUntilRelease()
{
    Form2 *form = m_app->form;
    QScrollBar *bar = form->HScroll4;
    const QPointF before(form->Pelota2->left(), form->Pelota2->top());
    // Half the travel of the thumb takes it to about 180.
    const QRect groove = scrollBarPart(bar, QStyle::SC_ScrollBarGroove);
    const QRect thumb = scrollBarPart(bar, QStyle::SC_ScrollBarSlider);
    const QPoint held = dragThumb(bar, (groove.width() - thumb.width()) / 2);
    QVERIFY(bar->sliderPosition() > 100);
    QCOMPARE(form->Label11->text(), QStringLiteral("0"));
    QCOMPARE(QPointF(form->Pelota2->left(), form->Pelota2->top()), before);

    releaseThumb(bar, held);
    QCOMPARE(form->Label11->text(), QString::number(bar->value()));
    const double theta = model::sliderAngle(bar->value());
    QVERIFY(form->Pelota2->left() == model::ballLeft(theta, m_app->H()));
    QVERIFY(form->Pelota2->top() == model::ballTop(Body::Two, theta, m_app->H()));
}

void tst_ParameterPanel::troughClickTurnsTheBallByFiveDegrees()
{
    Form2 *form = m_app->form;
    clickScrollBar(form->HScroll1, QStyle::SC_ScrollBarAddPage);
    QCOMPARE(form->Label8->text(), QStringLiteral("5"));
    QVERIFY(form->Pelota1->top() == model::ballTop(Body::One, model::sliderAngle(5), m_app->H()));
}

void tst_ParameterPanel::sliderPlacesTheBallWhereTheFirstTickDoes()
{
    Form2 *form = m_app->form;
    SimulationFixture::setSlider(form->HScroll1, 123);
    SimulationFixture::setSlider(form->HScroll2, 77);
    SimulationFixture::setSlider(form->HScroll3, 9);
    SimulationFixture::setSlider(form->HScroll4, 359);
    SimulationFixture::setSlider(form->HScroll5, 3);
    SimulationFixture::setSlider(form->HScroll6, 1);
    const Shown placed = Shown::of(form);
    m_app->startWithTestClock();
    m_app->tick();
    const Shown first = Shown::of(form);
    QVERIFY(first.left1 == placed.left1 && first.top1 == placed.top1);
    QVERIFY(first.left2 == placed.left2 && first.top2 == placed.top2);
}

void tst_ParameterPanel::angleSliderAfterARunMovesTheBallThere()
{
    Form2 *form = m_app->form;
    SimulationFixture::setSlider(form->HScroll2, 100);
    SimulationFixture::setSlider(form->HScroll7, 5);
    m_app->startWithTestClock();
    for (int n = 0; n < 20; ++n)
        m_app->tick();
    m_app->stop();
    const QString time = form->Label20->text();
    SimulationFixture::setSlider(form->HScroll1, 90);
    QVERIFY(form->Pelota1->top() == model::ballTop(Body::One, model::sliderAngle(90), m_app->H()));
    QCOMPARE(form->Label20->text(), time);
}

QTEST_MAIN(tst_ParameterPanel)
#include "tst_parameter_panel.moc"
