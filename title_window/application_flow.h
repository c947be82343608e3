#pragma once

#include "simulation_window/form2.h"
#include "title_window/form1.h"

#include <QObject>

#include <memory>

// The program's two windows and the way between them: it opens on the simulation window,
// "Regresar" and "Continuar" swap the two, and "Salir" or closing either window ends it.
// Each window is created once, the title window on the first read of its outer height, and
// afterwards only hidden and shown again.
class ApplicationFlow final : public QObject
{
    Q_OBJECT

public:
    ApplicationFlow();
    ~ApplicationFlow() override;

    /// creates the simulation window, whose load creates the title window hidden, and shows it
    void start();

    Form2 *simulationWindow() const { return m_form2.get(); }
    /// null until the simulation window's load has read its outer height
    Form1 *titleWindow() const { return m_form1.get(); }

signals:
    /// both windows are closed and the event loop has been told to return 0
    void ended();

private:
    float titleOuterHeight();
    void switchToTitleWindow();
    void switchToSimulationWindow();
    void endProgram();

    std::unique_ptr<Form1> m_form1;
    std::unique_ptr<Form2> m_form2;
};
