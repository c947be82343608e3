#pragma once

#include "window/switch_guard.h"

#include <QObject>

#include <memory>

class Form1;
namespace window {
class FormWindow;
}
class Form2;

// The program's two windows and the way between them: it opens on the simulation window,
// "Regresar" and "Continuar" swap the two, and "Salir" or closing either window ends it.
// Each window is created once, at the start, and afterwards only hidden and shown again. The
// flow owns the guard that keeps input meant for one window from acting on the next.
class ApplicationFlow final : public QObject
{
    Q_OBJECT

public:
    ApplicationFlow();
    ~ApplicationFlow() override;

    /// creates the title window hidden, then the simulation window, whose load reads the title
    /// window's outer height, and shows the simulation window
    void start();

    Form2 *simulationWindow() const { return m_form2.get(); }
    Form1 *titleWindow() const { return m_form1.get(); }

signals:
    /// both windows are closed and the event loop has been told to return 0
    void ended();

private:
    void switchToTitleWindow();
    void switchToSimulationWindow();
    void endProgram();

    void show(window::FormWindow *window);
    void zoom(int step);
    bool fitsOnScreen(int zoomPercent) const;

    window::SwitchGuard m_switchGuard;
    std::unique_ptr<Form1> m_form1;
    std::unique_ptr<Form2> m_form2;
};
