#include "controls/readout.h"
#include "exact_compare.h"
#include "model/projection.h"
#include "simulation_fixture.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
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
    void resultsAreNotHeardAgainAfterTheFocusMoveThatEndsARun();
    void resultsOfARunLeftForTheTitleWindowAreHeardOnTheWayBack();
    void readerGetsANumberUngroupedAtOneLength_data();
    void readerGetsANumberUngroupedAtOneLength();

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
    if (slider == QLatin1String("HScroll4"))
        m_app->verifyBallAt("Pelota2", model::Body::Two, model::sliderAngle(position));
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

// A run stopped from the keyboard hands the focus back to Start. The results are told on the
// bus just before that move (a reader says them before Start's name), never as Start's
// description, which would have them heard a second time, after its name.
void tst_Accessibility::resultsAreNotHeardAgainAfterTheFocusMoveThatEndsARun()
{
    m_app->setSlider("HScroll2", 100);
    m_app->setSlider("HScroll7", 1000);
    auto *start = m_app->child<QPushButton>("Command1");
    start->setFocus();
    m_app->startWithTestClock();
    m_app->tick(700);
    m_app->stop();
    QCOMPARE(QApplication::focusWidget(), start);
    QCOMPARE(
        QAccessible::queryAccessibleInterface(start)->text(QAccessible::Description), QString());
}

// "Regresar" during a run ends it as the window makes way for the title window; the results
// wait, and are heard once the window is back, as the description of the control the focus
// comes back to, once: the description goes when the focus leaves, and another return tells
// nothing.
void tst_Accessibility::resultsOfARunLeftForTheTitleWindowAreHeardOnTheWayBack()
{
    m_app->setSlider("HScroll1", 360);
    m_app->setSlider("HScroll2", 100);
    m_app->setSlider("HScroll7", 1000);
    m_app->startWithTestClock();
    m_app->tick(700);
    auto *back = m_app->child<QPushButton>("Command3");
    back->setFocus();
    m_app->back();
    QVERIFY(QTest::qWaitForWindowActive(m_app->title));
    QAccessibleInterface *backForReader = QAccessible::queryAccessibleInterface(back);
    QCOMPARE(backForReader->text(QAccessible::Description), QString());
    m_app->forward();
    QVERIFY(QTest::qWaitForWindowActive(m_app->form));
    QCOMPARE(QApplication::focusWidget(), back);
    // Final 1 is over 1000, shown grouped (C.UTF-8: "1,059") and told ungrouped.
    const auto told = [&](const char *readout) {
        return m_app->text(readout).remove(QLocale().groupSeparator());
    };
    QVERIFY(m_app->text("Label17").contains(QLocale().groupSeparator()));
    QCOMPARE(backForReader->text(QAccessible::Description),
        QStringLiteral("Tiempo %1. Ángulo 1, %2 grados. Ángulo 2, %3 grados.")
            .arg(told("Label20"), told("Label17"), told("Label18")));
    m_app->child<QPushButton>("Command1")->setFocus();
    QCOMPARE(backForReader->text(QAccessible::Description), QString());
    back->setFocus();
    m_app->back();
    QVERIFY(QTest::qWaitForWindowActive(m_app->title));
    m_app->forward();
    QVERIFY(QTest::qWaitForWindowActive(m_app->form));
    QCOMPARE(backForReader->text(QAccessible::Description), QString());
}

void tst_Accessibility::readerGetsANumberUngroupedAtOneLength_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("read");
    // The tests run in C.UTF-8: a point for decimals, a comma for groups.
    QTest::newRow("zero") << "0"
                          << "0";
    QTest::newRow("a thousand and more") << "1,040"
                                         << "1040";
    QTest::newRow("two groups") << "60,360"
                                << "60360";
    QTest::newRow("a decimal") << "0.07"
                               << "0.07";
    QTest::newRow("negative") << "-1,005"
                              << "-1005";
}

// A readout's text, as a reader gets it: its number ungrouped, filled out with spaces to the
// same length whatever it shows, each character where the screen shows it.
void tst_Accessibility::readerGetsANumberUngroupedAtOneLength()
{
    QFETCH(QString, shown);
    QFETCH(QString, read);
    auto *readout = m_app->child<controls::Readout>("Label17");
    QAccessibleTextInterface *reader
        = QAccessible::queryAccessibleInterface(readout)->textInterface();
    QVERIFY(reader);
    const int length = reader->characterCount();
    readout->showValue(shown);
    QCOMPARE(reader->characterCount(), length);
    QCOMPARE(reader->text(0, -1), read.leftJustified(length));
    const int last = int(read.size()) - 1;
    const QRect lastOnScreen = reader->characterRect(last);
    QVERIFY(!lastOnScreen.isEmpty());
    const QFontMetrics metrics(readout->font());
    const QPoint rightOfText = readout->mapToGlobal(
        QPoint(readout->textRect().left() + metrics.horizontalAdvance(shown), 0));
    // Within a pixel of the shown text's end (advances are rounded one by one), not a grouping
    // character's width off it.
    QVERIFY2(qAbs(lastOnScreen.right() + 1 - rightOfText.x()) <= 1,
        qPrintable(QStringLiteral("the last digit ends at %1, the text at %2")
                       .arg(lastOnScreen.right() + 1)
                       .arg(rightOfText.x())));
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
