#pragma once

#include "app/application_flow.h"
#include "app/application_identity.h"
#include "child_control.h"
#include "controls/interval_timer.h"
#include "controls/picture_box.h"
#include "controls/text_box.h"
#include "exact_compare.h"
#include "model/projection.h"
#include "simulation_window/form2.h"
#include "title_window/form1.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <memory>

// The program started as main() starts it, showing the simulation window.
class SimulationFixture
{
public:
    SimulationFixture()
    {
        describeApplication();
        flow = std::make_unique<ApplicationFlow>();
        flow->start();
        form = flow->simulationWindow();
        title = flow->titleWindow();
    }

    bool shown() const { return QTest::qWaitForWindowExposed(form); }

    /// a control of the simulation window
    template<class Control> Control *child(const char *name) const
    {
        return ::child<Control>(form, name);
    }
    QScrollBar *slider(const char *name) const { return child<QScrollBar>(name); }
    QString text(const char *readout) const { return child<controls::TextBox>(readout)->text(); }
    controls::IntervalTimer *timer() const { return child<controls::IntervalTimer>("Timer1"); }

    /// twips, as the title window reports it now
    float referenceLength() const { return title->outerHeightTwips(); }

    /// ticks, each delivered to the very handler the timer runs
    void tick(int count = 1) const
    {
        for (int n = 0; n < count; ++n)
            emit timer()->timeout();
    }

    /// the ball stands exactly where the model places it for the angle theta, with the
    /// reference length the title window has now
    void verifyBallAt(const char *ball, model::Body body, double theta) const
    {
        const auto *box = child<controls::PictureBox>(ball);
        const model::BallPlace place = model::ballPlace(body, theta, referenceLength());
        COMPARE_EXACT(box->left(), place.left);
        COMPARE_EXACT(box->top(), place.top);
    }

    /// moves a slider the way a user would, one committed change at a time
    static void setSlider(QScrollBar *bar, int value)
    {
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_Home);
        for (int i = 0; i < value; ++i)
            QTest::keyClick(bar, Qt::Key_Right);
    }
    void setSlider(const char *name, int value) const { setSlider(slider(name), value); }
    /// as setSlider(), from the other end first, so that the last key commits a change even
    /// where the slider already stood at the value
    void setSliderAfresh(const char *name, int value) const
    {
        QScrollBar *bar = slider(name);
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_End);
        setSlider(bar, value);
    }

    void start() const { QTest::mouseClick(child<QPushButton>("Command1"), Qt::LeftButton); }

    /// starts a run whose ticks come only from tick(): the real timer is switched off right
    /// after Start armed it, so the test decides when each tick arrives
    void startWithTestClock() const
    {
        start();
        timer()->setEnabled(false);
    }
    void stop() const { QTest::mouseClick(child<QPushButton>("Command2"), Qt::LeftButton); }
    void back() const { QTest::mouseClick(child<QPushButton>("Command3"), Qt::LeftButton); }
    void forward() const
    {
        QTest::mouseClick(::child<QPushButton>(title, "Command2"), Qt::LeftButton);
    }

    bool running() const { return !child<QPushButton>("Command1")->isEnabled(); }

    std::unique_ptr<ApplicationFlow> flow;
    Form2 *form = nullptr;
    Form1 *title = nullptr;
};

/// what one tick left on the screen
struct Shown
{
    QString time;
    QString displacement1;
    QString displacement2;
    float left1, top1, left2, top2;

    static Shown of(const SimulationFixture &app)
    {
        const auto *ball1 = app.child<controls::PictureBox>("Pelota1");
        const auto *ball2 = app.child<controls::PictureBox>("Pelota2");
        return {app.text("Label20"), app.text("Label17"), app.text("Label18"), ball1->left(),
            ball1->top(), ball2->left(), ball2->top()};
    }

    bool operator==(const Shown &) const = default;
};

inline char *toString(const Shown &shown)
{
    return QTest::toString(QStringLiteral("time %1, displacements %2 and %3, balls at (%4, %5) "
                                          "and (%6, %7)")
                               .arg(shown.time, shown.displacement1, shown.displacement2)
                               .arg(shown.left1, 0, 'g', 9)
                               .arg(shown.top1, 0, 'g', 9)
                               .arg(shown.left2, 0, 'g', 9)
                               .arg(shown.top2, 0, 'g', 9));
}
