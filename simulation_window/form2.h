#pragma once

#include "controls/forward.h"
#include "run/run.h"
#include "window/form_window.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

class BallVoice;

namespace lesson {
struct Lesson;
} // namespace lesson

namespace model {
enum class Body;
struct BallPlace;
} // namespace model

// The simulation window: seven sliders with their readouts on the left, two balls circling
// two pairs of axes on the right, and the buttons that start, stop and leave a run.
class Form2 final : public window::FormWindow
{
    Q_OBJECT

public:
    /// referenceLength gives H, the title window's outer height in twips, afresh at every call
    explicit Form2(std::function<float()> referenceLength);

    /// the run this window starts, stops and shows; other views may follow it too
    const run::Run &currentRun() const { return *m_run; }

    /// the circles and the balls on them
    QRect keptInSight() const override;
    /// sets the sliders as a student would, so that the readouts and the balls follow, and
    /// shows the lesson's title and instructions on the caption bar, where a screen reader
    /// hears them as the window's name
    void standOn(const lesson::Lesson &lesson);
    /// the set-up the sliders have now, with the title and instructions the caption shows
    lesson::Lesson setUp() const;

signals:
    /// the last step of "Regresar"
    void switchToTitleWindow();
    /// the window was closed: the program ends
    void programEnd();
    /// Ctrl+D or the context menu: the student wants the run's data beside the window
    void dataWindowAsked();
    /// Ctrl+M: the student turns the run's sound on or off
    void soundAsked();
    /// Ctrl+L or the context menu: the set-up is to go on the clipboard as a link
    void lessonLinkAsked();
    /// Ctrl+S or the context menu: the set-up is to be saved as a lesson file
    void lessonSaveAsked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // What one body is made of on the screen: its three sliders, their readouts, its
    // accumulated displacement and its ball.
    struct BodyControls
    {
        model::Body body;
        controls::ScrollBar *angle;
        controls::ScrollBar *velocity;
        controls::ScrollBar *acceleration;
        controls::Readout *angleReadout;
        controls::Readout *velocityReadout;
        controls::Readout *accelerationReadout;
        controls::Readout *displacementReadout;
        controls::PictureBox *ball;
        /// what a screen reader is told of where the ball is
        BallVoice *voice;
    };

    void createControls();
    void giveTheResultsTheirSpokenForms();
    void giveTheBallsAVoice();
    void setFocusOrder();
    void connectHandlers();
    void addDataKey();
    void addSoundKey();
    void addMenuKey();
    /// the window's context menu, at a point on the screen or, asked for from the keyboard, at
    /// the control with the focus with the focus on its first entry; every entry is made here
    void openContextMenu(std::optional<QPoint> at);
    void addLessonKeys();
    void showLessonOnCaption();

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

    void runStarted();
    void showTick(const run::Tick &tick);
    void runEnded();

    void showAngle(const BodyControls &body);
    void showVelocity(const BodyControls &body);
    void showAcceleration(const BodyControls &body);
    void placeBall(const BodyControls &body, double theta);
    void placeAtRest(const BodyControls &body);
    void moveBall(const BodyControls &body, model::BallPlace place);
    void lockSliders(const BodyControls &body, bool locked);
    void unlock();
    void quietRunReadouts(bool quiet);
    const BodyControls &controlsOf(model::Body body) const;
    /// the positions the body's sliders have now
    run::BodySettings settingsOf(model::Body body) const;
    /// HScroll1 to HScroll7, in the order a lesson gives their positions
    std::array<controls::ScrollBar *, 7> slidersInLessonOrder() const;

    controls::Caption *Label1;
    controls::Caption *Label2;
    controls::Caption *Label3;
    controls::Caption *Label4;
    controls::Caption *Label5;
    controls::Caption *Label6;
    controls::Caption *Label7;
    controls::Readout *Label8;
    controls::Readout *Label9;
    controls::Readout *Label10;
    controls::Readout *Label11;
    controls::Readout *Label12;
    controls::Readout *Label13;
    controls::Readout *Label14;
    controls::Caption *Label15;
    controls::Caption *Label16;
    controls::Readout *Label17;
    controls::Readout *Label18;
    controls::Caption *Label19;
    controls::Readout *Label20;
    controls::ScrollBar *HScroll1;
    controls::ScrollBar *HScroll2;
    controls::ScrollBar *HScroll3;
    controls::ScrollBar *HScroll4;
    controls::ScrollBar *HScroll5;
    controls::ScrollBar *HScroll6;
    controls::ScrollBar *HScroll7;
    controls::PushButton *Command1;
    controls::PushButton *Command2;
    controls::PushButton *Command3;
    controls::LineControl *Line1;
    controls::LineControl *Line2;
    controls::LineControl *Line3;
    controls::LineControl *Line4;
    controls::LineControl *Line5;
    controls::LineControl *Line6;
    controls::PictureBox *Pelota1;
    controls::PictureBox *Pelota2;
    controls::IntervalTimer *Timer1;

    BodyControls m_body1 {};
    BodyControls m_body2 {};
    std::function<float()> m_referenceLength;
    run::Run *m_run = nullptr;
    /// UTF-8; what the caption shows of the lesson the window was opened on
    std::string m_lessonTitle;
    std::string m_lessonInstructions;
};
