#pragma once

#include "window/switch_guard.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>
#include <vector>

class DataWindow;
class Form1;
struct LessonOpened;
namespace run_data {
class RunRecord;
}
namespace sound {
class MotionSound;
}
namespace window {
class TopLevelWindow;
}
class Form2;

// The program's windows and the way between them: it opens on the simulation window,
// "Regresar" and "Continuar" swap the two main windows, and "Salir" or closing either of them
// ends it. Each main window is created once, at the start, and afterwards only hidden and
// shown again. A companion window belongs to the simulation window: it is shown only while
// that window is, goes with it when the title window takes its place and comes back with it.
// Every rule that concerns all the windows (the zoom, keeping them on the screen, the guard
// that keeps input meant for one window from acting on the next) goes through one list.
class ApplicationFlow final : public QObject
{
    Q_OBJECT

public:
    enum class Role {
        /// the simulation window or the title window: exactly one of them is shown
        Main,
        /// shown only beside the simulation window
        CompanionOfSimulation,
    };

    struct Entry
    {
        window::TopLevelWindow *window;
        Role role;
    };

    ApplicationFlow();
    ~ApplicationFlow() override;

    /// creates the title window hidden, then the simulation window, whose load reads the title
    /// window's outer height, and shows the simulation window
    void start();
    /// as start(), the simulation window standing on the lesson given, or at 0 with a message
    /// that tells what was wrong with it (app/lesson_opening.h)
    void start(const LessonOpened &opened);

    Form2 *simulationWindow() const { return m_form2.get(); }
    Form1 *titleWindow() const { return m_form1.get(); }
    /// "Datos de la corrida", once it has been asked for
    DataWindow *dataWindow() const { return m_dataWindow; }
    /// the run's sound, once it has been turned on
    sound::MotionSound *motionSound() const { return m_sound.get(); }

    /// every window of the flow, the two main windows first
    QList<Entry> windows() const;

    /// takes a window that keeps the simulation window company; it starts hidden, at the zoom
    /// the others have, and lives as long as the flow
    void addCompanion(std::unique_ptr<window::TopLevelWindow> companion);
    /// shows the companion beside the simulation window, or as soon as that window is shown
    void showCompanion(window::TopLevelWindow *companion);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    /// both windows are closed and the event loop has been told to return 0
    void ended();
    /// Ctrl+M turned the sound on or off, or it went off by itself: what a screen reader should
    /// say ("Sonido activado", "Sonido desactivado", once where there is no audio device that
    /// nothing will be heard, and that sound is gone where its stream stopped)
    void soundSwitched(const QString &spoken);

private:
    struct Companion
    {
        std::unique_ptr<window::TopLevelWindow> window;
        /// shown again with the simulation window: it was open when the title window came
        bool comesBack = false;
    };

    void switchToTitleWindow();
    void switchToSimulationWindow();
    void endProgram();
    /// made the first time it is asked for, so that the start pays nothing for it
    void openDataWindow();
    /// the sound is made the first time it is asked for, and only then is the audio loaded
    void switchSound();
    void copyLessonLink();
    void saveLesson();
    void tellLessonProblem(const LessonOpened &opened);

    void zoom(int step);
    bool fitsOnScreen(int zoomPercent) const;
    void addToFlow(window::TopLevelWindow *window);

    window::SwitchGuard m_switchGuard;
    std::unique_ptr<Form1> m_form1;
    std::unique_ptr<Form2> m_form2;
    /// the current run as data, kept from the start so that the data window, whenever it is
    /// opened, shows the whole of it
    std::unique_ptr<run_data::RunRecord> m_record;
    std::vector<Companion> m_companions;
    DataWindow *m_dataWindow = nullptr;
    std::unique_ptr<sound::MotionSound> m_sound;
    /// what a reader is told of the sound once the presses settle
    QString m_soundSpoken;
    /// where the student last saved a lesson in this session, kept in memory alone
    QString m_lessonFolder;
    QTimer m_soundSettles;
};
