#include "controls/readout.h"
#include "exact_compare.h"
#include "model/projection.h"
#include "simulation_fixture.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QSignalSpy>
#include <QTest>

// What a value set by a screen reader does, checked where only the program itself can count
// the committed changes it makes. The test in tests/desktop/ checks what reaches a reader over
// the accessibility bus.
class tst_Accessibility : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void valueSetByAReaderIsOneCommittedChange_data();
    void valueSetByAReaderIsOneCommittedChange();
    void lockedSliderRefusesAValue();

private:
    std::unique_ptr<SimulationFixture> m_app;
};

void tst_Accessibility::init()
{
    m_app = std::make_unique<SimulationFixture>();
    QVERIFY(m_app->shown());
}

void tst_Accessibility::cleanup()
{
    m_app.reset();
}

void tst_Accessibility::valueSetByAReaderIsOneCommittedChange_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("reported");
    QTest::newRow("angle in degrees") << "HScroll1" << 45.0 << 45 << 45.0;
    QTest::newRow("angle, nearest degree") << "HScroll4" << 45.6 << 46 << 46.0;
    QTest::newRow("velocity in tenths") << "HScroll2" << 2.5 << 25 << 25 / 10.0;
    QTest::newRow("acceleration in hundredths") << "HScroll6" << 0.07 << 7 << 7 / 100.0;
    QTest::newRow("final time") << "HScroll7" << 1000.0 << 1000 << 1000.0;
    QTest::newRow("above the maximum") << "HScroll3" << 5.0 << 10 << 10 / 100.0;
    QTest::newRow("below the minimum") << "HScroll5" << -1.0 << 0 << 0.0;
}

void tst_Accessibility::valueSetByAReaderIsOneCommittedChange()
{
    QFETCH(QString, slider);
    QFETCH(double, value);
    QFETCH(int, position);
    QFETCH(double, reported);
    QScrollBar *bar = m_app->slider(qPrintable(slider));
    QAccessibleValueInterface *reader
        = QAccessible::queryAccessibleInterface(bar)->valueInterface();
    QVERIFY(reader);
    QSignalSpy changes(bar, &QScrollBar::valueChanged);
    reader->setCurrentValue(value);
    QCOMPARE(bar->value(), position);
    QCOMPARE(changes.count(), position == 0 ? 0 : 1);
    COMPARE_EXACT(reader->currentValue().toDouble(), reported);
    // The change is the Change of a key press: the angle sliders move their ball.
    if (slider == QLatin1String("HScroll4")) {
        const auto *ball = m_app->child<controls::PictureBox>("Pelota2");
        const model::BallPlace place = model::ballPlace(
            model::Body::Two, model::sliderAngle(position), m_app->referenceLength());
        COMPARE_EXACT(ball->left(), place.left);
        COMPARE_EXACT(ball->top(), place.top);
    }
}

void tst_Accessibility::lockedSliderRefusesAValue()
{
    m_app->setSlider("HScroll7", 50);
    m_app->startWithTestClock();
    QScrollBar *bar = m_app->slider("HScroll2");
    QSignalSpy changes(bar, &QScrollBar::valueChanged);
    QAccessible::queryAccessibleInterface(bar)->valueInterface()->setCurrentValue(4.0);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(m_app->text("Label9"), QStringLiteral("0"));
    // The final time stays free during a run, for a reader as for the keyboard.
    QAccessible::queryAccessibleInterface(m_app->slider("HScroll7"))
        ->valueInterface()
        ->setCurrentValue(60.0);
    QCOMPARE(m_app->slider("HScroll7")->value(), 60);
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
