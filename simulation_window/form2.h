#pragma once

#include "platform/form_window.h"
#include "platform/forward.h"

#include <functional>

namespace model {
enum class Body;
struct BallPlace;
} // namespace model

// The simulation window: seven sliders with their readouts on the left, two balls circling
// two pairs of axes on the right, and the buttons that start, stop and leave a run.
class Form2 final : public platform::FormWindow
{
    Q_OBJECT

public:
    /// referenceLength gives H, the title window's outer height in twips, afresh at every call
    explicit Form2(std::function<float()> referenceLength);

signals:
    /// the last step of "Regresar"
    void switchToTitleWindow();
    /// the window was closed: the program ends
    void programEnd();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // What one body is made of on the screen: its three sliders, their readouts, its
    // accumulated displacement and its ball.
    struct BodyControls
    {
        model::Body body;
        platform::ScrollBar *angle;
        platform::ScrollBar *velocity;
        platform::ScrollBar *acceleration;
        platform::Readout *angleReadout;
        platform::Readout *velocityReadout;
        platform::Readout *accelerationReadout;
        platform::Readout *displacementReadout;
        platform::PictureBox *ball;
    };

    void createControls();
    void setFocusOrder();
    void connectHandlers();

    void Form_Load();
    void HScroll1_Change();
    void HScroll2_Change();
    void HScroll3_Change();
    void HScroll4_Change();
    void HScroll5_Change();
    void HScroll6_Change();
    void HScroll7_Change();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Timer1_Timer();

    void showAngle(const BodyControls &body);
    void showVelocity(const BodyControls &body);
    void showAcceleration(const BodyControls &body);
    void placeBall(const BodyControls &body, double theta);
    void placeAtRest(const BodyControls &body);
    void moveBall(const BodyControls &body, model::BallPlace place);
    void lockSliders(const BodyControls &body, bool locked);
    void endRun();
    void quietRunReadouts(bool quiet);
    /// radians, from the positions the body's sliders have now
    double bodyAngle(const BodyControls &body) const;
    /// degrees, from the positions the body's sliders have now
    double displacementValue(const BodyControls &body) const;

    platform::Label *Label1;
    platform::Label *Label2;
    platform::Label *Label3;
    platform::Label *Label4;
    platform::Label *Label5;
    platform::Label *Label6;
    platform::Label *Label7;
    platform::Readout *Label8;
    platform::Readout *Label9;
    platform::Readout *Label10;
    platform::Readout *Label11;
    platform::Readout *Label12;
    platform::Readout *Label13;
    platform::Readout *Label14;
    platform::Label *Label15;
    platform::Label *Label16;
    platform::Readout *Label17;
    platform::Readout *Label18;
    platform::Label *Label19;
    platform::Readout *Label20;
    platform::ScrollBar *HScroll1;
    platform::ScrollBar *HScroll2;
    platform::ScrollBar *HScroll3;
    platform::ScrollBar *HScroll4;
    platform::ScrollBar *HScroll5;
    platform::ScrollBar *HScroll6;
    platform::ScrollBar *HScroll7;
    platform::PushButton *Command1;
    platform::PushButton *Command2;
    platform::PushButton *Command3;
    platform::LineControl *Line1;
    platform::LineControl *Line2;
    platform::LineControl *Line3;
    platform::LineControl *Line4;
    platform::LineControl *Line5;
    platform::LineControl *Line6;
    platform::PictureBox *Pelota1;
    platform::PictureBox *Pelota2;
    platform::IntervalTimer *Timer1;

    BodyControls m_body1 {};
    BodyControls m_body2 {};
    std::function<float()> m_referenceLength;
    /// time units; set to 0 by every Start and advanced by each tick that continues the run
    double m_time = 0;
};
