#include "app/application_flow.h"

#include "reference_frame/zoom.h"
#include "simulation_window/form2.h"
#include "title_window/form1.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <iterator>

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
    for (window::FormWindow *form : {static_cast<window::FormWindow *>(m_form1.get()),
             static_cast<window::FormWindow *>(m_form2.get())})
        connect(form, &window::FormWindow::zoomAsked, this, &ApplicationFlow::zoom);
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

// One zoom for both windows and the whole session, a step at a time. A step that would make
// either window larger than the screen's free area is not taken: the largest that fits is the
// limit. Nothing else changes: the focus, a run in progress and every place in twips stay.
void ApplicationFlow::zoom(int step)
{
    const int now = reference_frame::zoomPercent();
    const auto steps = std::begin(reference_frame::zoomSteps);
    const auto last = std::end(reference_frame::zoomSteps) - 1;
    auto at = std::find(steps, last + 1, now);
    if (at == last + 1)
        at = steps;
    int wanted = reference_frame::zoomSteps[0];
    if (step > 0)
        wanted = at == last ? *last : *(at + 1);
    else if (step < 0)
        wanted = at == steps ? *steps : *(at - 1);
    if (wanted == now || (wanted > now && !fitsOnScreen(wanted)))
        return;
    reference_frame::setZoomPercent(wanted);
    m_form1->applyZoom();
    m_form2->applyZoom();
}

bool ApplicationFlow::fitsOnScreen(int zoomPercent) const
{
    const QWidget *shown = m_form1->isVisible() ? static_cast<QWidget *>(m_form1.get())
                                                : static_cast<QWidget *>(m_form2.get());
    const QScreen *screen = shown->screen() ? shown->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    const QSize free = screen->availableGeometry().size();
    for (const window::FormWindow *form : {static_cast<window::FormWindow *>(m_form1.get()),
             static_cast<window::FormWindow *>(m_form2.get())}) {
        const QSize outer = form->outerSizeAt(zoomPercent);
        if (outer.width() > free.width() || outer.height() > free.height())
            return false;
    }
    return true;
}
