#pragma once

#include "platform/form_window.h"
#include "platform/label.h"
#include "platform/push_button.h"

#include <QLabel>

// The title window: the maker's mark, the institution, the program's title and the author,
// with "Salir" and "Continuar". Its outer height is the scale of the simulation window's
// circles, so it exists, shown or hidden, from the simulation window's load on.
class Form1 final : public platform::FormWindow
{
    Q_OBJECT

public:
    Form1();

    QLabel *Image1;
    platform::Label *Label1;
    platform::Label *Label2;
    platform::Label *Label3;
    platform::PushButton *Command1;
    platform::PushButton *Command2;

signals:
    /// "Continuar"
    void switchToSimulationWindow();
    /// "Salir", or the window was closed
    void programEnd();

protected:
    void closeEvent(QCloseEvent *event) override;
};
