#pragma once

#include "platform/form_window.h"
#include "platform/interval_timer.h"
#include "platform/label.h"
#include "platform/line_control.h"
#include "platform/picture_box.h"
#include "platform/push_button.h"
#include "platform/readout.h"
#include "platform/scroll_bar.h"

#include <array>
#include <functional>

// The simulation window: seven sliders with their readouts on the left, two balls circling
// two pairs of axes on the right, and the buttons that start, stop and leave a run.
class Form2 final : public platform::FormWindow
{
    Q_OBJECT

public:
    /// titleOuterHeight gives the reference length H, in twips, afresh at every call
    explicit Form2(std::function<float()> titleOuterHeight);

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

signals:
    /// the last step of "Regresar"
    void switchToTitleWindow();
    /// the window was closed: the program ends
    void programEnd();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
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

    void unlock();
    /// the six sliders a run locks, in the order they are locked and unlocked
    std::array<platform::ScrollBar *, 6> bodySliders() const;
    /// radians, from the positions the body's sliders have now
    double bodyAngle(const platform::ScrollBar *A, const platform::ScrollBar *B,
        const platform::ScrollBar *C) const;
    /// degrees, from the positions the body's sliders have now
    double displacementValue(const platform::ScrollBar *A, const platform::ScrollBar *B,
        const platform::ScrollBar *C) const;

    /// twips; the title window's outer height, fetched afresh for every coordinate
    float referenceLength() const { return m_titleOuterHeight(); }

    std::function<float()> m_titleOuterHeight;
    /// time units; set to 0 by every Start and advanced by each tick that continues the run
    double m_time = 0;
};
