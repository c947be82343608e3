#include "app/application_flow.h"
#include "child_control.h"
#include "companion_window.h"
#include "controls/interval_timer.h"
#include "controls/text_box.h"
#include "key_events.h"
#include "simulation_window/form2.h"
#include "title_window/form1.h"
#include "window_activation.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QTimer>

namespace {

// Every way the program can end.
enum class Way { SalirClicked, SalirByEnter, SalirBySpace, TitleWindowClosed, SimulationClosed };

} // namespace

Q_DECLARE_METATYPE(Way)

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
    void secondClickOfADoubleClickDoesNothing();
    void heldKeyDoesNothingAcrossASwitch_data();
    void heldKeyDoesNothingAcrossASwitch();
    void unmarkedRepeatsDoNothingAcrossASwitch_data();
    void unmarkedRepeatsDoNothingAcrossASwitch();
    void quickSecondKeyDoesNothing_data();
    void quickSecondKeyDoesNothing();
    void keyLetGoUnderAnotherNameIsNotHeldAcrossASwitch();
    void enterActsAtItsFirstPressAfterASwitch_data();
    void enterActsAtItsFirstPressAfterASwitch();
    void companionGoesAndComesBackWithTheSimulationWindow();
    void closedCompanionStaysClosed();
    void closingACompanionGivesTheKeyboardBack();
    void secondClickOnACompanionThatCameBackDoesNothing();
    void quickRightClickAfterASwitchTakesNoLaterClick_data();
    void quickRightClickAfterASwitchTakesNoLaterClick();

private:
    void switchToTitle();
    void switchToSimulation();
    QPushButton *regresarButton() const { return child<QPushButton>(m_form2, "Command3"); }
    QPushButton *salirButton() const { return child<QPushButton>(m_form1, "Command1"); }
    /// runs the event loop as main() does, with `action` taken from inside it
    int runUntilEnd(const std::function<void()> &action);

    /// a companion window added to the flow and shown beside the simulation window
    window::FormWindow *openCompanion();

    ApplicationFlow *m_flow = nullptr;
    Form2 *m_form2 = nullptr;
    Form1 *m_form1 = nullptr;
};

void tst_ApplicationFlow::init()
{
    m_flow = new ApplicationFlow;
    m_flow->start();
    m_form2 = m_flow->simulationWindow();
    m_form1 = m_flow->titleWindow();
    QVERIFY(shownAsTheOneWindow(m_form2));
}

void tst_ApplicationFlow::cleanup()
{
    delete m_flow;
    m_flow = nullptr;
}

void tst_ApplicationFlow::switchToTitle()
{
    QTest::mouseClick(regresarButton(), Qt::LeftButton);
}

void tst_ApplicationFlow::switchToSimulation()
{
    QTest::mouseClick(child<QPushButton>(m_form1, "Command2"), Qt::LeftButton);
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
    QVERIFY(m_form1);
    QVERIFY(!m_form1->isVisible());
    if (platformActivatesWindows())
        QCOMPARE(QApplication::activeWindow(), m_form2);
    QCOMPARE(m_form2->focusWidget(), child<QScrollBar>(m_form2, "HScroll1"));
}

void tst_ApplicationFlow::returnAndContinue()
{
    QScrollBar *finalTime = child<QScrollBar>(m_form2, "HScroll7");
    finalTime->setFocus();
    QTest::keyClick(finalTime, Qt::Key_PageDown);
    const int position = finalTime->value();
    const QString readout = child<controls::TextBox>(m_form2, "Label14")->text();

    switchToTitle();
    QVERIFY(!m_form2->isVisible());
    QVERIFY(m_form1->isVisible());
    QVERIFY(shownAsTheOneWindow(m_form1));
    QCOMPARE(m_form1->focusWidget(), salirButton());

    switchToSimulation();
    QVERIFY(!m_form1->isVisible());
    QVERIFY(m_form2->isVisible());
    QVERIFY(shownAsTheOneWindow(m_form2));
    QCOMPARE(finalTime->value(), position);
    QCOMPARE(child<controls::TextBox>(m_form2, "Label14")->text(), readout);
    QVERIFY(child<QPushButton>(m_form2, "Command1")->isEnabled());
    QVERIFY(!child<QPushButton>(m_form2, "Command2")->isEnabled());
    QCOMPARE(m_flow->titleWindow(), m_form1);
}

void tst_ApplicationFlow::manySwitchesAccumulateNothing()
{
    const int windows = QApplication::topLevelWidgets().size();
    for (int round = 0; round < 2000; ++round) {
        switchToTitle();
        switchToSimulation();
        QCOMPARE_NE(m_form2->isVisible(), m_form1->isVisible());
    }
    QVERIFY(m_form2->isVisible());
    QCOMPARE(QApplication::topLevelWidgets().size(), windows);
    QCOMPARE(m_flow->titleWindow(), m_form1);
}

void tst_ApplicationFlow::windowComesBackWhereItWasLeft()
{
    switchToTitle();
    QVERIFY(QTest::qWaitForWindowExposed(m_form1));
    m_form1->move(m_form1->pos() + QPoint(40, 30));
    const QPoint titlePlace = m_form1->pos();
    const QPoint simulationPlace = m_form2->pos();
    switchToSimulation();
    QCOMPARE(m_form2->pos(), simulationPlace);
    switchToTitle();
    QCOMPARE(m_form1->pos(), titlePlace);
}

void tst_ApplicationFlow::programEnds_data()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("Salir clicked") << Way::SalirClicked;
    QTest::newRow("Salir by Enter, focused as the title window opens") << Way::SalirByEnter;
    QTest::newRow("Salir by Space") << Way::SalirBySpace;
    QTest::newRow("title window closed") << Way::TitleWindowClosed;
    QTest::newRow("simulation window closed") << Way::SimulationClosed;
}

void tst_ApplicationFlow::programEnds()
{
    QFETCH(Way, way);
    QSignalSpy ended(m_flow, &ApplicationFlow::ended);
    const int status = runUntilEnd([this, way] {
        if (way == Way::SimulationClosed) {
            m_form2->close();
            return;
        }
        switchToTitle();
        QPushButton *salir = salirButton();
        switch (way) {
        case Way::SalirClicked:
            QTest::mouseClick(salir, Qt::LeftButton);
            break;
        case Way::SalirByEnter:
        case Way::SalirBySpace:
            QVERIFY(shownAsTheOneWindow(m_form1));
            QCOMPARE(m_form1->focusWidget(), salir);
            QTest::keyClick(salir, way == Way::SalirByEnter ? Qt::Key_Return : Qt::Key_Space);
            break;
        case Way::TitleWindowClosed:
            m_form1->close();
            break;
        case Way::SimulationClosed:
            break;
        }
    });
    QCOMPARE(status, 0);
    QCOMPARE(ended.count(), 1);
    QVERIFY(!m_form2->isVisible());
    QVERIFY(!m_form1->isVisible());
}

void tst_ApplicationFlow::closingTheSimulationWindowStopsItsTimer()
{
    auto *timer = child<controls::IntervalTimer>(m_form2, "Timer1");
    timer->setInterval(10);
    QSignalSpy ticks(timer, &controls::IntervalTimer::timeout);
    QVERIFY(ticks.wait(1000));
    QCOMPARE(runUntilEnd([this] { m_form2->close(); }), 0);
    QVERIFY(!timer->isEnabled());
    QVERIFY(!timer->isTicking());
}

namespace {

void sendMouse(
    QWidget *widget, QEvent::Type type, ulong timestamp, Qt::MouseButton button = Qt::LeftButton)
{
    const QPoint at = widget->rect().center();
    const Qt::MouseButtons held
        = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
    event.setTimestamp(timestamp);
    QApplication::sendEvent(widget, &event);
}

// How a busy program may receive a held key: each repeat a release and a press at one instant,
// neither marked as a repeat.
void sendUnmarkedRepeat(QWidget *widget, Qt::Key key, ulong time)
{
    sendKey(widget, QEvent::KeyRelease, key, false, time);
    sendKey(widget, QEvent::KeyPress, key, false, time);
}

} // namespace

// A student who double-clicks everything: the title window opens centred where the simulation
// window was, with "Salir" under the pointer, so the second click of a double-click on
// "Regresar" lands on "Salir". It does nothing; a click after the double-click interval ends the
// program as always.
void tst_ApplicationFlow::secondClickOfADoubleClickDoesNothing()
{
    QSignalSpy ended(m_flow, &ApplicationFlow::ended);
    QPushButton *regresar = regresarButton();
    QPushButton *salir = salirButton();
    const ulong interval = ulong(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    ulong t = ulong(QTest::lastMouseTimestamp) + 10 * interval;
    sendMouse(regresar, QEvent::MouseButtonPress, t);
    sendMouse(regresar, QEvent::MouseButtonRelease, t + 60);
    QVERIFY(m_form1->isVisible());
    // The second click as the window system delivers it: a press, a double-click, a release.
    sendMouse(salir, QEvent::MouseButtonPress, t + 150);
    sendMouse(salir, QEvent::MouseButtonDblClick, t + 150);
    sendMouse(salir, QEvent::MouseButtonRelease, t + 210);
    QCOMPARE(ended.count(), 0);
    QVERIFY(m_form1->isVisible());

    t += 60 + interval + 100;
    sendMouse(salir, QEvent::MouseButtonPress, t);
    sendMouse(salir, QEvent::MouseButtonRelease, t + 60);
    QCOMPARE(ended.count(), 1);
}

void tst_ApplicationFlow::heldKeyDoesNothingAcrossASwitch_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("repeatsFlagged");
    // Enter presses "Regresar" as it goes down; Space when it comes up.
    QTest::newRow("Enter held, its repeats marked as repeats") << Qt::Key_Return << true;
    QTest::newRow("Enter held, its repeats looking like new presses") << Qt::Key_Return << false;
    QTest::newRow("Space held") << Qt::Key_Space << true;
}

// A held key whose repeats come as a release and a press at one instant, unmarked: the first
// such release presses "Regresar" for Space, the press does for Enter; neither key then
// presses "Salir".
void tst_ApplicationFlow::unmarkedRepeatsDoNothingAcrossASwitch_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Enter") << Qt::Key_Return;
    QTest::newRow("Space") << Qt::Key_Space;
}

void tst_ApplicationFlow::unmarkedRepeatsDoNothingAcrossASwitch()
{
    QFETCH(Qt::Key, key);
    QSignalSpy ended(m_flow, &ApplicationFlow::ended);
    QPushButton *regresar = regresarButton();
    QPushButton *salir = salirButton();
    regresar->setFocus();
    ulong t = 5000000;
    sendKey(regresar, QEvent::KeyPress, key, false, t);
    t += 600;
    sendUnmarkedRepeat(regresar, key, t);
    QVERIFY(m_form1->isVisible());
    for (int repeat = 0; repeat < 6; ++repeat)
        sendUnmarkedRepeat(salir, key, t += 40);
    sendKey(salir, QEvent::KeyRelease, key, false, t += 40);
    QCOMPARE(ended.count(), 0);
    QVERIFY(m_form1->isVisible());
    sendKey(salir, QEvent::KeyPress, key, false, t += 500);
    sendKey(salir, QEvent::KeyRelease, key, false, t += 80);
    QCOMPARE(ended.count(), 1);
}

void tst_ApplicationFlow::heldKeyDoesNothingAcrossASwitch()
{
    QFETCH(Qt::Key, key);
    QFETCH(bool, repeatsFlagged);
    QSignalSpy ended(m_flow, &ApplicationFlow::ended);
    QPushButton *regresar = regresarButton();
    QPushButton *salir = salirButton();
    regresar->setFocus();
    sendKey(regresar, QEvent::KeyPress, key, false);
    for (int repeat = 0; repeat < 3 && key == Qt::Key_Space; ++repeat) {
        sendKey(regresar, QEvent::KeyRelease, key, true);
        sendKey(regresar, QEvent::KeyPress, key, true);
    }
    if (key == Qt::Key_Space)
        sendKey(regresar, QEvent::KeyRelease, key, false);
    QVERIFY(m_form1->isVisible());
    QCOMPARE(m_form1->focusWidget(), salir);
    // The key is still held: its repeats reach the title window, where "Salir" has the focus.
    for (int repeat = 0; repeat < 5 && key == Qt::Key_Return; ++repeat) {
        if (repeatsFlagged)
            sendKey(salir, QEvent::KeyRelease, key, true);
        sendKey(salir, QEvent::KeyPress, key, repeatsFlagged);
    }
    if (key == Qt::Key_Return)
        sendKey(salir, QEvent::KeyRelease, key, false);
    QCOMPARE(ended.count(), 0);
    QVERIFY(m_form1->isVisible());

    // Pressed afresh, the key presses "Salir" as always.
    sendKey(salir, QEvent::KeyPress, key, false);
    sendKey(salir, QEvent::KeyRelease, key, false);
    QCOMPARE(ended.count(), 1);
}

// Shift+Tab with Shift let go first goes down as Backtab and comes up as Tab: one key, known to
// the window system by its scan code. It is not taken for a key still held at later switches,
// where it would make every Shift+Tab do nothing.
void tst_ApplicationFlow::keyLetGoUnderAnotherNameIsNotHeldAcrossASwitch()
{
    const auto send = [](QWidget *widget, QEvent::Type type, Qt::Key key,
                          Qt::KeyboardModifiers modifiers, quint32 scanCode) {
        QKeyEvent event(type, key, modifiers, scanCode, 0, 0);
        QApplication::sendEvent(widget, &event);
    };
    const auto shiftTab = [&](QWidget *widget) {
        constexpr quint32 shiftKey = 50, tabKey = 23;
        send(widget, QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier, shiftKey);
        send(widget, QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier, tabKey);
        send(widget, QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier, shiftKey);
        send(widget, QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier, tabKey);
    };
    QPushButton *regresar = regresarButton();
    regresar->setFocus();
    shiftTab(regresar);
    QVERIFY(m_form2->focusWidget() != regresar);
    switchToTitle();
    switchToSimulation();
    switchToTitle();
    QPushButton *salir = salirButton();
    salir->setFocus();
    shiftTab(salir);
    QVERIFY2(m_form1->focusWidget() != salir, "Shift+Tab did nothing on the title window");
}

void tst_ApplicationFlow::quickSecondKeyDoesNothing_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Space, Space") << Qt::Key_Space;
    QTest::newRow("Enter, Enter") << Qt::Key_Return;
}

// Two quick presses of a key on "Regresar" are the keyboard's double-click: the second, within
// the double-click interval, lands on "Salir", which has the focus in the title window. It does
// nothing; the same key a moment later presses "Salir".
void tst_ApplicationFlow::quickSecondKeyDoesNothing()
{
    QFETCH(Qt::Key, key);
    QSignalSpy ended(m_flow, &ApplicationFlow::ended);
    QPushButton *regresar = regresarButton();
    QPushButton *salir = salirButton();
    const ulong interval = ulong(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    regresar->setFocus();
    ulong t = 9000000;
    sendKey(regresar, QEvent::KeyPress, key, false, t);
    sendKey(regresar, QEvent::KeyRelease, key, false, t + 60);
    QVERIFY(m_form1->isVisible());
    sendKey(salir, QEvent::KeyPress, key, false, t + 140);
    sendKey(salir, QEvent::KeyRelease, key, false, t + 200);
    QCOMPARE(ended.count(), 0);
    t += 60 + interval + 100;
    sendKey(salir, QEvent::KeyPress, key, false, t);
    sendKey(salir, QEvent::KeyRelease, key, false, t + 60);
    QCOMPARE(ended.count(), 1);
}

void tst_ApplicationFlow::enterActsAtItsFirstPressAfterASwitch_data()
{
    QTest::addColumn<bool>("releaseSeen");
    QTest::addColumn<bool>("onContinuar");
    QTest::newRow("release lost, Tab to Continuar, Enter") << false << true;
    QTest::newRow("release on the hidden window, Tab to Continuar, Enter") << true << true;
    QTest::newRow("release on the hidden window, Enter on Salir") << true << false;
}

// Enter presses "Regresar" as it goes down; its release goes to whichever window had the focus
// at that instant, the hidden one, or none of the program's. Either way the next Enter on the
// title window acts at once, on "Continuar" after a Tab as on "Salir".
void tst_ApplicationFlow::enterActsAtItsFirstPressAfterASwitch()
{
    QFETCH(bool, releaseSeen);
    QFETCH(bool, onContinuar);
    QSignalSpy ended(m_flow, &ApplicationFlow::ended);
    QPushButton *regresar = regresarButton();
    QPushButton *salir = salirButton();
    auto *continuar = child<QPushButton>(m_form1, "Command2");
    regresar->setFocus();
    ulong t = 12000000;
    sendKey(regresar, QEvent::KeyPress, Qt::Key_Return, false, t);
    QVERIFY(m_form1->isVisible());
    if (releaseSeen)
        sendKey(regresar, QEvent::KeyRelease, Qt::Key_Return, false, t += 80);
    t += 1000;
    QPushButton *target = salir;
    if (onContinuar) {
        sendKey(salir, QEvent::KeyPress, Qt::Key_Tab, false, t);
        sendKey(salir, QEvent::KeyRelease, Qt::Key_Tab, false, t += 70);
        QCOMPARE(m_form1->focusWidget(), continuar);
        target = continuar;
    }
    sendKey(target, QEvent::KeyPress, Qt::Key_Return, false, t += 600);
    sendKey(target, QEvent::KeyRelease, Qt::Key_Return, false, t += 80);
    if (onContinuar) {
        QVERIFY2(m_form2->isVisible(), "the first Enter on \"Continuar\" did nothing");
        QVERIFY(!m_form1->isVisible());
    } else {
        QCOMPARE(ended.count(), 1);
    }
}

window::FormWindow *tst_ApplicationFlow::openCompanion()
{
    std::unique_ptr<window::FormWindow> made = makeCompanionWindow();
    window::FormWindow *companion = made.get();
    m_flow->addCompanion(std::move(made));
    if (companion->isVisible())
        return nullptr;
    m_flow->showCompanion(companion);
    return companion;
}

// The flow knows every window by its role: the two main windows, one of them shown at a time,
// and the companions, shown only beside the simulation window.
void tst_ApplicationFlow::companionGoesAndComesBackWithTheSimulationWindow()
{
    window::FormWindow *companion = openCompanion();
    QVERIFY(companion);
    QVERIFY(QTest::qWaitForWindowExposed(companion));
    QCOMPARE(m_flow->windows().size(), 3);
    QCOMPARE(m_flow->windows().last().role, ApplicationFlow::Role::CompanionOfSimulation);
    companion->move(companion->pos() + QPoint(30, 20));
    const QPoint place = companion->pos();

    switchToTitle();
    QVERIFY(!companion->isVisible());
    QVERIFY(m_form1->isVisible());
    QVERIFY(shownAsTheOneWindow(m_form1));
    switchToSimulation();
    QVERIFY(companion->isVisible());
    QCOMPARE(companion->pos(), place);
    // The simulation window takes the input, as after every "Continuar".
    QVERIFY(shownAsTheOneWindow(m_form2));
}

// Closing a companion hides it for good and ends nothing; it does not come back after a switch.
void tst_ApplicationFlow::closedCompanionStaysClosed()
{
    QSignalSpy ended(m_flow, &ApplicationFlow::ended);
    window::FormWindow *companion = openCompanion();
    QVERIFY(QTest::qWaitForWindowExposed(companion));
    QVERIFY(companion->close());
    QTest::qWait(10);
    QCOMPARE(ended.count(), 0);
    QVERIFY(m_form2->isVisible());
    switchToTitle();
    switchToSimulation();
    QVERIFY(!companion->isVisible());
    QCOMPARE(ended.count(), 0);

    // Opened while the title window is shown, it waits for the simulation window.
    switchToTitle();
    m_flow->showCompanion(companion);
    QVERIFY(!companion->isVisible());
    switchToSimulation();
    QVERIFY(companion->isVisible());
}

// A companion that had the keyboard gives it back to the simulation window when it is closed,
// where no window manager would, as in a browser, or on a desktop that leaves the keyboard to
// no window.
void tst_ApplicationFlow::closingACompanionGivesTheKeyboardBack()
{
    if (!platformActivatesWindows())
        QSKIP("the compositor alone gives the keyboard focus here");
    window::FormWindow *companion = openCompanion();
    QVERIFY(companion);
    companion->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(companion));
    QVERIFY(companion->close());
    QTRY_COMPARE(QApplication::activeWindow(), m_form2);
}

// A companion that comes back with "Continuar" is guarded as the simulation window is: the
// second click of a double-click that lands on it does nothing.
void tst_ApplicationFlow::secondClickOnACompanionThatCameBackDoesNothing()
{
    window::FormWindow *companion = openCompanion();
    auto *button = new QPushButton(QStringLiteral("Botón"), companion);
    button->setGeometry(10, 10, 120, 40);
    button->show();
    QSignalSpy clicks(button, &QPushButton::clicked);
    switchToTitle();
    auto *continuar = child<QPushButton>(m_form1, "Command2");
    const ulong interval = ulong(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    ulong t = ulong(QTest::lastMouseTimestamp) + 10 * interval;
    sendMouse(continuar, QEvent::MouseButtonPress, t);
    sendMouse(continuar, QEvent::MouseButtonRelease, t + 60);
    QVERIFY(companion->isVisible());
    sendMouse(button, QEvent::MouseButtonPress, t + 150);
    sendMouse(button, QEvent::MouseButtonRelease, t + 210);
    QCOMPARE(clicks.count(), 0);
    t += 60 + interval + 100;
    sendMouse(button, QEvent::MouseButtonPress, t);
    sendMouse(button, QEvent::MouseButtonRelease, t + 60);
    QCOMPARE(clicks.count(), 1);
}

void tst_ApplicationFlow::quickRightClickAfterASwitchTakesNoLaterClick_data()
{
    QTest::addColumn<bool>("releaseElsewhere");
    QTest::newRow("its release on the window") << false;
    QTest::newRow("its release gone to another window") << true;
}

// "Continuar", then a right click within the double-click interval: its press is dropped, and
// with it the context menu Qt makes of it; its release, wherever it goes, is the last thing
// dropped, and the next click on "Iniciar Movimiento" starts a run.
void tst_ApplicationFlow::quickRightClickAfterASwitchTakesNoLaterClick()
{
    QFETCH(bool, releaseElsewhere);
    switchToTitle();
    auto *continuar = child<QPushButton>(m_form1, "Command2");
    auto *iniciar = child<QPushButton>(m_form2, "Command1");
    QSignalSpy starts(iniciar, &QPushButton::clicked);
    bool menuOpened = false;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&menuOpened] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            menuOpened = true;
            popup->close();
        }
    });
    closer.start(5);
    const ulong interval = ulong(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    ulong t = ulong(QTest::lastMouseTimestamp) + 10 * interval;
    sendMouse(continuar, QEvent::MouseButtonPress, t);
    sendMouse(continuar, QEvent::MouseButtonRelease, t + 60);
    QVERIFY(m_form2->isVisible());
    QWidget *under = m_form2->childAt(m_form2->rect().center())
        ? m_form2->childAt(m_form2->rect().center())
        : m_form2;
    sendMouse(under, QEvent::MouseButtonPress, t + 150, Qt::RightButton);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, under->rect().center(),
        under->mapToGlobal(under->rect().center()));
    QApplication::sendEvent(under, &menu);
    QWidget elsewhere;
    sendMouse(releaseElsewhere ? &elsewhere : under, QEvent::MouseButtonRelease, t + 210,
        Qt::RightButton);
    QVERIFY(!menuOpened);
    t += 60 + interval + 100;
    sendMouse(iniciar, QEvent::MouseButtonPress, t);
    sendMouse(iniciar, QEvent::MouseButtonRelease, t + 60);
    QCOMPARE(starts.count(), 1);
    QVERIFY(!iniciar->isDown());
}

QTEST_MAIN(tst_ApplicationFlow)
#include "tst_application_flow.moc"
