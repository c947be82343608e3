#include "app/application_flow.h"

#include "simulation_window/form2.h"
#include "title_window/form1.h"

#include <QCoreApplication>

ApplicationFlow::ApplicationFlow() = default;

ApplicationFlow::~ApplicationFlow() = default;

// The title window is made first, hidden: its outer height is the reference length of the
// simulation window's circles, which the simulation window's load step already needs.
void ApplicationFlow::start()
{
    m_form1 = std::make_unique<Form1>();
    connect(m_form1.get(), &Form1::switchToSimulationWindow, this,
        &ApplicationFlow::switchToSimulationWindow);
    connect(m_form1.get(), &Form1::programEnd, this, &ApplicationFlow::endProgram);

    const Form1 *title = m_form1.get();
    m_form2 = std::make_unique<Form2>([title] { return title->outerHeightTwips(); });
    connect(
        m_form2.get(), &Form2::switchToTitleWindow, this, &ApplicationFlow::switchToTitleWindow);
    connect(m_form2.get(), &Form2::programEnd, this, &ApplicationFlow::endProgram);
    show(m_form2.get());
}

// Plain show and hide, never a modal loop, so switching any number of times nests nothing.
void ApplicationFlow::switchToTitleWindow()
{
    m_form2->hide();
    show(m_form1.get());
}

void ApplicationFlow::switchToSimulationWindow()
{
    m_form1->hide();
    show(m_form2.get());
}

// Hiding sends no close event, so the other window's close handler never runs; the windows
// themselves go when the event loop has returned.
void ApplicationFlow::endProgram()
{
    m_form2->hide();
    m_form1->hide();
    QCoreApplication::exit(0);
    emit ended();
}

// The guard learns of each window shown, so that nothing begun on the one before acts on it.
void ApplicationFlow::show(window::FormWindow *window)
{
    window->showAsOnlyWindow();
    m_switchGuard.windowShown(window);
}
