#include "title_window/form1.h"

#include "assets/pictures.h"
#include "platform/fonts.h"
#include "platform/twips.h"

#include <QCloseEvent>

using platform::placeControl;
using platform::TwipRect;

namespace {

const QString face = QStringLiteral("Arial Unicode MS");

platform::Label *text(
    QWidget *form, const char *name, TwipRect rect, const QString &content, double points)
{
    auto *label = placeControl(new platform::Label(content, Qt::AlignHCenter, form), name, rect);
    label->setFont(platform::formFont(face, points));
    return label;
}

platform::PushButton *button(QWidget *form, const char *name, TwipRect rect, const char *caption)
{
    auto *push
        = placeControl(new platform::PushButton(QString::fromUtf8(caption), form), name, rect);
    push->setFont(platform::formFont(face, 15.75));
    return push;
}

} // namespace

Form1::Form1()
    : platform::FormWindow(QStringLiteral("Rotelia."), assets::programIcon(), 10875, 7995)
{
    setObjectName(QStringLiteral("Form1"));

    Image1 = placeControl(new QLabel(this), "Image1", {4440, 120, 2040, 1800});
    Image1->setPixmap(assets::logoPicture());
    Image1->setScaledContents(true);
    Image1->setAccessibleName(QStringLiteral("Logotipo"));

    Label1 = text(this, "Label1", {2160, 1920, 6855, 1695},
        QString::fromUtf8("Instituto de Ciencias Básicas\nDepartamento de Física"), 21.75);
    Label2 = text(this, "Label2", {1320, 4200, 8655, 735}, QStringLiteral("\"Rotelia\""), 26.25);
    Label2->setTextColour(QColor(0, 0, 255));
    Label3 = text(this, "Label3", {3120, 5640, 4815, 615},
        QString::fromUtf8("Prof. Elena Marín Quiroga"), 18);

    Command1 = button(this, "Command1", {600, 6840, 2895, 855}, "Salir");
    Command2 = button(this, "Command2", {7320, 6840, 2895, 855}, "Continuar");
    setTabOrder(Command1, Command2);
    Command1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &Form1::programEnd);
    connect(Command2, &QPushButton::clicked, this, &Form1::switchToSimulationWindow);
}

void Form1::closeEvent(QCloseEvent *event)
{
    event->accept();
    emit programEnd();
}
