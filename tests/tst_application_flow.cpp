#include "title_window/application_flow.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

// The program's flow between its windows, started as main() starts it.
class tst_ApplicationFlow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensOnTheSimulationWindow();
    void returnAndContinue();
    void manySwitchesAccumulateNothing();
    void windowComesBackWhereItWasLeft();
    void programEnds_data();
    void programEnds();
    void closingTheSimulationWindowStopsItsTimer();
    void titleWindowResizeChangesTheReferenceLength();

private:
    void switchToTitle();
    void switchToSimulation();
    /// runs the event loop as main() does, with `action` taken from inside it
    int runUntilEnd(const std::function<void()> &action);

    ApplicationFlow *m_flow = nullptr;
    Form2 *m_form2 = nullptr;
};

void tst_ApplicationFlow::init()
{
    m_flow = new ApplicationFlow;
    m_flow->start();
    m_form2 = m_flow->simulationWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form2));
}

void tst_ApplicationFlow::cleanup()
{
    delete m_flow;
    m_flow = nullptr;
}

void tst_ApplicationFlow::switchToTitle()
{
    QTest::mouseClick(m_form2->Command3, Qt::LeftButton);
}

void tst_ApplicationFlow::switchToSimulation()
{
    QTest::mouseClick(m_flow->titleWindow()->Command2, Qt::LeftButton);
}

int tst_ApplicationFlow::runUntilEnd(const std::function<void()> &action)
{
    QTimer::singleShot(0, action);
    // A safety net: a flow that never ends fails the test instead of hanging it.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    return QCoreApplication::exec();
}

void tst_ApplicationFlow::opensOnTheSimulationWindow()
{
    QVERIFY(m_form2->isVisible());
    Form1 *form1 = m_flow->titleWindow();
    QVERIFY(form1);
    QVERIFY(!form1->isVisible());
    QCOMPARE(QApplication::activeWindow(), m_form2);
    QCOMPARE(QApplication::focusWidget(), m_form2->HScroll1);
}

void tst_ApplicationFlow::returnAndContinue()
{
    Form1 *form1 = m_flow->titleWindow();
    m_form2->HScroll7->setFocus();
    QTest::keyClick(m_form2->HScroll7, Qt::Key_PageDown);
    const int finalTime = m_form2->HScroll7->value();
    const QString readout = m_form2->Label14->text();

    switchToTitle();
    QVERIFY(!m_form2->isVisible());
    QVERIFY(form1->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(form1));
    QCOMPARE(QApplication::focusWidget(), form1->Command1);

    switchToSimulation();
    QVERIFY(!form1->isVisible());
    QVERIFY(m_form2->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(m_form2));
    QCOMPARE(m_form2->HScroll7->value(), finalTime);
    QCOMPARE(m_form2->Label14->text(), readout);
    QVERIFY(m_form2->Command1->isEnabled());
    QVERIFY(!m_form2->Command2->isEnabled());
    QCOMPARE(m_flow->titleWindow(), form1);
}

void tst_ApplicationFlow::manySwitchesAccumulateNothing()
{
    Form1 *form1 = m_flow->titleWindow();
    const int windows = QApplication::topLevelWidgets().size();
    for (int round = 0; round < 2000; ++round) {
        switchToTitle();
        switchToSimulation();
        QVERIFY(m_form2->isVisible() != form1->isVisible());
    }
    QVERIFY(m_form2->isVisible());
    QCOMPARE(QApplication::topLevelWidgets().size(), windows);
    QCOMPARE(m_flow->titleWindow(), form1);
}

void tst_ApplicationFlow::windowComesBackWhereItWasLeft()
{
    Form1 *form1 = m_flow->titleWindow();
    switchToTitle();
    QVERIFY(QTest::qWaitForWindowExposed(form1));
    form1->move(form1->pos() + QPoint(40, 30));
    const QPoint titlePlace = form1->pos();
    const QPoint simulationPlace = m_form2->pos();
    switchToSimulation();
    QCOMPARE(m_form2->pos(), simulationPlace);
    switchToTitle();
    QCOMPARE(form1->pos(), titlePlace);
}

void tst_ApplicationFlow::programEnds_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("Salir clicked") << 0;
    QTest::newRow("Salir by Enter, focused as the title window opens") << 1;
    QTest::newRow("Salir by Space") << 2;
    QTest::newRow("title window closed") << 3;
    QTest::newRow("simulation window closed") << 4;
}

void tst_ApplicationFlow::programEnds()
{
    QFETCH(int, way);
    QSignalSpy ended(m_flow, &ApplicationFlow::ended);
    const int status = runUntilEnd([this, way] {
        Form1 *form1 = m_flow->titleWindow();
        if (way == 4) {
            m_form2->close();
            return;
        }
        switchToTitle();
        switch (way) {
        case 0:
            QTest::mouseClick(form1->Command1, Qt::LeftButton);
            break;
        case 1:
        case 2:
            QVERIFY(QTest::qWaitForWindowActive(form1));
            QCOMPARE(QApplication::focusWidget(), form1->Command1);
            QTest::keyClick(form1->Command1, way == 1 ? Qt::Key_Return : Qt::Key_Space);
            break;
        case 3:
            form1->close();
            break;
        }
    });
    QCOMPARE(status, 0);
    QCOMPARE(ended.count(), 1);
    QVERIFY(!m_form2->isVisible());
    QVERIFY(!m_flow->titleWindow()->isVisible());
}

void tst_ApplicationFlow::closingTheSimulationWindowStopsItsTimer()
{
    platform::IntervalTimer *timer = m_form2->Timer1;
    timer->setInterval(10);
    QSignalSpy ticks(timer, &platform::IntervalTimer::timeout);
    QVERIFY(ticks.wait(1000));
    QCOMPARE(runUntilEnd([this] { m_form2->close(); }), 0);
    ticks.clear();
    QTest::qWait(50);
    QCOMPARE(ticks.count(), 0);
    QVERIFY(!timer->isEnabled());
}

void tst_ApplicationFlow::titleWindowResizeChangesTheReferenceLength()
{
    Form1 *form1 = m_flow->titleWindow();
    const float before = form1->outerHeightTwips();
    form1->resize(form1->width(), form1->height() + 20);
    QCOMPARE(form1->outerHeightTwips(), before + 300);
}

QTEST_MAIN(tst_ApplicationFlow)
#include "tst_application_flow.moc"
