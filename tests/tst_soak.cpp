#include "display/number_forms.h"
#include "model/kinematics.h"
#include "model/projection.h"
#include "scroll_bar_gestures.h"
#include "simulation_fixture.h"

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
        bool running = false;
        bool everStarted = false;
        // "Regresar" unlocks even before the first run: the timer is then off at interval 0.
        bool timerEnabled = true;
        double t = 0;
        QString time = QStringLiteral("0");
        QString displacement1 = QStringLiteral("0");
        QString displacement2 = QStringLiteral("0");
        model::BallPlace ball1 {};
        model::BallPlace ball2 {};
    };

    void follow();
    void act(QRandomGenerator &random);
    QString broken() const;
    QWidget *visibleWindow() const;

    std::unique_ptr<SimulationFixture> m_app;
    Expected m_expected;
    QString m_action;
};

namespace {

int setting(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

model::BallPlace placeAt(Body body, double theta, float H)
{
    return {model::ballLeft(theta, H), model::ballTop(body, theta, H)};
}

} // namespace

// The probes are connected after the window's own handlers, so each sees what its event did.
void tst_Soak::follow()
{
    Form2 *form = m_app->form;
    const auto angleSlider = [this](QScrollBar *bar, Body body, model::BallPlace &ball) {
        connect(bar, &QScrollBar::valueChanged, this, [this, body, &ball](int position) {
            ball = placeAt(body, model::sliderAngle(position), m_app->H());
        });
    };
    angleSlider(form->HScroll1, Body::One, m_expected.ball1);
    angleSlider(form->HScroll4, Body::Two, m_expected.ball2);
    connect(form->Command1, &QPushButton::clicked, this, [this] {
        m_expected.running = m_expected.everStarted = m_expected.timerEnabled = true;
        m_expected.t = model::startTime;
        m_expected.displacement1 = m_expected.displacement2 = QStringLiteral("0");
    });
    const auto unlocked = [this] { m_expected.running = m_expected.timerEnabled = false; };
    connect(form->Command2, &QPushButton::clicked, this, unlocked);
    connect(form->Command3, &QPushButton::clicked, this, unlocked);
    connect(form->Timer1, &platform::IntervalTimer::timeout, this, [this, form] {
        Expected &e = m_expected;
        QVERIFY2(e.running, "a tick outside a run");
        if (e.t > form->HScroll7->value()) {
            e.running = e.timerEnabled = false;
            return;
        }
        const int A1 = form->HScroll1->value(), B1 = form->HScroll2->value(),
                  C1 = form->HScroll3->value();
        const int A2 = form->HScroll4->value(), B2 = form->HScroll5->value(),
                  C2 = form->HScroll6->value();
        e.time = display::groupedWholeForm(e.t);
        e.ball1 = placeAt(Body::One, model::bodyAngle(A1, B1, C1, e.t), m_app->H());
        e.ball2 = placeAt(Body::Two, model::bodyAngle(A2, B2, C2, e.t), m_app->H());
        e.displacement1 = display::groupedWholeForm(model::displacementValue(A1, B1, C1, e.t));
        e.displacement2 = display::groupedWholeForm(model::displacementValue(A2, B2, C2, e.t));
        e.t = model::nextTime(e.t);
    });
}

QWidget *tst_Soak::visibleWindow() const
{
    return m_app->form->isVisible() ? static_cast<QWidget *>(m_app->form) : m_app->title;
}

void tst_Soak::act(QRandomGenerator &random)
{
    Form2 *form = m_app->form;
    const bool onSimulation = form->isVisible();
    QScrollBar *const sliders[] = {form->HScroll1, form->HScroll2, form->HScroll3, form->HScroll4,
        form->HScroll5, form->HScroll6, form->HScroll7};
    QScrollBar *bar = sliders[random.bounded(7)];
    switch (random.bounded(10)) {
    case 0:
    case 1: {
        QPushButton *button = onSimulation
            ? std::array {form->Command1, form->Command2, form->Command3}[random.bounded(3)]
            : m_app->title->Command2;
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
        QWidget *target = visibleWindow()->focusWidget();
        if (!target)
            target = visibleWindow();
        // "Salir" would end the program; the soak goes on instead.
        if (target == m_app->title->Command1 && (key == Qt::Key_Space || key == Qt::Key_Return))
            return act(random);
        m_action = QStringLiteral("key %1 on %2").arg(int(key), 0, 16).arg(target->objectName());
        QTest::keyClick(target, key);
        break;
    }
    case 6: {
        const int ticks = 1 + random.bounded(5);
        m_action = QStringLiteral("%1 ticks").arg(ticks);
        for (int n = 0; n < ticks && form->Timer1->isTicking(); ++n)
            m_app->tick();
        break;
    }
    case 7: {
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
        QTest::qWait(ms);
        break;
    }
    case 9: {
        if (!onSimulation)
            return act(random);
        const int dx = random.bounded(-40, 41);
        m_action = QStringLiteral("drag %1 by %2").arg(bar->objectName()).arg(dx);
        releaseThumb(bar, dragThumb(bar, dx));
        break;
    }
    }
}

QString tst_Soak::broken() const
{
    const Form2 *form = m_app->form;
    const Expected &e = m_expected;
    if (form->isVisible() == m_app->title->isVisible())
        return QStringLiteral("not exactly one window visible");
    if (m_app->title->isVisible() && e.running)
        return QStringLiteral("a run goes on behind the title window");

    const bool bodiesEnabled = !e.running;
    for (const QScrollBar *bar : {form->HScroll1, form->HScroll2, form->HScroll3, form->HScroll4,
             form->HScroll5, form->HScroll6})
        if (bar->isEnabled() != bodiesEnabled)
            return bar->objectName() + QStringLiteral(" enabled state");
    if (form->Command1->isEnabled() == e.running || form->Command2->isEnabled() != e.running)
        return QStringLiteral("button enabled states");
    if (!form->HScroll7->isEnabled() || !form->Command3->isEnabled())
        return QStringLiteral("HScroll7 or Command3 disabled");
    const platform::IntervalTimer *timer = form->Timer1;
    if (timer->isEnabled() != e.timerEnabled || timer->interval() != (e.everStarted ? 10 : 0))
        return QStringLiteral("Timer1 state");
    if (timer->isTicking() != e.running)
        return QStringLiteral("Timer1 ticks outside a run");

    if (form->Pelota1->left() != e.ball1.left || form->Pelota1->top() != e.ball1.top)
        return QStringLiteral("Pelota1 at (%1, %2), expected (%3, %4)")
            .arg(form->Pelota1->left())
            .arg(form->Pelota1->top())
            .arg(e.ball1.left)
            .arg(e.ball1.top);
    if (form->Pelota2->left() != e.ball2.left || form->Pelota2->top() != e.ball2.top)
        return QStringLiteral("Pelota2 misplaced");

    using namespace display;
    const std::pair<const QLabel *, QString> readouts[] = {
        {form->Label8, integerForm(form->HScroll1->value())},
        {form->Label9, generalForm(form->HScroll2->value() / 10.0)},
        {form->Label10, generalForm(form->HScroll3->value() / 100.0)},
        {form->Label11, integerForm(form->HScroll4->value())},
        {form->Label12, generalForm(form->HScroll5->value() / 10.0)},
        {form->Label13, generalForm(form->HScroll6->value() / 100.0)},
        {form->Label14, integerForm(form->HScroll7->value())},
        {form->Label20, e.time},
        {form->Label17, e.displacement1},
        {form->Label18, e.displacement2},
    };
    for (const auto &[label, text] : readouts)
        if (label->text() != text)
            return QStringLiteral("%1 shows \"%2\", expected \"%3\"")
                .arg(label->objectName(), label->text(), text);
    return {};
}

void tst_Soak::randomUse()
{
    const quint32 seed = quint32(setting("ROTELIA_SOAK_SEED", 20261222));
    const int events = setting("ROTELIA_SOAK_EVENTS", 4000);
    m_app = std::make_unique<SimulationFixture>();
    QVERIFY(m_app->shown());
    m_expected.ball1 = model::restPlace(Body::One, m_app->H());
    m_expected.ball2 = model::restPlace(Body::Two, m_app->H());
    follow();

    QRandomGenerator random(seed);
    std::deque<QString> recent;
    int runs = 0;
    for (int event = 1; event <= events; ++event) {
        const bool wasRunning = m_expected.running;
        act(random);
        runs += !wasRunning && m_expected.running;
        recent.push_back(m_action);
        if (recent.size() > 12)
            recent.pop_front();
        const QString fault = broken();
        if (!fault.isEmpty() || QTest::currentTestFailed()) {
            QStringList log(recent.begin(), recent.end());
            QFAIL(qPrintable(QStringLiteral("seed %1, event %2: %3\nlast actions:\n  %4")
                                 .arg(seed)
                                 .arg(event)
                                 .arg(fault, log.join(QStringLiteral("\n  ")))));
        }
    }
    qInfo("seed %u: %d events, %d runs started, all checks held", seed, events, runs);
    m_app.reset();
}

QTEST_MAIN(tst_Soak)
#include "tst_soak.moc"
