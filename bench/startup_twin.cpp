// The start-up benchmark's floor for this content: the program's two windows rebuilt from stock
// Qt classes and nothing of the program's own code. The same widgets, texts, fonts, sizes and
// pictures, the title window created hidden before the simulation window is shown, centred on
// the screen. Whatever the program costs beyond this is the program's, not the toolkit's.
#include "first_paint.h"
#include "model/settings.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>

namespace {

// Pixels at 15 twips to a pixel, as the program lays them out.
QRect px(int left, int top, int width, int height)
{
    // Adding 7 before the integer division rounds a non-negative length to the nearest pixel: 22
    // twips give 29 / 15 = 1 and 23 give 30 / 15 = 2. Position and size are rounded separately.
    return {(left + 7) / 15, (top + 7) / 15, (width + 7) / 15, (height + 7) / 15};
}

QFont face(int pixels)
{
    // The size is in pixels rather than points, so the screen's DPI setting does not change it.
    // Where the family is not installed, Qt substitutes another one and the text may wrap
    // differently.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

QWidget *window(int width, int height, const QIcon &icon)
{
    // With no parent this is a top-level window that the caller has to delete. CustomizeWindowHint
    // turns off the default decorations, so only the title, system menu and close button are asked
    // for, without minimise or maximise.
    auto *form = new QWidget(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint);
    form->setWindowTitle(QStringLiteral("Rotelia."));
    form->setWindowIcon(icon);
    form->setBackgroundRole(QPalette::Button);
    form->setAutoFillBackground(true);
    form->resize(width, height);
    return form;
}

QLabel *label(QWidget *form, QRect at, const QString &text, const QFont &font,
    Qt::Alignment alignment = Qt::AlignLeft)
{
    auto *l = new QLabel(text, form);
    l->setGeometry(at);
    l->setFont(font);
    // QLabel centres its text vertically by default, so the top alignment is added to whatever
    // horizontal one the caller passes.
    l->setAlignment(alignment | Qt::AlignTop);
    l->setWordWrap(true);
    // A child label normally lets its parent's background show through. Filling its own rectangle
    // is extra painting that counts towards the first paint.
    l->setAutoFillBackground(true);
    l->setBackgroundRole(QPalette::Button);
    l->setForegroundRole(QPalette::ButtonText);
    return l;
}

QLabel *readout(QWidget *form, QRect at, const QFont &font)
{
    auto *l = new QLabel(QStringLiteral("0"), form);
    l->setGeometry(at);
    l->setFont(font);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAutoFillBackground(true);
    l->setBackgroundRole(QPalette::Base);
    l->setForegroundRole(QPalette::ButtonText);
    return l;
}

void slider(QWidget *form, QRect at, const model::SliderRange &range)
{
    auto *bar = new QScrollBar(Qt::Horizontal, form);
    bar->setGeometry(at);
    bar->setRange(range.minimum, range.maximum);
    bar->setSingleStep(range.smallChange);
    bar->setPageStep(range.largeChange);
    bar->setTracking(false);
    // A QScrollBar takes no keyboard focus by default; this lets it be reached by Tab and by a
    // click.
    bar->setFocusPolicy(Qt::StrongFocus);
}

QPushButton *button(QWidget *form, QRect at, const QString &text, const QFont &font)
{
    auto *b = new QPushButton(text, form);
    b->setGeometry(at);
    b->setFont(font);
    b->setAutoDefault(false);
    return b;
}

// A plain QFrame draws no border, so the line is simply the background of a rectangle one pixel
// thick, filled in the text colour.
void line(QWidget *form, QRect at)
{
    auto *l = new QFrame(form);
    l->setGeometry(at);
    l->setAutoFillBackground(true);
    l->setBackgroundRole(QPalette::WindowText);
}

// This window is never shown, so it adds the cost of creating its widgets and loading its picture,
// but not of painting them. The caller owns it.
QWidget *titleWindow(const QIcon &icon)
{
    QWidget *form = window(725, 533, icon);
    auto *logo = new QLabel(form);
    logo->setGeometry(px(4440, 120, 2040, 1800));
    logo->setPixmap(QPixmap(QStringLiteral(":/assets/logo.gif")));
    // The picture is stretched to the label's 136 x 120 pixels (2040 / 15 by 1800 / 15), whatever
    // its own size.
    logo->setScaledContents(true);
    label(form, px(2160, 1920, 6855, 1695),
        QStringLiteral("Un programa de física\ncon dos cuerpos que giran"), face(29),
        Qt::AlignHCenter);
    QLabel *title = label(
        form, px(1320, 4200, 8655, 735), QStringLiteral("\"Rotelia\""), face(35), Qt::AlignHCenter);
    // label() draws its text in the ButtonText role, so that is the entry to change; a new
    // WindowText colour would not show.
    QPalette blue = title->palette();
    blue.setColor(QPalette::ButtonText, QColor(0, 0, 255));
    title->setPalette(blue);
    label(form, px(3120, 5640, 4815, 615), QStringLiteral("El equipo de Rotelia"), face(24),
        Qt::AlignHCenter);
    button(form, px(600, 6840, 2895, 855), QStringLiteral("Salir"), face(21))->setFocus();
    button(form, px(7320, 6840, 2895, 855), QStringLiteral("Continuar"), face(21));
    return form;
}

QWidget *simulationWindow(const QIcon &icon)
{
    QWidget *form = window(759, 533, icon);
    // This must equal the name main() gives to FirstPaint. Otherwise no paint matches, nothing is
    // printed and the process keeps running until it is closed or killed.
    form->setObjectName(QStringLiteral("Form2"));
    const QFont caption = face(12);
    const QFont value = face(11);
    // Positions and sizes here are in twips. The height belongs to the caption alone; the slider
    // and readout of a row are both 255 twips, or 17 pixels, high. The row at 840 puts all three
    // at y = 56, with a caption 25 pixels high.
    const struct
    {
        int top, height, width;
        model::SliderRange range;
        const char *text;
        bool centred;
    } rows[] = {
        {120, 495, 2775, model::angleSlider, "Desplazamiento Angular Inicial 1", true},
        {840, 375, 2655, model::velocitySlider, "Velocidad Angular Inicial 1", false},
        {1440, 255, 2655, model::accelerationSlider, "Aceleración Angular 1", false},
        {2160, 495, 2655, model::angleSlider, "Desplazamiento Angular Inicial 2", true},
        {2880, 255, 2655, model::velocitySlider, "Velocidad Angular Inicial 2", false},
        {3480, 255, 2655, model::accelerationSlider, "Aceleración Angular 2", false},
        {4200, 255, 2415, model::finalTimeSlider, "Tiempo Final", false},
    };
    for (const auto &row : rows) {
        label(form, px(240, row.top, row.width, row.height), QString::fromUtf8(row.text), caption,
            row.centred ? Qt::AlignHCenter : Qt::AlignLeft);
        slider(form, px(3120, row.top, 1095, 255), row.range);
        readout(form, px(4560, row.top, 975, 255), value);
    }
    const struct
    {
        int top, width;
        const char *text;
    } results[] = {
        {4800, 2535, "Tiempo de Simulación"},
        {5400, 3135, "Desplazamiento Angular Final 1"},
        {6000, 3135, "Desplazamiento Angular Final 2"},
    };
    for (const auto &row : results) {
        label(form, px(240, row.top, row.width, 255), QString::fromUtf8(row.text), caption);
        readout(form, px(4560, row.top, 975, 255), value);
    }
    const QFont push = face(13);
    button(form, px(480, 6600, 2295, 495), QStringLiteral("Iniciar Movimiento"), push);
    button(form, px(3000, 6600, 2295, 495), QStringLiteral("Detener Movimiento"), push)
        ->setEnabled(false);
    button(form, px(2280, 7320, 1815, 495), QStringLiteral("Regresar"), push);
    // The lines are already in pixels and must not go through px(). The last four form two
    // crosses, whose horizontals start at 456 and have their middle at 456 + 120 = 576, the x of
    // the verticals.
    line(form, QRect(8, 128, 321, 1));
    line(form, QRect(8, 264, 321, 1));
    line(form, QRect(456, 128, 241, 1));
    line(form, QRect(576, 16, 1, 233));
    line(form, QRect(456, 392, 241, 1));
    line(form, QRect(576, 272, 1, 233));
    // Loaded once and shared by both labels, since copies of a QPixmap share their data.
    const QPixmap ball(QStringLiteral(":/assets/ball.gif"));
    for (int top : {113, 374}) {
        auto *box = new QLabel(form);
        box->setPixmap(ball);
        box->setGeometry(680, top, 28, 28);
        box->setAutoFillBackground(true);
        box->setBackgroundRole(QPalette::Button);
        box->setFocusPolicy(Qt::StrongFocus);
    }
    return form;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FirstPaint firstPaint(QStringLiteral("Form2"));
    app.installEventFilter(&firstPaint);
    const QIcon icon(QStringLiteral(":/assets/rotelia.ico"));
    QApplication::setWindowIcon(icon);
    // Setting the variable, even to an empty value, makes Qt list the font families before the
    // windows are built. The result is dropped; only the time it takes matters.
    if (qEnvironmentVariableIsSet("TWIN_FAMILIES"))
        (void)QFontDatabase::families();
    QWidget *title = titleWindow(icon);
    QWidget *simulation = simulationWindow(icon);
    // move() places a top-level window by its outer corner, so the rectangle centred is the
    // enlarged one, 767 x 567. On an available area of 1920 x 1080 at the origin, the corner lands
    // at (576, 256).
    QRect outer(QPoint(), simulation->size() + QSize(8, 34));
    outer.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    simulation->move(outer.topLeft());
    simulation->show();
    const int status = app.exec();
    // Neither window has a parent, so both are deleted by hand, while the QApplication that
    // widgets depend on still exists.
    delete simulation;
    delete title;
    return status;
}
