#pragma once

#include "title_window/application_flow.h"

#include <QTest>

#include <memory>

// The program started as main() starts it, showing the simulation window.
class SimulationFixture
{
public:
    SimulationFixture() : flow(std::make_unique<ApplicationFlow>())
    {
        flow->start();
        form = flow->simulationWindow();
        title = flow->titleWindow();
    }

    bool shown() const { return QTest::qWaitForWindowExposed(form); }

    /// twips, as the title window reports it now
    float H() const { return title->outerHeightTwips(); }

    /// one tick, delivered to the very handler the timer runs
    void tick() const { emit form->Timer1->timeout(); }

    /// moves a slider the way a user would, one committed change at a time
    static void setSlider(QScrollBar *bar, int value)
    {
        bar->setFocus();
        QTest::keyClick(bar, Qt::Key_Home);
        for (int i = 0; i < value; ++i)
            QTest::keyClick(bar, Qt::Key_Right);
    }

    void start() const { QTest::mouseClick(form->Command1, Qt::LeftButton); }

    /// starts a run whose ticks come only from tick(): the real timer is switched off right
    /// after Start armed it, so the test decides when each tick arrives
    void startWithTestClock() const
    {
        start();
        form->Timer1->setEnabled(false);
    }
    void stop() const { QTest::mouseClick(form->Command2, Qt::LeftButton); }
    void back() const { QTest::mouseClick(form->Command3, Qt::LeftButton); }
    void forward() const { QTest::mouseClick(title->Command2, Qt::LeftButton); }

    bool running() const { return !form->Command1->isEnabled(); }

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

    static Shown of(const Form2 *form)
    {
        return {form->Label20->text(), form->Label17->text(), form->Label18->text(),
            form->Pelota1->left(), form->Pelota1->top(), form->Pelota2->left(),
            form->Pelota2->top()};
    }

    bool operator==(const Shown &) const = default;
};
