/*
 * Drives the real program with a seeded stream of random clicks, keys, drags, resizes and closes,
 * and compares it after each action with a small model of what it should show. Probes hooked to
 * the program's own signals in follow() update m_expected while act() works; broken() then reads
 * the widgets and returns the first mismatch as text. act() also states in m_mayEnd whether its
 * action may end the program, and randomUse() holds that against the count in m_ends. After a
 * permitted end, startProgram() builds a fresh program and a fresh expectation, and the same
 * random stream goes on.
 */
#include "companion_window.h"
#include "display/number_forms.h"
#include "key_events.h"
#include "model/kinematics.h"
#include "model/projection.h"
#include "scroll_bar_gestures.h"
#include "simulation_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QTest>

#include <deque>

using model::Body;

// Thousands of random user actions on the running program, each followed by a check of what
// must always hold. ROTELIA_SOAK_SEED and ROTELIA_SOAK_EVENTS choose the run; a failure names
// its seed and event so that it can be replayed.
class tst_Soak : public QObject
{
    Q_OBJECT

private slots:
    void randomUse();

private:
    // What the screen must show, kept up to date from the events the program reports.
    struct Expected
    {
        // Set by a click on Command1; cleared by Command2, by Command3 or by the tick that finds
        // the final time passed.
        bool running = false;
        // Stays true until the program is started anew. It decides which timer interval broken()
        // expects: 0 before the first run, model::tickMilliseconds from then on.
        bool everStarted = false;
        // "Regresar" ends a run even before the first one: the timer is then off at interval 0.
        bool timerEnabled = true;
        // The time the next tick will show, so it is already one step ahead of the text in time.
        double t = 0;
        QString time = QStringLiteral("0");
        QString displacement1 = QStringLiteral("0");
        QString displacement2 = QStringLiteral("0");
        // Two events write a ball's place, a move of its angle slider and a tick of the run; the
        // later one counts.
        model::BallPlace ball1 {};
        model::BallPlace ball2 {};
    };

    // The controls the soak acts on and checks, found by name once.
    struct Controls
    {
        // Keeps plain pointers to widgets of one fixture, so it has to be built again for each new
        // program.
        explicit Controls(const SimulationFixture &app);

        // Indexes 0 to 2 are angle, velocity and acceleration of body one, 3 to 5 the same for
        // body two, and 6 is the final time.
        std::array<QScrollBar *, 7> sliders; // HScroll1 to HScroll7
        std::array<QPushButton *, 3> buttons; // Command1 to Command3
        // The title window's buttons bear the names Command1 and Command2 too, so these two are
        // looked up from app.title.
        QPushButton *salir;
        QPushButton *continuar;
        controls::PictureBox *ball1;
        controls::PictureBox *ball2;
        controls::IntervalTimer *timer;
    };

    void startProgram();
    void follow();
    void act(QRandomGenerator &random);
    void doubleClick(QWidget *first);
    // How a held key's repeats arrive: marked as repeats; as presses alone, unmarked; or, as a
    // busy program gets them, as a release and a press at one instant, unmarked.
    enum class Repeats { Marked, UnmarkedPresses, UnmarkedPairs };
    void holdKey(Qt::Key key, int repeats, Repeats how);
    QString broken() const;
    QWidget *visibleWindow() const;
    QWidget *focusOfVisibleWindow() const;

    std::unique_ptr<SimulationFixture> m_app;
    std::unique_ptr<Controls> m_controls;
    /// keeps the simulation window company, as a window of data would
    window::FormWindow *m_companion = nullptr;
    /// opened beside the simulation window and not closed since
    bool m_companionOpen = false;
    // The probes hold references to its members, so a restart assigns a new value to this object
    // and does not replace the object itself.
    Expected m_expected;
    QString m_action;
    // Whether the last action may end the program: a click, Space or Enter on "Salir", or a
    // close. Nothing else may.
    bool m_mayEnd = false;
    // A count and not a flag, so that an action which ends the program twice is noticed.
    int m_ends = 0;
    // Time stamp of the last key event of the latest hold; the next hold starts well after it.
    ulong m_keyTime = 0;
};

tst_Soak::Controls::Controls(const SimulationFixture &app)
    : sliders {app.slider("HScroll1"), app.slider("HScroll2"), app.slider("HScroll3"),
        app.slider("HScroll4"), app.slider("HScroll5"), app.slider("HScroll6"),
        app.slider("HScroll7")},
      buttons {app.child<QPushButton>("Command1"), app.child<QPushButton>("Command2"),
          app.child<QPushButton>("Command3")},
      salir(child<QPushButton>(app.title, "Command1")),
      continuar(child<QPushButton>(app.title, "Command2")),
      ball1(app.child<controls::PictureBox>("Pelota1")),
      ball2(app.child<controls::PictureBox>("Pelota2")),
      timer(app.timer())
{ }

namespace {

// Falls back when the variable is unset or is not an integer. The ok flag tells these cases from a
// genuine 0, which is accepted as a value.
int setting(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

} // namespace

// The probes are connected after the window's own handlers, so each sees what its event did.
void tst_Soak::follow()
{
    const Controls &c = *m_controls;
    const auto angleSlider = [this](QScrollBar *bar, Body body, model::BallPlace &ball) {
        // The reference ball is bound to a member of m_expected, so it stays good after
        // angleSlider returns.
        connect(bar, &QScrollBar::valueChanged, this, [this, body, &ball](int position) {
            ball = model::ballPlace(body, model::sliderAngle(position), m_app->referenceLength());
        });
    };
    angleSlider(c.sliders[0], Body::One, m_expected.ball1);
    angleSlider(c.sliders[3], Body::Two, m_expected.ball2);
    connect(c.buttons[0], &QPushButton::clicked, this, [this] {
        // The time readout is left out on purpose of the resets here: the model expects the old
        // text to stay until the first tick of the new run, while both displacements go to 0 at
        // once.
        m_expected.running = m_expected.everStarted = m_expected.timerEnabled = true;
        m_expected.t = model::startTime;
        m_expected.displacement1 = m_expected.displacement2 = QStringLiteral("0");
    });
    const auto runEnded = [this] { m_expected.running = m_expected.timerEnabled = false; };
    connect(c.buttons[1], &QPushButton::clicked, this, runEnded);
    connect(c.buttons[2], &QPushButton::clicked, this, runEnded);
    connect(c.timer, &controls::IntervalTimer::timeout, this, [this, &c] {
        Expected &e = m_expected;
        // A failed QVERIFY2 leaves only this lambda. randomUse() learns of it through
        // QTest::currentTestFailed().
        QVERIFY2(e.running, "a tick outside a run");
        // The final time is read at each tick because HScroll7 stays enabled during a run. The
        // tick that finds it passed only ends the run: readouts and balls keep the values of the
        // tick before. A time equal to the final one is still shown.
        if (e.t > c.sliders[6]->value()) {
            e.running = e.timerEnabled = false;
            return;
        }
        const int A1 = c.sliders[0]->value(), B1 = c.sliders[1]->value(),
                  C1 = c.sliders[2]->value();
        const int A2 = c.sliders[3]->value(), B2 = c.sliders[4]->value(),
                  C2 = c.sliders[5]->value();
        const float H = m_app->referenceLength();
        e.time = display::groupedWholeForm(e.t);
        e.ball1 = model::ballPlace(Body::One, model::bodyAngle(A1, B1, C1, e.t), H);
        e.ball2 = model::ballPlace(Body::Two, model::bodyAngle(A2, B2, C2, e.t), H);
        e.displacement1 = display::groupedWholeForm(model::displacementValue(A1, B1, C1, e.t));
        e.displacement2 = display::groupedWholeForm(model::displacementValue(A2, B2, C2, e.t));
        // Advanced last, since everything above belongs to the time this tick shows.
        e.t = model::nextTime(e.t);
    });
}

// Gives the title window where no main window is visible, as after the program has ended, so
// callers get a widget in that case too.
QWidget *tst_Soak::visibleWindow() const
{
    for (const ApplicationFlow::Entry &entry : m_app->flow->windows())
        if (entry.role == ApplicationFlow::Role::Main && entry.window->isVisible())
            return entry.window;
    return m_app->title;
}

QWidget *tst_Soak::focusOfVisibleWindow() const
{
    // The window's own focusWidget() is remembered even while the window is not the active one, so
    // keys find their target without help from the window system.
    QWidget *target = visibleWindow()->focusWidget();
    return target ? target : visibleWindow();
}

void tst_Soak::startProgram()
{
    // The pointers in Controls lead into the fixture, so they are dropped before the assignment
    // below destroys the old one.
    m_controls.reset();
    m_app = std::make_unique<SimulationFixture>();
    QVERIFY(m_app->shown());
    m_controls = std::make_unique<Controls>(*m_app);
    // Must come before follow(), whose probes start from these values. The balls begin at their
    // rest places, which need the reference length of the new fixture.
    m_expected = Expected();
    m_expected.ball1 = model::restPlace(Body::One, m_app->referenceLength());
    m_expected.ball2 = model::restPlace(Body::Two, m_app->referenceLength());
    connect(m_app->flow.get(), &ApplicationFlow::ended, this, [this] { ++m_ends; });
    std::unique_ptr<window::FormWindow> companion = makeCompanionWindow();
    m_companion = companion.get();
    m_companionOpen = false;
    m_app->flow->addCompanion(std::move(companion));
    follow();
}

// Both clicks of a double-click, as the window system delivers them. Where the first one
// switches windows, the second lands on whatever the window just shown has under the pointer.
void tst_Soak::doubleClick(QWidget *first)
{
    // Taken before the first click, which may hide this window; both clicks use the same point on
    // the screen.
    const QPoint at = first->mapToGlobal(first->rect().center());
    const auto send = [](QWidget *widget, QEvent::Type type, QPoint global, ulong time) {
        const QPoint local = widget->mapFromGlobal(global);
        // A release reports no button as still held, the other events report the left one.
        const Qt::MouseButtons held
            = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
        QMouseEvent event(type, local, global, Qt::LeftButton, held, Qt::NoModifier);
        event.setTimestamp(time);
        QApplication::sendEvent(widget, &event);
    };
    // With a last stamp of 0 the first click runs from 1 to 51, the second from 121 to 171.
    ulong t = ulong(QTest::lastMouseTimestamp) + 1;
    send(first, QEvent::MouseButtonPress, at, t);
    send(first, QEvent::MouseButtonRelease, at, t + 50);
    if (m_ends)
        return;
    // Asked again because the first click may have switched windows. Where no child lies under the
    // point, the window itself gets the second click.
    QWidget *window = visibleWindow();
    QWidget *second = window->childAt(window->mapFromGlobal(at));
    if (!second)
        second = window;
    send(second, QEvent::MouseButtonPress, at, t + 120);
    send(second, QEvent::MouseButtonDblClick, at, t + 120);
    send(second, QEvent::MouseButtonRelease, at, t + 170);
    // Later clicks come well after this double-click, as QTest's own do.
    QTest::lastMouseTimestamp = int(t + 170 + QTest::mouseDoubleClickInterval);
}

// A key held down: its first press, its repeats and its release, each to whatever has the
// focus then.
void tst_Soak::holdKey(Qt::Key key, int repeats, Repeats how)
{
    // The gap of 10000 keeps one hold apart from the next. From 0 with two repeats: press at
    // 10000, repeats at 10040 and 10080, release at 10120; the next hold starts at 20120.
    ulong time = m_keyTime += 10000;
    const auto send = [&](QEvent::Type type, bool autoRepeat) {
        // The focus is looked up for each event, so a press that switches windows sends the rest
        // of the hold to the new window.
        sendKey(focusOfVisibleWindow(), type, key, autoRepeat, time);
    };
    send(QEvent::KeyPress, false);
    for (int n = 0; n < repeats && !m_ends; ++n) {
        time += 40;
        if (how != Repeats::UnmarkedPresses)
            send(QEvent::KeyRelease, how == Repeats::Marked);
        send(QEvent::KeyPress, how == Repeats::Marked);
    }
    // Let go even where the program has ended meanwhile: the key comes up all the same.
    time += 40;
    send(QEvent::KeyRelease, false);
    m_keyTime = time;
}

// Carries out one random action and records it in m_action. Where the drawn action does not suit
// the visible window, or a rare one is held back, it calls itself for another draw, and this still
// counts as one event. Each draw shifts those after it, so adding, removing or reordering a call
// to random changes what a given seed replays.
void tst_Soak::act(QRandomGenerator &random)
{
    const Controls &c = *m_controls;
    const bool onSimulation = m_app->form->isVisible();
    QScrollBar *bar = c.sliders[random.bounded(7)];
    m_mayEnd = false;
    switch (random.bounded(15)) {
    case 0:
    case 1: {
        // On the title window only "Continuar" is clicked here; clicks on "Salir" are left to the
        // cases that set m_mayEnd.
        QPushButton *button = onSimulation ? c.buttons[random.bounded(3)] : c.continuar;
        m_action = QStringLiteral("click %1").arg(button->objectName());
        QTest::mouseClick(button, Qt::LeftButton);
        break;
    }
    case 2:
    case 3: {
        if (!onSimulation)
            return act(random);
        const QStyle::SubControl parts[] = {QStyle::SC_ScrollBarAddLine,
            QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddPage, QStyle::SC_ScrollBarSubPage};
        const QStyle::SubControl part = parts[random.bounded(4)];
        m_action = QStringLiteral("click part %1 of %2").arg(int(part)).arg(bar->objectName());
        clickScrollBar(bar, part);
        break;
    }
    case 4:
    case 5: {
        const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
            Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End, Qt::Key_Space,
            Qt::Key_Return, Qt::Key_Tab, Qt::Key_Backtab};
        const Qt::Key key = keys[random.bounded(int(std::size(keys)))];
        QWidget *target = focusOfVisibleWindow();
        // "Salir" ends the program, and the soak starts it again; now and then it may.
        if (target == c.salir && (key == Qt::Key_Space || key == Qt::Key_Return)) {
            // Zero comes up once in 20 draws; the other 19 choose another action.
            if (random.bounded(20))
                return act(random);
            m_mayEnd = true;
        }
        m_action = QStringLiteral("key %1 on %2").arg(int(key), 0, 16).arg(target->objectName());
        QTest::keyClick(target, key);
        break;
    }
    case 6: {
        const int ticks = 1 + random.bounded(5);
        m_action = QStringLiteral("%1 ticks").arg(ticks);
        // Asked before each tick, because the run may end partway and a further tick would count
        // as one outside a run.
        for (int n = 0; n < ticks && c.timer->isTicking(); ++n)
            m_app->tick();
        break;
    }
    case 7: {
        // Half the time the title window is resized even while it is hidden behind the simulation.
        QWidget *window
            = random.bounded(2) ? visibleWindow() : static_cast<QWidget *>(m_app->title);
        const QSize size(300 + random.bounded(700), 200 + random.bounded(600));
        m_action = QStringLiteral("resize %1 to %2x%3")
                       .arg(window->objectName())
                       .arg(size.width())
                       .arg(size.height());
        window->resize(size);
        break;
    }
    case 8: {
        const int ms = random.bounded(25);
        m_action = QStringLiteral("wait %1 ms").arg(ms);
        // Events are processed during the wait, so the program's own timer may tick here as well.
        QTest::qWait(ms);
        break;
    }
    case 9: {
        if (!onSimulation)
            return act(random);
        // The upper bound is excluded: the drag goes from 40 pixels left to 40 right, 0 included.
        const int dx = random.bounded(-40, 41);
        m_action = QStringLiteral("drag %1 by %2").arg(bar->objectName()).arg(dx);
        releaseThumb(bar, dragThumb(bar, dx));
        break;
    }
    case 10:
    case 11: {
        // Double-clicks on "Salir" itself end the program at the first click.
        QPushButton *button = onSimulation ? c.buttons[random.bounded(3)]
                                           : (random.bounded(10) ? c.continuar : c.salir);
        // Decided by the first click alone. If a double-click on another button brings up the
        // title window and its second click sets off "Salir", that is an accident and fails the
        // test.
        m_mayEnd = button == c.salir;
        m_action = QStringLiteral("double-click %1").arg(button->objectName());
        doubleClick(button);
        break;
    }
    case 12: {
        const Qt::Key key = random.bounded(2) ? Qt::Key_Space : Qt::Key_Return;
        const int repeats = random.bounded(8);
        const auto how = Repeats(random.bounded(3));
        QWidget *target = focusOfVisibleWindow();
        if (target == c.salir && random.bounded(10))
            return act(random);
        // Decided by the focus at the first press: a hold that begins on another control and
        // carries over to "Salir" must not end the program.
        m_mayEnd = target == c.salir;
        const char *ways[] = {"marked", "unmarked presses", "unmarked pairs"};
        m_action = QStringLiteral("hold key %1 on %2, %3 repeats as %4")
                       .arg(int(key), 0, 16)
                       .arg(target->objectName())
                       .arg(repeats)
                       .arg(QLatin1String(ways[int(how)]));
        holdKey(key, repeats, how);
        break;
    }
    case 14: {
        if (!onSimulation)
            return act(random);
        // An open companion is closed half the time and otherwise shown once more, which must
        // leave it open.
        if (m_companionOpen && random.bounded(2)) {
            m_action = QStringLiteral("close the companion window");
            m_companion->close();
            m_companionOpen = false;
        } else {
            m_action = QStringLiteral("open the companion window");
            m_app->flow->showCompanion(m_companion);
            m_companionOpen = true;
        }
        break;
    }
    case 13: {
        if (random.bounded(20))
            return act(random);
        m_mayEnd = true;
        // Closing the simulation window ends the whole program, as "Salir" does; from the title
        // window the choice is between the button and closing the window.
        if (onSimulation || random.bounded(2)) {
            m_action = QStringLiteral("click Salir or close a window");
            if (onSimulation)
                m_app->form->close();
            else
                QTest::mouseClick(c.salir, Qt::LeftButton);
        } else {
            m_action = QStringLiteral("close the title window");
            m_app->title->close();
        }
        break;
    }
    }
}

// Returns an empty string when everything holds, otherwise a description of the first thing found
// wrong. It only reads the program, so it can run after each action.
QString tst_Soak::broken() const
{
    const Controls &c = *m_controls;
    const Expected &e = m_expected;
    int mainWindowsShown = 0;
    for (const ApplicationFlow::Entry &entry : m_app->flow->windows()) {
        const bool shown = entry.window->isVisible();
        if (entry.role == ApplicationFlow::Role::Main)
            mainWindowsShown += shown;
        else if (shown && !m_app->form->isVisible())
            return entry.window->objectName()
                + QStringLiteral(" shown without the simulation window");
    }
    if (mainWindowsShown != 1)
        return QStringLiteral("%1 main windows shown").arg(mainWindowsShown);
    // The companion hides with the simulation window and is due back with it: m_companionOpen
    // stays true while the title window is shown.
    if (m_companion->isVisible() != (m_companionOpen && m_app->form->isVisible()))
        return QStringLiteral("the companion window is %1")
            .arg(m_companion->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"));
    if (m_app->title->isVisible() && e.running)
        return QStringLiteral("a run goes on behind the title window");

    // The six sliders of the bodies are locked during a run, so its angles, velocities and
    // accelerations cannot change midway.
    const bool bodiesEnabled = !e.running;
    for (std::size_t k = 0; k < 6; ++k)
        if (c.sliders[k]->isEnabled() != bodiesEnabled)
            return c.sliders[k]->objectName() + QStringLiteral(" enabled state");
    // These two are opposites: when idle only Command1 is enabled, during a run only Command2.
    if (c.buttons[0]->isEnabled() == e.running || c.buttons[1]->isEnabled() != e.running)
        return QStringLiteral("button enabled states");
    if (!c.sliders[6]->isEnabled() || !c.buttons[2]->isEnabled())
        return QStringLiteral("HScroll7 or Command3 disabled");
    if (c.timer->isEnabled() != e.timerEnabled
        || c.timer->interval() != (e.everStarted ? model::tickMilliseconds : 0))
        return QStringLiteral("Timer1 state");
    // Not the same as being enabled: before the first run the timer is enabled with interval 0 and
    // must not tick.
    if (c.timer->isTicking() != e.running)
        return QStringLiteral("Timer1 ticks outside a run");

    // Compared exactly, with no tolerance, because the expected place comes from the same model
    // functions. The message gives nine digits so that a tiny difference can be seen.
    const auto misplaced = [](const controls::PictureBox *ball, model::BallPlace expected) {
        if (ball->left() == expected.left && ball->top() == expected.top)
            return QString();
        return QStringLiteral("%1 at (%2, %3), expected (%4, %5)")
            .arg(ball->objectName())
            .arg(ball->left(), 0, 'g', 9)
            .arg(ball->top(), 0, 'g', 9)
            .arg(expected.left, 0, 'g', 9)
            .arg(expected.top, 0, 'g', 9);
    };
    for (const QString &fault : {misplaced(c.ball1, e.ball1), misplaced(c.ball2, e.ball2)})
        if (!fault.isEmpty())
            return fault;

    using namespace display;
    const auto position = [&c](std::size_t k) { return c.sliders[k]->value(); };
    // Velocity sliders count tenths and acceleration sliders hundredths: position 25 stands for
    // 2.5 in Label9 and for 0.25 in Label10. The first seven texts follow the sliders as they are
    // now, the last three what the ticks left.
    const std::pair<const char *, QString> readouts[] = {
        {"Label8", integerForm(position(0))},
        {"Label9", generalForm(position(1) / 10.0)},
        {"Label10", generalForm(position(2) / 100.0)},
        {"Label11", integerForm(position(3))},
        {"Label12", generalForm(position(4) / 10.0)},
        {"Label13", generalForm(position(5) / 100.0)},
        {"Label14", integerForm(position(6))},
        {"Label20", e.time},
        {"Label17", e.displacement1},
        {"Label18", e.displacement2},
    };
    for (const auto &[label, text] : readouts)
        if (m_app->text(label) != text)
            return QStringLiteral("%1 shows \"%2\", expected \"%3\"")
                .arg(QLatin1String(label), m_app->text(label), text);
    return {};
}

void tst_Soak::randomUse()
{
    const quint32 seed = quint32(setting("ROTELIA_SOAK_SEED", 20261222));
    const int events = setting("ROTELIA_SOAK_EVENTS", 4000);
    startProgram();

    QRandomGenerator random(seed);
    std::deque<QString> recent;
    int runs = 0;
    int starts = 1;
    for (int event = 1; event <= events; ++event) {
        const bool wasRunning = m_expected.running;
        // Cleared before each action, so the checks below judge this action alone.
        m_ends = 0;
        act(random);
        // Counts actions that lead from no run to a run; one that starts and ends within a single
        // action is not counted.
        runs += !wasRunning && m_expected.running;
        recent.push_back(m_action);
        if (recent.size() > 12)
            recent.pop_front();
        QString fault;
        if (m_ends > 0 && !m_mayEnd)
            fault = QStringLiteral("the program ended by accident");
        else if (m_ends > 1)
            fault = QStringLiteral("the program ended twice");
        else if (m_ends == 0 && m_mayEnd)
            fault = QStringLiteral("a deliberate \"Salir\" or close did not end the program");
        else if (m_ends == 1) {
            // The ended program has no main window left to check, so a new one takes its place and
            // broken() first looks at it after the next action.
            startProgram();
            ++starts;
        } else
            fault = broken();
        // The second condition catches checks that failed inside probes and helpers, where the
        // macro returns only from its own function; the fault text is then empty.
        if (!fault.isEmpty() || QTest::currentTestFailed()) {
            QStringList log(recent.begin(), recent.end());
            QFAIL(qPrintable(QStringLiteral("seed %1, event %2: %3\nlast actions:\n  %4")
                                 .arg(seed)
                                 .arg(event)
                                 .arg(fault, log.join(QStringLiteral("\n  ")))));
        }
    }
    qInfo("seed %u: %d events, %d runs started, the program started %d times, all checks held",
        seed, events, runs, starts);
    // Same order as in startProgram(): first the pointers, then the program they lead into.
    m_controls.reset();
    m_app.reset();
}

QTEST_MAIN(tst_Soak)
#include "tst_soak.moc"
