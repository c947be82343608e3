#pragma once

#include "platform/form_window.h"
#include "platform/forward.h"

// The title window: the maker's mark, the institution, the program's title and the author,
// with "Salir" and "Continuar". Its outer height is the scale of the simulation window's
// circles, so it exists, shown or hidden, while the simulation window does.
class Form1 final : public platform::FormWindow
{
    Q_OBJECT

public:
    Form1();

signals:
    /// "Continuar"
    void switchToSimulationWindow();
    /// "Salir", or the window was closed
    void programEnd();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    platform::Picture *Image1;
    platform::Label *Label1;
    platform::Label *Label2;
    platform::Label *Label3;
    platform::PushButton *Command1;
    platform::PushButton *Command2;
};
