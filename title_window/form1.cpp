#include "title_window/form1.h"

#include "branding.h"

#include "assets/pictures.h"
#include "controls/caption.h"
#include "controls/controls.h"
#include "controls/picture.h"
#include "controls/push_button.h"
#include "look/contrast.h"
#include "reference_frame/fonts.h"

#include <QCloseEvent>

using namespace controls;
using reference_frame::FontSpec;

namespace {

const QString face = QStringLiteral("Arial Unicode MS");

// What a reader hears when the window comes, after its name: what it is, then its texts, each
// line of the institution a sentence of its own.
QString toldOnArrival(const QString &institution, const QString &author)
{
    QStringList lines = institution.split(QLatin1Char('\n'));
    //: The program's title on the title window, as a screen reader says it
    lines.append(Form1::tr("Rotelia"));
    lines.append(author);
    for (QString &line : lines) {
        line = line.trimmed();
        while (line.endsWith(QLatin1Char('.')))
            line.chop(1);
    }
    lines.removeAll(QString());
    //: What a screen reader is told of the title window when it comes: %1 is its texts, the
    //: institution, the title and the author
    return Form1::tr("Ventana de título. %1.").arg(lines.join(QStringLiteral(". ")));
}

} // namespace

Form1::Form1()
    : Form1(QString::fromUtf8(branding::institution), QString::fromUtf8(branding::author))
{ }

Form1::Form1(const QString &institution, const QString &author)
    : FormWindow(QStringLiteral("Rotelia."), toldOnArrival(institution, author),
        assets::programIcon(), 10875, 7995)
{
    setObjectName(QStringLiteral("Form1"));
    const auto centred = Qt::AlignHCenter;

    Image1 = placeControl(new Picture(this), "Image1", {4440, 120, 2040, 1800});
    Image1->setPicture(assets::logoPicture());
    Image1->setAccessibleName(QStringLiteral("Logotipo"));

    Label1 = makeCaption(
        this, "Label1", {2160, 1920, 6855, 1695}, institution, FontSpec {face, 21.75}, centred);
    Label2 = makeCaption(this, "Label2", {1320, 4200, 8655, 735}, QStringLiteral("\"Rotelia\""),
        FontSpec {face, 26.25}, centred);
    // The quotation marks are for the eye.
    Label2->setAccessibleName(tr("Rotelia"));
    // Blue, unless the desktop's button face is so dark that blue would not stand out from it:
    // then a light blue, and on a face that neither stands out from, the desktop's text colour.
    Label2->setPreferredTextColours(
        {QColor(0, 0, 255), QColor(120, 160, 255)}, look::largeTextContrast);
    Label3 = makeCaption(
        this, "Label3", {3120, 5640, 4815, 615}, author, FontSpec {face, 18}, centred);

    const FontSpec push {face, 15.75};
    Command1 = makeButton(this, "Command1", {600, 6840, 2895, 855}, QStringLiteral("Salir"), push);
    Command2
        = makeButton(this, "Command2", {7320, 6840, 2895, 855}, QStringLiteral("Continuar"), push);
    setTabOrder(Command1, Command2);
    setReadingOrder({Image1, Label1, Label2, Label3, Command1, Command2});
    Command1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &Form1::programEnd);
    connect(Command2, &QPushButton::clicked, this, &Form1::switchToSimulationWindow);
}

void Form1::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit programEnd();
}
