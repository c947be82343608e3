#include "simulation_window/form2.h"

#include "ball_voice.h"

#include "assets/pictures.h"
#include "controls/interval_timer.h"
#include "controls/line_control.h"
#include "controls/picture_box.h"
#include "controls/push_button.h"
#include "controls/readout.h"
#include "controls/scroll_bar.h"
#include "display/number_forms.h"
#include "lesson/lesson.h"
#include "model/kinematics.h"
#include "model/projection.h"
#include "model/settings.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcut>

using controls::IntervalTimer;
using controls::ScrollBar;

Form2::Form2(std::function<float()> referenceLength)
    : FormWindow(QStringLiteral("Rotelia."), QString::fromUtf8("Ventana de simulación"),
        assets::programIcon(), 11385, 7995),
      m_referenceLength(std::move(referenceLength))
{
    setObjectName(QStringLiteral("Form2"));
    createControls();
    giveTheResultsTheirSpokenForms();
    m_run = new run::Run([this](model::Body body) { return settingsOf(body); },
        [this] { return HScroll7->value(); }, this);
    giveTheBallsAVoice();
    setFocusOrder();
    connectHandlers();
    addDataKey();
    addSoundKey();
    addMenuKey();
    addLessonKeys();
    Form_Load();
}

// One handler for each event of one control. A slider's valueChanged is its Change: the bars
// do not track, so nothing arrives while a thumb is dragged.
void Form2::connectHandlers()
{
    connect(HScroll1, &QScrollBar::valueChanged, this, &Form2::HScroll1_Change);
    connect(HScroll2, &QScrollBar::valueChanged, this, &Form2::HScroll2_Change);
    connect(HScroll3, &QScrollBar::valueChanged, this, &Form2::HScroll3_Change);
    connect(HScroll4, &QScrollBar::valueChanged, this, &Form2::HScroll4_Change);
    connect(HScroll5, &QScrollBar::valueChanged, this, &Form2::HScroll5_Change);
    connect(HScroll6, &QScrollBar::valueChanged, this, &Form2::HScroll6_Change);
    connect(HScroll7, &QScrollBar::valueChanged, this, &Form2::HScroll7_Change);
    connect(Command1, &QPushButton::clicked, this, &Form2::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Form2::Command3_Click);
    connect(Timer1, &IntervalTimer::timeout, this, &Form2::Timer1_Timer);
    connect(m_run, &run::Run::started, this, &Form2::runStarted);
    connect(m_run, &run::Run::ticked, this, &Form2::showTick);
    connect(m_run, &run::Run::ended, this, &Form2::runEnded);
}

// The results a run ends on are heard one after the other, before anything else the end of the
// run brings: short, so that all three are heard within a few seconds.
void Form2::giveTheResultsTheirSpokenForms()
{
    //: What a screen reader says of the run's time when the run ends; %1 is the time
    Label20->setToldAs(tr("Tiempo %1"));
    //: What a screen reader says of body 1's angle when the run ends; %1 is in degrees
    Label17->setToldAs(tr("Ángulo 1, %1 grados"));
    //: What a screen reader says of body 2's angle when the run ends; %1 is in degrees
    Label18->setToldAs(tr("Ángulo 2, %1 grados"));
}

void Form2::giveTheBallsAVoice()
{
    for (BodyControls *body : {&m_body1, &m_body2})
        body->voice = new BallVoice(body->ball, body->body, *m_run);
}

// Ctrl+D opens the run's data, from wherever the focus is in the window.
void Form2::addDataKey()
{
    auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), this);
    connect(shortcut, &QShortcut::activated, this, &Form2::dataWindowAsked);
}

// Ctrl+M turns the run's sound on or off, from wherever the focus is in the window.
void Form2::addSoundKey()
{
    auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_M), this);
    connect(shortcut, &QShortcut::activated, this, &Form2::soundAsked);
}

namespace {

QKeySequence lessonLinkKey()
{
    return QKeySequence(Qt::CTRL | Qt::Key_L);
}

QKeySequence lessonSaveKey()
{
    return QKeySequence(Qt::CTRL | Qt::Key_S);
}

} // namespace

// Ctrl+L copies the set-up as a link and Ctrl+S saves it as a lesson, from wherever the focus
// is in the window.
void Form2::addLessonKeys()
{
    auto *link = new QShortcut(lessonLinkKey(), this);
    connect(link, &QShortcut::activated, this, &Form2::lessonLinkAsked);
    auto *save = new QShortcut(lessonSaveKey(), this);
    connect(save, &QShortcut::activated, this, &Form2::lessonSaveAsked);
}

// Qt makes the Menu key a context-menu event on X11 and Windows, but Shift+F10 a key like any
// other on X11, Wayland and in a browser; on Windows it gives the key to the program only where a
// shortcut claims it. So a shortcut claims it; where the desktop has made no window the active
// one (a headless compositor), no shortcut acts, and the key comes from the control with the
// focus, none of which takes it, to the window itself.
void Form2::addMenuKey()
{
    auto *shortcut = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this);
    connect(shortcut, &QShortcut::activated, this, [this] { openContextMenu(std::nullopt); });
}

void Form2::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        openContextMenu(std::nullopt);
        return;
    }
    FormWindow::keyPressEvent(event);
}

// A right click anywhere on the window or the Menu key.
void Form2::contextMenuEvent(QContextMenuEvent *event)
{
    openContextMenu(event->reason() == QContextMenuEvent::Mouse
            ? std::optional<QPoint>(event->globalPos())
            : std::nullopt);
}

// Made only when asked for, so the window's start pays nothing for it, and popped up rather
// than run in a loop of its own, which a browser cannot give. From the keyboard the first entry
// has the focus, so that Enter chooses it and a screen reader says it.
void Form2::openContextMenu(std::optional<QPoint> at)
{
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *data = menu->addAction(QStringLiteral("Datos de la corrida"));
    data->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(data, &QAction::triggered, this, &Form2::dataWindowAsked);
    QAction *link = menu->addAction(tr("Copiar enlace de la lección"));
    link->setShortcut(lessonLinkKey());
    connect(link, &QAction::triggered, this, &Form2::lessonLinkAsked);
    QAction *save = menu->addAction(tr("Guardar lección..."));
    save->setShortcut(lessonSaveKey());
    connect(save, &QAction::triggered, this, &Form2::lessonSaveAsked);
    const bool fromTheKeyboard = !at;
    if (fromTheKeyboard) {
        const QWidget *focused = focusWidget() ? focusWidget() : this;
        at = focused->mapToGlobal(focused->rect().center());
    }
    menu->popup(*at);
    if (fromTheKeyboard)
        menu->setActiveAction(menu->actions().first());
}

// A window beside this one may cover the sliders where the screen has no room for both, never
// the circles: from the left of their axes, with room for a ball beyond, to the window's edge.
QRect Form2::keptInSight() const
{
    const int left = std::max(0, std::min(Line4->x(), Line2->x()) - Pelota1->width());
    return {left, 0, width() - left, height()};
}

// Runs once, before the window is first drawn.
void Form2::Form_Load()
{
    placeAtRest(m_body1);
    placeAtRest(m_body2);
    Command2->setEnabled(false);
    const QString zero = display::integerForm(0);
    for (controls::Readout *readout :
        {Label8, Label9, Label10, Label11, Label12, Label13, Label14, Label17, Label18, Label20})
        readout->showValue(zero);
}

void Form2::HScroll1_Change()
{
    showAngle(m_body1);
}

void Form2::HScroll2_Change()
{
    showVelocity(m_body1);
}

void Form2::HScroll3_Change()
{
    showAcceleration(m_body1);
}

void Form2::HScroll4_Change()
{
    showAngle(m_body2);
}

void Form2::HScroll5_Change()
{
    showVelocity(m_body2);
}

void Form2::HScroll6_Change()
{
    showAcceleration(m_body2);
}

void Form2::HScroll7_Change()
{
    Label14->showValue(display::integerForm(HScroll7->value()));
}

// "Iniciar Movimiento". The timer is armed before the run resets its time; that is safe
// because ticks arrive only between handlers. The time readout and the balls keep what they
// show until the first tick.
void Form2::Command1_Click()
{
    Timer1->setEnabled(true);
    Timer1->setInterval(model::tickMilliseconds);
    m_run->start();
}

// "Detener Movimiento": everything stays where the last tick left it.
void Form2::Command2_Click()
{
    m_run->stop(run::Ending::Stopped);
}

// "Regresar": stops any run and leaves for the title window. Nothing is reset, so the window
// comes back exactly as it was left, idle. With no run going, the controls are unlocked all
// the same.
void Form2::Command3_Click()
{
    if (m_run->isRunning())
        m_run->stop(run::Ending::LeftForTitleWindow);
    else
        unlock();
    emit switchToTitleWindow();
}

// One step of the simulation clock; the run reads the sliders afresh and tells what the
// model gives, or ends.
void Form2::Timer1_Timer()
{
    m_run->tick();
}

void Form2::runStarted()
{
    lockSliders(m_body1, true);
    lockSliders(m_body2, true);
    // Start disables the button that has the focus. The focus stays on it until it is given to
    // Stop, the next action, instead of passing on to "Regresar", where the next Space would
    // leave the window; the end of a run does the same the other way.
    disableHoldingFocus(Command1);
    Command2->setEnabled(true);
    if (focusWidget() == Command1)
        Command2->setFocus();
    quietRunReadouts(true);
    const QString zero = display::groupedWholeForm(0);
    Label17->showValue(zero);
    Label18->showValue(zero);
}

// The time, then each ball, Left before Top, then each accumulated displacement.
void Form2::showTick(const run::Tick &tick)
{
    Label20->showValue(display::groupedWholeForm(tick.time));
    for (const BodyControls *body : {&m_body1, &m_body2})
        placeBall(*body, tick.body(body->body).angle);
    for (const BodyControls *body : {&m_body1, &m_body2})
        body->displacementReadout->showValue(
            display::groupedWholeForm(tick.body(body->body).displacement));
}

void Form2::runEnded()
{
    unlock();
}

// An angle slider shows its value and moves its ball there at once, so the student sees
// where the ball will start.
void Form2::showAngle(const BodyControls &body)
{
    body.angleReadout->showValue(display::integerForm(body.angle->value()));
    placeBall(body, model::sliderAngle(body.angle->value()));
    body.voice->standsAt(body.angle->value());
}

void Form2::showVelocity(const BodyControls &body)
{
    body.velocityReadout->showValue(display::generalForm(body.velocity->shownValue()));
}

void Form2::showAcceleration(const BodyControls &body)
{
    body.accelerationReadout->showValue(display::generalForm(body.acceleration->shownValue()));
}

// The reference length is fetched afresh for every placement, so resizing the title window
// takes effect at the next one.
void Form2::placeBall(const BodyControls &body, double theta)
{
    moveBall(body, model::ballPlace(body.body, theta, m_referenceLength()));
}

void Form2::placeAtRest(const BodyControls &body)
{
    moveBall(body, model::restPlace(body.body, m_referenceLength()));
    body.voice->standsAt(0);
}

void Form2::moveBall(const BodyControls &body, model::BallPlace place)
{
    body.ball->setLeft(place.left);
    body.ball->setTop(place.top);
}

void Form2::lockSliders(const BodyControls &body, bool locked)
{
    for (ScrollBar *bar : {body.angle, body.velocity, body.acceleration})
        bar->setEnabled(!locked);
}

// Stop, Return and the end of a run. A screen reader hears the run's last readouts once.
void Form2::unlock()
{
    Timer1->setEnabled(false);
    lockSliders(m_body1, false);
    lockSliders(m_body2, false);
    Command1->setEnabled(true);
    // The readouts speak again before the focus moves, so that a screen reader hears the
    // results with the move.
    quietRunReadouts(false);
    disableHoldingFocus(Command2);
    if (focusWidget() == Command2)
        Command1->setFocus();
}

// The run's readouts change a hundred times a second; a screen reader is told of them once
// the run is over.
void Form2::quietRunReadouts(bool quiet)
{
    for (controls::Readout *readout : {Label20, Label17, Label18})
        readout->setQuiet(quiet);
}

const Form2::BodyControls &Form2::controlsOf(model::Body body) const
{
    return body == model::Body::One ? m_body1 : m_body2;
}

run::BodySettings Form2::settingsOf(model::Body body) const
{
    const BodyControls &c = controlsOf(body);
    return {c.angle->value(), c.velocity->value(), c.acceleration->value()};
}

std::array<ScrollBar *, 7> Form2::slidersInLessonOrder() const
{
    return {HScroll1, HScroll2, HScroll3, HScroll4, HScroll5, HScroll6, HScroll7};
}

// Each slider is set as its keys set it, one committed change, so that its handler shows the
// value and places the ball; the sliders stay the only store of the set-up.
void Form2::standOn(const lesson::Lesson &lesson)
{
    const auto sliders = slidersInLessonOrder();
    for (std::size_t i = 0; i < sliders.size(); ++i)
        sliders[i]->setValue(lesson.positions[i]);
    m_lessonTitle = lesson.title;
    m_lessonInstructions = lesson.instructions;
    showLessonOnCaption();
}

lesson::Lesson Form2::setUp() const
{
    lesson::Lesson now;
    const auto sliders = slidersInLessonOrder();
    for (std::size_t i = 0; i < sliders.size(); ++i)
        now.positions[i] = sliders[i]->value();
    now.title = m_lessonTitle;
    now.instructions = m_lessonInstructions;
    return now;
}

// The caption bar shows the title and the instructions after the program's name; a screen
// reader hears them as the window's name, said apart with a pause in place of the dash.
void Form2::showLessonOnCaption()
{
    const QString title = QString::fromStdString(m_lessonTitle);
    const QString instructions = QString::fromStdString(m_lessonInstructions);
    if (title.isEmpty() && instructions.isEmpty())
        return;
    if (title.isEmpty() || instructions.isEmpty()) {
        //: The caption bar of the simulation window opened on a lesson: the lesson's title, or
        //: its instructions, after the program's name
        setWindowTitle(tr("Rotelia. %1").arg(title.isEmpty() ? instructions : title));
        return;
    }
    //: The caption bar of the simulation window opened on a lesson: its title and instructions
    setWindowTitle(tr("Rotelia. %1 — %2").arg(title, instructions));
    //: The same caption as a screen reader hears it, without the dash
    setAccessibleName(tr("Rotelia. %1. %2").arg(title, instructions));
}

void Form2::closeEvent(QCloseEvent *event)
{
    Timer1->setEnabled(false);
    event->accept();
    emit programEnd();
}
