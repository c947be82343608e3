#include "app/application_flow.h"

#include "app/lesson_opening.h"
#include "lesson_link.h"
#include "lesson_saving.h"

#include "accessibility/accessibility.h"
#include "data_window/data_window.h"
#include "lesson/writer.h"
#include "reference_frame/zoom.h"
#include "run_data/run_record.h"
#include "simulation_window/form2.h"
#include "sound/motion_sound.h"
#include "title_window/form1.h"
#include "window/form_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <iterator>

namespace {

// Longer than the gap between two presses of a key held down or sent in a burst, short enough to
// be heard as the answer to the press.
constexpr int soundSettlesMs = 250;

} // namespace

ApplicationFlow::ApplicationFlow() = default;

ApplicationFlow::~ApplicationFlow() = default;

// The title window is made first, hidden: its outer height is the reference length of the
// simulation window's circles, which the simulation window's load step already needs.
void ApplicationFlow::start()
{
    start(LessonOpened());
}

void ApplicationFlow::start(const LessonOpened &opened)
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
    m_record = std::make_unique<run_data::RunRecord>(m_form2->currentRun());
    connect(m_form2.get(), &Form2::dataWindowAsked, this, &ApplicationFlow::openDataWindow);
    connect(m_form2.get(), &Form2::soundAsked, this, &ApplicationFlow::switchSound);
    connect(m_form2.get(), &Form2::lessonLinkAsked, this, &ApplicationFlow::copyLessonLink);
    connect(m_form2.get(), &Form2::lessonSaveAsked, this, &ApplicationFlow::saveLesson);
    addToFlow(m_form1.get());
    addToFlow(m_form2.get());
    // Set before the window is first shown, so that its first picture is the lesson's.
    if (opened.lesson)
        m_form2->standOn(*opened.lesson);
    m_form2->showAsOnlyWindow();
    m_switchGuard.windowsShown({m_form2.get()});
    if (!opened.problemHeadline.isEmpty())
        tellLessonProblem(opened);
}

// Over the simulation window, which stays at 0 behind it; closed, it hands the keyboard back to
// the window's first slider. It does not hold up the start: nothing waits for it to be answered.
void ApplicationFlow::tellLessonProblem(const LessonOpened &opened)
{
    auto *box = new QMessageBox(
        QMessageBox::Warning, tr("Rotelia"), opened.problem(), QMessageBox::Ok, m_form2.get());
    box->setObjectName(QStringLiteral("LessonProblem"));
    // Text from a file or a link is never read as markup.
    box->setTextFormat(Qt::PlainText);
    // A screen reader speaks a message box's text as the box opens, and then its button as the
    // focus lands there; on a busy machine the button's news cuts the text short after its
    // first sentence, or comes before it and the text is never heard. So the headline is the
    // box's own name, which the reader says with the focus's news, and its text alone, and what
    // was wrong comes with the button that has the focus, as its description.
    if (auto *text = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
        text->setAccessibleName(opened.problemHeadline);
    box->setAccessibleName(opened.problemHeadline);
    box->button(QMessageBox::Ok)->setAccessibleDescription(opened.problemReason);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The keyboard goes back to the window, where a desktop's window manager would not give it
    // (a browser's page, for one).
    connect(box, &QMessageBox::finished, m_form2.get(), &QWidget::activateWindow);
    box->open();
}

// The link names the sliders' positions now, with the title and instructions the window was
// opened with; a screen reader hears that it is on the clipboard.
void ApplicationFlow::copyLessonLink()
{
    QGuiApplication::clipboard()->setText(lessonLink(m_form2->setUp()));
    accessibility::tellReader(m_form2.get(),
        lessonLinksToAPage() ? tr("Enlace de la lección copiado") : tr("Lección copiada"));
}

void ApplicationFlow::saveLesson()
{
    const std::string text = lesson::lessonText(m_form2->setUp()) + '\n';
    offerLessonFile(m_form2.get(), QByteArray::fromStdString(text), m_lessonFolder);
}

QList<ApplicationFlow::Entry> ApplicationFlow::windows() const
{
    QList<Entry> all {{m_form2.get(), Role::Main}, {m_form1.get(), Role::Main}};
    for (const Companion &companion : m_companions)
        all.append({companion.window.get(), Role::CompanionOfSimulation});
    return all;
}

void ApplicationFlow::addToFlow(window::TopLevelWindow *window)
{
    connect(window, &window::TopLevelWindow::zoomAsked, this, &ApplicationFlow::zoom);
}

void ApplicationFlow::addCompanion(std::unique_ptr<window::TopLevelWindow> companion)
{
    companion->hide();
    // Closing a companion hides it; it never ends the program.
    companion->setAttribute(Qt::WA_QuitOnClose, false);
    companion->applyZoom();
    companion->installEventFilter(this);
    addToFlow(companion.get());
    m_companions.push_back({std::move(companion)});
}

void ApplicationFlow::showCompanion(window::TopLevelWindow *companion)
{
    for (Companion &c : m_companions) {
        if (c.window.get() != companion)
            continue;
        if (m_form2->isVisible()) {
            companion->showBeside(m_form2.get());
            companion->activateWindow();
        } else
            c.comesBack = true;
    }
}

// A companion closed while it has the keyboard gives it back to the simulation window. A window
// manager usually does so, but not every desktop does, and a browser's page does not: the keys
// would reach no window. Qt has already taken the keyboard from the companion when it tells of
// the hiding, so no window has it then.
bool ApplicationFlow::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Hide && m_form2->isVisible() && !QApplication::activeWindow())
        m_form2->activateWindow();
    return false;
}

void ApplicationFlow::openDataWindow()
{
    if (!m_dataWindow) {
        auto made = std::make_unique<DataWindow>(*m_record);
        m_dataWindow = made.get();
        addCompanion(std::move(made));
    }
    showCompanion(m_dataWindow);
}

void ApplicationFlow::switchSound()
{
    if (!m_sound) {
        m_sound = std::make_unique<sound::MotionSound>(m_form2->currentRun());
        connect(
            m_sound.get(), &sound::MotionSound::switched, this, &ApplicationFlow::soundSwitched);
        // A screen reader hears it from the control with the focus, wherever that is, once the
        // presses have stopped coming: only how it stands then.
        connect(m_sound.get(), &sound::MotionSound::switched, this, [this](const QString &spoken) {
            m_soundSpoken = spoken;
            m_soundSettles.start();
        });
        m_soundSettles.setSingleShot(true);
        m_soundSettles.setInterval(soundSettlesMs);
        connect(&m_soundSettles, &QTimer::timeout, this, [this] {
            accessibility::tellReader(m_form2.get(), m_soundSpoken, QStringLiteral("sound"));
        });
    }
    m_sound->toggle();
}

// Plain show and hide, never a modal loop, so switching any number of times nests nothing. The
// guard learns of the windows each switch shows, so that nothing begun on the one before acts
// on them.
void ApplicationFlow::switchToTitleWindow()
{
    for (Companion &companion : m_companions) {
        companion.comesBack = companion.window->isVisible();
        companion.window->hide();
    }
    m_form2->hide();
    m_form1->showAsOnlyWindow();
    m_switchGuard.windowsShown({m_form1.get()});
}

// The simulation window takes the input; its companions come back beside it, as they were.
void ApplicationFlow::switchToSimulationWindow()
{
    m_form1->hide();
    QList<QWidget *> shown {m_form2.get()};
    for (Companion &companion : m_companions) {
        if (!companion.comesBack)
            continue;
        companion.comesBack = false;
        companion.window->show();
        shown.append(companion.window.get());
    }
    m_form2->showAsOnlyWindow();
    m_switchGuard.windowsShown(shown);
}

// Hiding sends no close event, so no other window's close handler runs; the windows
// themselves go when the event loop has returned.
void ApplicationFlow::endProgram()
{
    for (const Entry &entry : windows())
        entry.window->hide();
    QCoreApplication::exit(0);
    emit ended();
}

// One zoom for every window and the whole session, a step at a time. A step that would make
// a main window larger than the screen's free area is not taken: the largest that fits is the
// limit. A companion lays itself out and is held to the screen by its own zoom, and stands
// beside the simulation window again. Nothing else changes: the focus, a run in progress and
// every place in twips stay.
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
    for (const Entry &entry : windows())
        entry.window->applyZoom();
    // Each grew about its centre; a companion then stands beside the simulation window again.
    for (const Companion &companion : m_companions)
        if (companion.window->isVisible() && m_form2->isVisible())
            companion.window->standBeside(*m_form2);
}

bool ApplicationFlow::fitsOnScreen(int zoomPercent) const
{
    const QWidget *shown = m_form1->isVisible() ? static_cast<QWidget *>(m_form1.get())
                                                : static_cast<QWidget *>(m_form2.get());
    const QScreen *screen = shown->screen() ? shown->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    const QSize free = screen->availableGeometry().size();
    for (const window::FormWindow *main : {static_cast<window::FormWindow *>(m_form1.get()),
             static_cast<window::FormWindow *>(m_form2.get())}) {
        const QSize outer = main->outerSizeAt(zoomPercent);
        if (outer.width() > free.width() || outer.height() > free.height())
            return false;
    }
    return true;
}
