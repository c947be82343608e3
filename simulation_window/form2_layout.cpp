#include "simulation_window/form2.h"

#include "assets/pictures.h"
#include "controls/caption.h"
#include "controls/controls.h"
#include "controls/interval_timer.h"
#include "controls/line_control.h"
#include "controls/picture_box.h"
#include "controls/push_button.h"
#include "controls/readout.h"
#include "controls/scroll_bar.h"
#include "model/kinematics.h"
#include "model/projection.h"

using namespace controls;
using reference_frame::FontSpec;

namespace {

// The simulation window's controls all name this face (the title window's name it without
// the "@"); both resolve to the same substitute.
const QString face = QStringLiteral("@Arial Unicode MS");
constexpr double captionPoints = 9;
constexpr double readoutPoints = 8.25;
constexpr double buttonPoints = 9.75;

} // namespace

void Form2::createControls()
{
    const FontSpec captionFont {face, captionPoints};
    const FontSpec readoutFont {face, readoutPoints};
    const FontSpec buttonFont {face, buttonPoints};
    const auto caption = [&](const char *name, TwipRect rect, const QString &text) {
        return makeCaption(this, name, rect, text, captionFont, Qt::AlignLeft);
    };
    const auto centredCaption = [&](const char *name, TwipRect rect, const QString &text) {
        return makeCaption(this, name, rect, text, captionFont, Qt::AlignHCenter);
    };
    const auto slider
        = [&](const char *name, TwipRect rect, const model::SliderRange &range, Caption *beside) {
              return makeSlider(this, name, rect, range, beside);
          };
    const auto readout = [&](const char *name, TwipRect rect, Caption *beside) {
        return makeReadout(this, name, rect, readoutFont, beside);
    };
    const auto button = [&](const char *name, TwipRect rect, const QString &text) {
        return makeButton(this, name, rect, text, buttonFont);
    };

    // The captions, top to bottom: body 1, body 2, the final time and the run's readouts. Only
    // the two angle captions centre their text, on two lines. Every caption is measured in its
    // box in every language when the program is built.
    Label1 = centredCaption("Label1", {240, 120, 2775, 495},
        //: a caption of two centred lines, beside its slider (185 x 33 pixels at 100 %)
        tr("Desplazamiento Angular Inicial 1"));
    Label2 = caption("Label2", {240, 840, 2655, 375},
        //: a caption beside its slider, one or two lines (177 x 25 pixels)
        tr("Velocidad Angular Inicial 1"));
    Label3 = caption("Label3", {240, 1440, 2655, 255},
        //: a caption of one line beside its slider (177 x 17 pixels)
        tr("Aceleración Angular 1"));
    Label4 = centredCaption("Label4", {240, 2160, 2655, 495},
        //: a caption of two centred lines, beside its slider (177 x 33 pixels)
        tr("Desplazamiento Angular Inicial 2"));
    Label5 = caption("Label5", {240, 2880, 2655, 255},
        //: a caption of one line beside its slider (177 x 17 pixels)
        tr("Velocidad Angular Inicial 2"));
    Label6 = caption("Label6", {240, 3480, 2655, 255},
        //: a caption of one line beside its slider (177 x 17 pixels)
        tr("Aceleración Angular 2"));
    Label7 = caption("Label7", {240, 4200, 2415, 255},
        //: the time the run ends at, a caption of one line (161 x 17 pixels)
        tr("Tiempo Final"));
    Label19 = caption("Label19", {240, 4800, 2535, 255},
        //: the time the run has reached, a caption of one line (169 x 17 pixels)
        tr("Tiempo de Simulación"));
    Label15 = caption("Label15", {240, 5400, 3135, 255},
        //: the angle a body has reached, a caption of one line (209 x 17 pixels)
        tr("Desplazamiento Angular Final 1"));
    Label16 = caption("Label16", {240, 6000, 3135, 255},
        //: the angle a body has reached, a caption of one line (209 x 17 pixels)
        tr("Desplazamiento Angular Final 2"));

    // The sliders, each with its range and steps and what its position is divided by for its
    // readout, named after the caption beside it.
    using model::accelerationSlider, model::angleSlider, model::finalTimeSlider,
        model::velocitySlider;
    HScroll1 = slider("HScroll1", {3120, 120, 1095, 255}, angleSlider, Label1);
    HScroll2 = slider("HScroll2", {3120, 840, 1095, 255}, velocitySlider, Label2);
    HScroll3 = slider("HScroll3", {3120, 1440, 1095, 255}, accelerationSlider, Label3);
    HScroll4 = slider("HScroll4", {3120, 2160, 1095, 255}, angleSlider, Label4);
    HScroll5 = slider("HScroll5", {3120, 2880, 1095, 255}, velocitySlider, Label5);
    HScroll6 = slider("HScroll6", {3120, 3480, 1095, 255}, accelerationSlider, Label6);
    HScroll7 = slider("HScroll7", {3120, 4200, 1095, 255}, finalTimeSlider, Label7);

    // The readouts, each beside its caption.
    Label8 = readout("Label8", {4560, 120, 975, 255}, Label1);
    Label9 = readout("Label9", {4560, 840, 975, 255}, Label2);
    Label10 = readout("Label10", {4560, 1440, 975, 255}, Label3);
    Label11 = readout("Label11", {4560, 2160, 975, 255}, Label4);
    Label12 = readout("Label12", {4560, 2880, 975, 255}, Label5);
    Label13 = readout("Label13", {4560, 3480, 975, 255}, Label6);
    Label14 = readout("Label14", {4560, 4200, 975, 255}, Label7);
    Label20 = readout("Label20", {4560, 4800, 975, 255}, Label19);
    Label17 = readout("Label17", {4560, 5400, 975, 255}, Label15);
    Label18 = readout("Label18", {4560, 6000, 975, 255}, Label16);

    Command1 = button("Command1", {480, 6600, 2295, 495},
        //: a button of one line (153 x 33 pixels)
        tr("Iniciar Movimiento"));
    Command2 = button("Command2", {3000, 6600, 2295, 495},
        //: a button of one line (153 x 33 pixels)
        tr("Detener Movimiento"));
    Command3 = button("Command3", {2280, 7320, 1815, 495},
        //: goes back to the title window; a button of one line (121 x 33 pixels)
        tr("Regresar"));

    // The lines between the bodies' rows, then the axes of the two circles.
    Line1 = makeLine(this, "Line1", {120, 1920}, {4920, 1920});
    Line6 = makeLine(this, "Line6", {120, 3960}, {4920, 3960});
    Line4 = makeLine(this, "Line4", {6840, 1920}, {10440, 1920});
    Line5 = makeLine(this, "Line5", {8640, 240}, {8640, 3720});
    Line2 = makeLine(this, "Line2", {6840, 5880}, {10440, 5880});
    Line3 = makeLine(this, "Line3", {8640, 4080}, {8640, 7560});

    // Created after the axes, so each ball's opaque square lies over them.
    const QPixmap football = assets::ballPicture();
    const QStringList denser = assets::denserBallPictures();
    Pelota1 = makePictureBox(this, "Pelota1", football, denser, 10080, 1800);
    //: what a screen reader calls the ball of body 1
    Pelota1->setAccessibleName(tr("Pelota 1"));
    Pelota2 = makePictureBox(this, "Pelota2", football, denser, 10080, 5760);
    //: what a screen reader calls the ball of body 2
    Pelota2->setAccessibleName(tr("Pelota 2"));

    Timer1 = new IntervalTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    // A screen reader goes through the window row by row, as the eye does: caption, slider,
    // readout; then the buttons and the balls. The lines only draw and are left out.
    setReadingOrder({Label1, HScroll1, Label8, Label2, HScroll2, Label9, Label3, HScroll3, Label10,
        Label4, HScroll4, Label11, Label5, HScroll5, Label12, Label6, HScroll6, Label13, Label7,
        HScroll7, Label14, Label19, Label20, Label15, Label17, Label16, Label18, Command1, Command2,
        Command3, Pelota1, Pelota2});

    m_body1 = {model::Body::One, HScroll1, HScroll2, HScroll3, Label8, Label9, Label10, Label17,
        Pelota1, nullptr};
    m_body2 = {model::Body::Two, HScroll4, HScroll5, HScroll6, Label11, Label12, Label13, Label18,
        Pelota2, nullptr};
}

void Form2::setFocusOrder()
{
    QWidget *const chain[] = {HScroll1, HScroll2, HScroll3, HScroll4, HScroll5, HScroll6, Command1,
        Command2, Command3, Pelota1, Pelota2, HScroll7};
    for (std::size_t i = 1; i < std::size(chain); ++i)
        setTabOrder(chain[i - 1], chain[i]);
    HScroll1->setFocus();
}
