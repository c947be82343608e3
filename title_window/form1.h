#pragma once

#include "controls/forward.h"
#include "window/form_window.h"

// The title window: the maker's mark, the institution, the program's title and the author,
// with "Salir" and "Continuar". Its outer height is the scale of the simulation window's
// circles, so it exists, shown or hidden, while the simulation window does.
class Form1 final : public window::FormWindow
{
    Q_OBJECT

public:
    /// with the institution and the author the program was built with
    Form1();
    /// institution: its lines separated by '\n'
    Form1(const QString &institution, const QString &author);

signals:
    /// "Continuar"
    void switchToSimulationWindow();
    /// "Salir", or the window was closed
    void programEnd();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    controls::Picture *Image1;
    controls::Caption *Label1;
    controls::Caption *Label2;
    controls::Caption *Label3;
    controls::PushButton *Command1;
    controls::PushButton *Command2;
};
