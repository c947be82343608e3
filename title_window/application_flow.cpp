#include "title_window/application_flow.h"

#include <QCoreApplication>

ApplicationFlow::ApplicationFlow() = default;

ApplicationFlow::~ApplicationFlow() = default;

void ApplicationFlow::start()
{
    m_form2 = std::make_unique<Form2>([this] { return titleOuterHeight(); });
    connect(
        m_form2.get(), &Form2::switchToTitleWindow, this, &ApplicationFlow::switchToTitleWindow);
    connect(m_form2.get(), &Form2::programEnd, this, &ApplicationFlow::endProgram);
    m_form2->showAsOnlyWindow();
}

float ApplicationFlow::titleOuterHeight()
{
    if (!m_form1) {
        m_form1 = std::make_unique<Form1>();
        connect(m_form1.get(), &Form1::switchToSimulationWindow, this,
            &ApplicationFlow::switchToSimulationWindow);
        connect(m_form1.get(), &Form1::programEnd, this, &ApplicationFlow::endProgram);
    }
    return m_form1->outerHeightTwips();
}

// Plain show and hide, never a modal loop, so switching any number of times nests nothing.
void ApplicationFlow::switchToTitleWindow()
{
    m_form2->hide();
    m_form1->showAsOnlyWindow();
}

void ApplicationFlow::switchToSimulationWindow()
{
    m_form1->hide();
    m_form2->showAsOnlyWindow();
}

// Hiding sends no close event, so the other window's close handler never runs; the windows
// themselves go when the event loop has returned.
void ApplicationFlow::endProgram()
{
    m_form2->hide();
    if (m_form1)
        m_form1->hide();
    QCoreApplication::exit(0);
    emit ended();
}
