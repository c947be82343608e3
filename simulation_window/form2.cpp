#include "simulation_window/form2.h"

#include "assets/pictures.h"
#include "display/number_forms.h"
#include "model/kinematics.h"
#include "model/projection.h"
#include "platform/fonts.h"
#include "platform/twips.h"

#include <QCloseEvent>

using platform::placeControl;
using platform::TwipRect;

namespace {

// The simulation window's controls all name this face (the title window's name it without
// the "@"); both resolve to the same substitute.
const QString face = QStringLiteral("@Arial Unicode MS");
constexpr double captionPoints = 9;
constexpr double readoutPoints = 8.25;
constexpr double buttonPoints = 9.75;

platform::Label *caption(QWidget *form, const char *name, TwipRect rect, const char *text,
    Qt::Alignment alignment = Qt::AlignLeft)
{
    auto *label
        = placeControl(new platform::Label(QString::fromUtf8(text), alignment, form), name, rect);
    label->setFont(platform::formFont(face, captionPoints));
    return label;
}

// A readout is created empty; a screen reader names it after the caption beside it.
platform::Readout *readout(
    QWidget *form, const char *name, TwipRect rect, const platform::Label *caption)
{
    auto *label = placeControl(new platform::Readout(caption->text(), form), name, rect);
    label->setFont(platform::formFont(face, readoutPoints));
    return label;
}

// A screen reader names a slider after its caption.
platform::ScrollBar *slider(QWidget *form, const char *name, TwipRect rect, int maximum,
    int largeChange, platform::Label *caption)
{
    auto *bar = placeControl(new platform::ScrollBar(maximum, largeChange, form), name, rect);
    caption->setBuddy(bar);
    bar->setAccessibleName(caption->text());
    return bar;
}

platform::PushButton *button(QWidget *form, const char *name, TwipRect rect, const char *text)
{
    auto *push = placeControl(new platform::PushButton(QString::fromUtf8(text), form), name, rect);
    push->setFont(platform::formFont(face, buttonPoints));
    return push;
}

platform::LineControl *line(QWidget *form, const char *name, QPoint from, QPoint to)
{
    auto *control = new platform::LineControl(from, to, form);
    control->setObjectName(QLatin1String(name));
    return control;
}

platform::PictureBox *ball(
    QWidget *form, const char *name, const QPixmap &picture, int left, int top)
{
    auto *box = new platform::PictureBox(picture, form);
    box->setObjectName(QLatin1String(name));
    box->setLeft(float(left));
    box->setTop(float(top));
    return box;
}

} // namespace

Form2::Form2(std::function<float()> titleOuterHeight)
    : platform::FormWindow(QStringLiteral("Rotelia."), assets::programIcon(), 11385, 7995),
      m_titleOuterHeight(std::move(titleOuterHeight))
{
    setObjectName(QStringLiteral("Form2"));
    createControls();
    setFocusOrder();
    connectHandlers();
    Form_Load();
}

void Form2::createControls()
{
    Label1 = caption(this, "Label1", {240, 120, 2775, 495}, "Desplazamiento Angular Inicial 1",
        Qt::AlignHCenter);
    HScroll1 = slider(this, "HScroll1", {3120, 120, 1095, 255}, 360, 5, Label1);
    Label8 = readout(this, "Label8", {4560, 120, 975, 255}, Label1);
    Label2 = caption(this, "Label2", {240, 840, 2655, 375}, "Velocidad Angular Inicial 1");
    HScroll2 = slider(this, "HScroll2", {3120, 840, 1095, 255}, 100, 5, Label2);
    Label9 = readout(this, "Label9", {4560, 840, 975, 255}, Label2);
    Label3 = caption(this, "Label3", {240, 1440, 2655, 255}, "Aceleración Angular 1");
    HScroll3 = slider(this, "HScroll3", {3120, 1440, 1095, 255}, 10, 2, Label3);
    Label10 = readout(this, "Label10", {4560, 1440, 975, 255}, Label3);

    Line1 = line(this, "Line1", {120, 1920}, {4920, 1920});

    Label4 = caption(this, "Label4", {240, 2160, 2655, 495}, "Desplazamiento Angular Inicial 2",
        Qt::AlignHCenter);
    HScroll4 = slider(this, "HScroll4", {3120, 2160, 1095, 255}, 360, 5, Label4);
    Label11 = readout(this, "Label11", {4560, 2160, 975, 255}, Label4);
    Label5 = caption(this, "Label5", {240, 2880, 2655, 255}, "Velocidad Angular Inicial 2");
    HScroll5 = slider(this, "HScroll5", {3120, 2880, 1095, 255}, 100, 5, Label5);
    Label12 = readout(this, "Label12", {4560, 2880, 975, 255}, Label5);
    Label6 = caption(this, "Label6", {240, 3480, 2655, 255}, "Aceleración Angular 2");
    HScroll6 = slider(this, "HScroll6", {3120, 3480, 1095, 255}, 10, 2, Label6);
    Label13 = readout(this, "Label13", {4560, 3480, 975, 255}, Label6);

    Line6 = line(this, "Line6", {120, 3960}, {4920, 3960});

    Label7 = caption(this, "Label7", {240, 4200, 2415, 255}, "Tiempo Final");
    HScroll7 = slider(this, "HScroll7", {3120, 4200, 1095, 255}, 1000, 20, Label7);
    Label14 = readout(this, "Label14", {4560, 4200, 975, 255}, Label7);
    Label19 = caption(this, "Label19", {240, 4800, 2535, 255}, "Tiempo de Simulación");
    Label20 = readout(this, "Label20", {4560, 4800, 975, 255}, Label19);
    Label15 = caption(this, "Label15", {240, 5400, 3135, 255}, "Desplazamiento Angular Final 1");
    Label17 = readout(this, "Label17", {4560, 5400, 975, 255}, Label15);
    Label16 = caption(this, "Label16", {240, 6000, 3135, 255}, "Desplazamiento Angular Final 2");
    Label18 = readout(this, "Label18", {4560, 6000, 975, 255}, Label16);

    Command1 = button(this, "Command1", {480, 6600, 2295, 495}, "Iniciar Movimiento");
    Command2 = button(this, "Command2", {3000, 6600, 2295, 495}, "Detener Movimiento");
    Command3 = button(this, "Command3", {2280, 7320, 1815, 495}, "Regresar");

    Line4 = line(this, "Line4", {6840, 1920}, {10440, 1920});
    Line5 = line(this, "Line5", {8640, 240}, {8640, 3720});
    Line2 = line(this, "Line2", {6840, 5880}, {10440, 5880});
    Line3 = line(this, "Line3", {8640, 4080}, {8640, 7560});

    // Created after the axes, so each ball's opaque square lies over them.
    const QPixmap football = assets::ballPicture();
    Pelota1 = ball(this, "Pelota1", football, 10080, 1800);
    Pelota1->setAccessibleName(QStringLiteral("Pelota 1"));
    Pelota2 = ball(this, "Pelota2", football, 10080, 5760);
    Pelota2->setAccessibleName(QStringLiteral("Pelota 2"));

    Timer1 = new platform::IntervalTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
}

void Form2::setFocusOrder()
{
    QWidget *const chain[] = {HScroll1, HScroll2, HScroll3, HScroll4, HScroll5, HScroll6, Command1,
        Command2, Command3, Pelota1, Pelota2, HScroll7};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    HScroll1->setFocus();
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
    connect(Timer1, &platform::IntervalTimer::timeout, this, &Form2::Timer1_Timer);
}

// Runs once, before the window is first drawn.
void Form2::Form_Load()
{
    using model::Body;
    Pelota1->setLeft(model::restPlace(Body::One, referenceLength()).left);
    Pelota1->setTop(model::restPlace(Body::One, referenceLength()).top);
    Pelota2->setLeft(model::restPlace(Body::Two, referenceLength()).left);
    Pelota2->setTop(model::restPlace(Body::Two, referenceLength()).top);
    Command2->setEnabled(false);
    const QString zero = display::integerForm(0);
    for (QLabel *readout :
        {Label8, Label9, Label10, Label11, Label12, Label13, Label14, Label17, Label18, Label20})
        readout->setText(zero);
}

// The angle sliders show their value and move their ball there at once, so the student sees
// where the ball will start.
void Form2::HScroll1_Change()
{
    Label8->setText(display::integerForm(HScroll1->value()));
    const double theta = model::sliderAngle(HScroll1->value());
    Pelota1->setLeft(model::ballLeft(theta, referenceLength()));
    Pelota1->setTop(model::ballTop(model::Body::One, theta, referenceLength()));
}

void Form2::HScroll2_Change()
{
    Label9->setText(display::generalForm(HScroll2->value() / 10.0));
}

void Form2::HScroll3_Change()
{
    Label10->setText(display::generalForm(HScroll3->value() / 100.0));
}

void Form2::HScroll4_Change()
{
    Label11->setText(display::integerForm(HScroll4->value()));
    const double theta = model::sliderAngle(HScroll4->value());
    Pelota2->setLeft(model::ballLeft(theta, referenceLength()));
    Pelota2->setTop(model::ballTop(model::Body::Two, theta, referenceLength()));
}

void Form2::HScroll5_Change()
{
    Label12->setText(display::generalForm(HScroll5->value() / 10.0));
}

void Form2::HScroll6_Change()
{
    Label13->setText(display::generalForm(HScroll6->value() / 100.0));
}

void Form2::HScroll7_Change()
{
    Label14->setText(display::integerForm(HScroll7->value()));
}

// "Iniciar Movimiento". The timer is armed before the time is reset; that is safe because
// ticks arrive only between handlers. The time readout and the balls keep what they show
// until the first tick.
void Form2::Command1_Click()
{
    Timer1->setEnabled(true);
    Timer1->setInterval(10);
    m_time = model::startTime;
    for (platform::ScrollBar *body : bodySliders())
        body->setEnabled(false);
    Command1->setEnabled(false);
    Command2->setEnabled(true);
    const QString zero = display::groupedWholeForm(0);
    Label17->setText(zero);
    Label18->setText(zero);
}

// "Detener Movimiento": everything stays where the last tick left it.
void Form2::Command2_Click()
{
    unlock();
}

// "Regresar": stops any run and leaves for the title window. Nothing is reset, so the window
// comes back exactly as it was left, idle.
void Form2::Command3_Click()
{
    unlock();
    emit switchToTitleWindow();
}

// Shared by Stop, Return and the end of a run.
void Form2::unlock()
{
    Timer1->setEnabled(false);
    for (platform::ScrollBar *body : bodySliders())
        body->setEnabled(true);
    Command1->setEnabled(true);
    Command2->setEnabled(false);
}

// One step of the simulation clock. The sliders are read afresh at every use and nothing is
// kept between ticks, so moving the final time during a run takes effect at the next tick.
void Form2::Timer1_Timer()
{
    if (!model::runContinues(m_time, HScroll7->value())) {
        unlock();
        return;
    }
    using model::Body;
    Label20->setText(display::groupedWholeForm(m_time));
    Pelota1->setLeft(model::ballLeft(bodyAngle(HScroll1, HScroll2, HScroll3), referenceLength()));
    Pelota1->setTop(
        model::ballTop(Body::One, bodyAngle(HScroll1, HScroll2, HScroll3), referenceLength()));
    Pelota2->setLeft(model::ballLeft(bodyAngle(HScroll4, HScroll5, HScroll6), referenceLength()));
    Pelota2->setTop(
        model::ballTop(Body::Two, bodyAngle(HScroll4, HScroll5, HScroll6), referenceLength()));
    Label17->setText(display::groupedWholeForm(displacementValue(HScroll1, HScroll2, HScroll3)));
    Label18->setText(display::groupedWholeForm(displacementValue(HScroll4, HScroll5, HScroll6)));
    m_time = model::nextTime(m_time);
}

std::array<platform::ScrollBar *, 6> Form2::bodySliders() const
{
    return {HScroll1, HScroll2, HScroll3, HScroll4, HScroll5, HScroll6};
}

double Form2::bodyAngle(
    const platform::ScrollBar *A, const platform::ScrollBar *B, const platform::ScrollBar *C) const
{
    return model::bodyAngle(A->value(), B->value(), C->value(), m_time);
}

double Form2::displacementValue(
    const platform::ScrollBar *A, const platform::ScrollBar *B, const platform::ScrollBar *C) const
{
    return model::displacementValue(A->value(), B->value(), C->value(), m_time);
}

void Form2::closeEvent(QCloseEvent *event)
{
    Timer1->setEnabled(false);
    event->accept();
    emit programEnd();
}
