/*
 * Checks Form2 as it stands after construction, then works its scroll bars and Tab order with real
 * clicks and key presses. As init and cleanup surround every data row, each row has a new form and
 * may change it freely. Row tags are object names, except in focusOrder_data, and the tests look
 * up the widget by tag. Positions and line ends are in twips, 15 to the pixel. Tests that send
 * input or resize the window show it first and wait for it; the others read the hidden form.
 */
#include "child_control.h"
#include "controls/caption.h"
#include "controls/interval_timer.h"
#include "controls/line_control.h"
#include "controls/picture_box.h"
#include "controls/push_button.h"
#include "controls/scroll_bar.h"
#include "layout_checks.h"
#include "model/settings.h"
#include "scroll_bar_gestures.h"
#include "simulation_window/form2.h"

#include <QTest>

namespace {

// Selects which checks controls() applies to a row. Captions and readouts share the TextBox checks
// and differ in font size, background and frame.
enum class Kind { Caption, Readout, Slider, Button };

// Some captions hold accented letters, as in "Aceleración", so the bytes are decoded explicitly as
// UTF-8 before they are compared.
QString utf8(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

// Makes Kind known to Qt's meta-type system so that it can be a test data column. The macro
// belongs at global scope, hence its place after the namespace closes.
Q_DECLARE_METATYPE(Kind)

class tst_Form2Layout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void window();
    void controls_data();
    void controls();
    void captionsFitTheirBoxes();
    void lines_data();
    void lines();
    void balls();
    void sliders_data();
    void sliders();
    void timerStartsSilent();
    void focusOrder_data();
    void focusOrder();
    void resizingMovesNothing();

private:
    Form2 *m_form = nullptr;
};

void tst_Form2Layout::init()
{
    // The constructor takes a function that returns a float. A constant one gives every form the
    // same number, whatever the machine.
    m_form = new Form2([] { return 8505.0f; });
}

void tst_Form2Layout::cleanup()
{
    delete m_form;
    m_form = nullptr;
}

void tst_Form2Layout::window()
{
    QCOMPARE(m_form->objectName(), QStringLiteral("Form2"));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Rotelia."));
    QCOMPARE(m_form->size(), QSize(759, 533));
    QVERIFY(!m_form->windowIcon().isNull());
    const Qt::WindowFlags flags = m_form->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(m_form->backgroundRole(), QPalette::Button);
    QVERIFY(m_form->autoFillBackground());
    // Construction alone must not put the window on screen; tests that need it visible call
    // showAsOnlyWindow themselves.
    QVERIFY(!m_form->isVisible());
}

void tst_Form2Layout::controls_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QRect>("twips");
    QTest::addColumn<QString>("text");
    // Read only for captions and readouts. Slider and button rows fill the column because every
    // row needs a value for each one, but controls() doesn't compare it for them.
    QTest::addColumn<bool>("centred");

    // Left alignment is the default; only Label1 and Label4 ask for centring.
    const auto caption = [](const char *name, QRect r, const char *text, bool centred = false) {
        QTest::newRow(name) << Kind::Caption << r << utf8(text) << centred;
    };
    const auto readout = [](const char *name, QRect r) {
        // Loaded: every readout shows "0".
        QTest::newRow(name) << Kind::Readout << r << QStringLiteral("0") << false;
    };
    // The empty text is just a filler, as the slider checks never read it.
    const auto slider = [](const char *name, QRect r) {
        QTest::newRow(name) << Kind::Slider << r << QString() << false;
    };
    const auto button = [](const char *name, QRect r, const char *text) {
        QTest::newRow(name) << Kind::Button << r << utf8(text) << true;
    };

    // Label1 and Label4 are 495 twips high, 33 pixels, to hold the two lines that
    // captionsFitTheirBoxes expects of them.
    caption("Label1", {240, 120, 2775, 495}, "Desplazamiento Angular Inicial 1", true);
    slider("HScroll1", {3120, 120, 1095, 255});
    readout("Label8", {4560, 120, 975, 255});
    caption("Label2", {240, 840, 2655, 375}, "Velocidad Angular Inicial 1");
    slider("HScroll2", {3120, 840, 1095, 255});
    readout("Label9", {4560, 840, 975, 255});
    caption("Label3", {240, 1440, 2655, 255}, "Aceleración Angular 1");
    slider("HScroll3", {3120, 1440, 1095, 255});
    readout("Label10", {4560, 1440, 975, 255});
    caption("Label4", {240, 2160, 2655, 495}, "Desplazamiento Angular Inicial 2", true);
    slider("HScroll4", {3120, 2160, 1095, 255});
    readout("Label11", {4560, 2160, 975, 255});
    caption("Label5", {240, 2880, 2655, 255}, "Velocidad Angular Inicial 2");
    slider("HScroll5", {3120, 2880, 1095, 255});
    readout("Label12", {4560, 2880, 975, 255});
    caption("Label6", {240, 3480, 2655, 255}, "Aceleración Angular 2");
    slider("HScroll6", {3120, 3480, 1095, 255});
    readout("Label13", {4560, 3480, 975, 255});
    caption("Label7", {240, 4200, 2415, 255}, "Tiempo Final");
    slider("HScroll7", {3120, 4200, 1095, 255});
    readout("Label14", {4560, 4200, 975, 255});
    caption("Label19", {240, 4800, 2535, 255}, "Tiempo de Simulación");
    readout("Label20", {4560, 4800, 975, 255});
    caption("Label15", {240, 5400, 3135, 255}, "Desplazamiento Angular Final 1");
    readout("Label17", {4560, 5400, 975, 255});
    caption("Label16", {240, 6000, 3135, 255}, "Desplazamiento Angular Final 2");
    readout("Label18", {4560, 6000, 975, 255});
    button("Command1", {480, 6600, 2295, 495}, "Iniciar Movimiento");
    button("Command2", {3000, 6600, 2295, 495}, "Detener Movimiento");
    button("Command3", {2280, 7320, 1815, 495}, "Regresar");
}

void tst_Form2Layout::controls()
{
    QFETCH(Kind, kind);
    QFETCH(QRect, twips);
    QFETCH(QString, text);
    QFETCH(bool, centred);
    // Looked up as a plain QWidget because the rows mix several classes; the casts further down
    // check the class for each kind.
    QWidget *control = m_form->findChild<QWidget *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(control);
    QCOMPARE(twipGeometry(control), twips);
    // The form is still hidden, so isVisible() would be false for every child. isVisibleTo asks
    // whether the control would appear once the form does.
    QVERIFY(control->isVisibleTo(m_form));
    // Scroll bars draw no text, so their font doesn't matter.
    if (kind != Kind::Slider) {
        QVERIFY(control->font().bold());
        QVERIFY(control->font().italic());
        QVERIFY(!control->font().underline());
        QVERIFY(!control->font().strikeOut());
        QCOMPARE(resolvedFamily(control), QStringLiteral("Liberation Sans"));
    }

    const QPalette system = m_form->palette();
    if (kind == Kind::Caption || kind == Kind::Readout) {
        auto *label = qobject_cast<controls::TextBox *>(control);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        // The mask drops the vertical part of the alignment, so only left or centred is compared.
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask,
            centred ? Qt::AlignHCenter : Qt::AlignLeft);
    }
    switch (kind) {
    case Kind::Caption:
        // Pixel sizes are points times 20 / 15: 9 points give 12, 8.25 give 11 and 9.75 give 13.
        QCOMPARE(control->font().pixelSize(), 12); // 9 points
        QCOMPARE(qobject_cast<controls::Caption *>(control)->backgroundColour(),
            system.color(QPalette::Button));
        QCOMPARE(qobject_cast<QFrame *>(control)->frameShape(), QFrame::NoFrame);
        break;
    case Kind::Readout:
        QCOMPARE(control->font().pixelSize(), 11); // 8.25 points
        QCOMPARE(
            qobject_cast<controls::TextBox *>(control)->backgroundColour(), QColor(255, 255, 255));
        QCOMPARE(qobject_cast<QFrame *>(control)->frameShape(), QFrame::Panel);
        QCOMPARE(qobject_cast<QFrame *>(control)->frameShadow(), QFrame::Sunken);
        break;
    case Kind::Slider:
        QVERIFY(qobject_cast<controls::ScrollBar *>(control));
        QCOMPARE(qobject_cast<QScrollBar *>(control)->orientation(), Qt::Horizontal);
        QVERIFY(control->isEnabled());
        break;
    case Kind::Button: {
        auto *push = qobject_cast<controls::PushButton *>(control);
        QVERIFY(push);
        QCOMPARE(push->text(), text);
        QCOMPARE(control->font().pixelSize(), 13); // 9.75 points
        QVERIFY(!push->isDefault());
        QVERIFY(!push->autoDefault());
        // Loaded: only "Detener Movimiento" is disabled.
        QCOMPARE(push->isEnabled(), push->objectName() != QLatin1String("Command2"));
        QVERIFY(captionFitsItsButton(push));
        break;
    }
    }
}

void tst_Form2Layout::captionsFitTheirBoxes()
{
    // Captions are TextBoxes too, so this one search reaches both captions and readouts.
    for (auto *label : m_form->findChildren<controls::TextBox *>()) {
        if (label->text().isEmpty())
            continue;
        // Two labels must wrap onto exactly two lines and all others stay on one. A changed font
        // or width that wraps a caption differently fails here even if the text still fits its
        // box.
        const bool twoLines = label->objectName() == QLatin1String("Label1")
            || label->objectName() == QLatin1String("Label4");
        QVERIFY2(textFitsItsBox(label), qPrintable(label->objectName()));
        QCOMPARE(linesDrawn(label), twoLines ? 2 : 1);
    }
}

void tst_Form2Layout::lines_data()
{
    // Each row runs left to right or top to bottom, and lines() depends on that: it takes "from"
    // as the top left corner and "to" as the bottom right. Line4 crosses Line5 at (8640, 1920),
    // and Line2 crosses Line3 at (8640, 5880).
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::newRow("Line1") << QPoint(120, 1920) << QPoint(4920, 1920);
    QTest::newRow("Line6") << QPoint(120, 3960) << QPoint(4920, 3960);
    QTest::newRow("Line4") << QPoint(6840, 1920) << QPoint(10440, 1920);
    QTest::newRow("Line5") << QPoint(8640, 240) << QPoint(8640, 3720);
    QTest::newRow("Line2") << QPoint(6840, 5880) << QPoint(10440, 5880);
    QTest::newRow("Line3") << QPoint(8640, 4080) << QPoint(8640, 7560);
}

void tst_Form2Layout::lines()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    auto *line
        = m_form->findChild<controls::LineControl *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(line);
    QCOMPARE(line->from(), from);
    QCOMPARE(line->to(), to);
    // The smaller side is the thickness, whichever way the line runs.
    QCOMPARE(std::min(line->width(), line->height()), 1);
    QCOMPARE(line->geometry().topLeft(), QPoint(from.x() / 15, from.y() / 15));
    // QRect's bottomRight is the last pixel inside the rectangle, so both ends belong to the line.
    // Line4 runs from 6840 / 15 = 456 to 10440 / 15 = 696 and is therefore 241 pixels wide. Every
    // coordinate in the table divides evenly by 15, so nothing is lost in the integer division.
    QCOMPARE(line->geometry().bottomRight(), QPoint(to.x() / 15, to.y() / 15));

    // Compares a pixel as shown, so a line with the right geometry but the wrong colour still
    // fails.
    QCOMPARE(
        shownAt(m_form, line->geometry().center()), m_form->palette().color(QPalette::WindowText));
}

void tst_Form2Layout::balls()
{
    auto *ball1 = child<controls::PictureBox>(m_form, "Pelota1");
    auto *ball2 = child<controls::PictureBox>(m_form, "Pelota2");
    for (auto *ball : {ball1, ball2}) {
        QCOMPARE(ball->size(), QSize(28, 28));
        QCOMPARE(ball->focusPolicy(), Qt::StrongFocus);
        QVERIFY(ball->isVisibleTo(m_form));
    }

    // The picture's transparent corner shows the window's background, and the opaque square
    // hides the end of the axis it lies on.
    const QColor face = m_form->palette().color(QPalette::Button);
    QCOMPARE(shownAt(m_form, ball1->geometry().topLeft()), face);
    const QWidget *axis = child<controls::LineControl>(m_form, "Line4");
    // right() is the last column inside the line, so this point lies on the axis itself: pixel
    // (696, 128) for Line4.
    const QPoint axisEnd(axis->geometry().right(), axis->y());
    QVERIFY(ball1->geometry().contains(axisEnd));
    // childAt returns the topmost child at a point. Getting the ball and not the line proves that
    // the ball is stacked above the axis.
    QCOMPARE(m_form->childAt(axisEnd), ball1);
}

void tst_Form2Layout::sliders_data()
{
    // The ranges come from the model's settings, so this table checks which range each bar uses,
    // while tst_Kinematics checks the numbers in them. Bars 4 to 6 repeat the ranges of bars 1 to
    // 3.
    QTest::addColumn<model::SliderRange>("range");
    QTest::newRow("HScroll1") << model::angleSlider;
    QTest::newRow("HScroll2") << model::velocitySlider;
    QTest::newRow("HScroll3") << model::accelerationSlider;
    QTest::newRow("HScroll4") << model::angleSlider;
    QTest::newRow("HScroll5") << model::velocitySlider;
    QTest::newRow("HScroll6") << model::accelerationSlider;
    QTest::newRow("HScroll7") << model::finalTimeSlider;
}

void tst_Form2Layout::sliders()
{
    QFETCH(model::SliderRange, range);
    const int maximum = range.maximum;
    const int largeChange = range.largeChange;
    auto *bar
        = m_form->findChild<controls::ScrollBar *>(QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(bar);
    QCOMPARE(bar->value(), 0);
    QCOMPARE(bar->minimum(), range.minimum);
    QCOMPARE(bar->maximum(), maximum);
    QCOMPARE(bar->singleStep(), range.smallChange);
    QCOMPARE(bar->pageStep(), largeChange);
    QCOMPARE(bar->valueDivisor(), range.divisor);
    // With tracking off, Qt reports a new value when a drag ends, not at every step of it.
    QVERIFY(!bar->hasTracking());
    QCOMPARE(bar->focusPolicy(), Qt::StrongFocus);

    m_form->showAsOnlyWindow();
    // The arrows are clicked with the mouse, so the bar must be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    // The steps below build on each other, each starting from the value the last one left. One
    // click gives 1 because smallChange is 1 in every range.
    clickScrollBar(bar, QStyle::SC_ScrollBarAddLine);
    QCOMPARE(bar->value(), 1);
    // From 1, the first click reaches 0 and the second must stop at the minimum.
    clickScrollBar(bar, QStyle::SC_ScrollBarSubLine);
    clickScrollBar(bar, QStyle::SC_ScrollBarSubLine);
    QCOMPARE(bar->value(), 0);
    // A page step from 0 lands on largeChange itself: 5 for an angle, 2 for an acceleration, 20
    // for the final time.
    clickScrollBar(bar, QStyle::SC_ScrollBarAddPage);
    QCOMPARE(bar->value(), largeChange);
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_End);
    QCOMPARE(bar->value(), maximum);
    // At the maximum neither the arrow nor the Right key may push the value further.
    clickScrollBar(bar, QStyle::SC_ScrollBarAddLine);
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(bar->value(), maximum);
}

void tst_Form2Layout::timerStartsSilent()
{
    auto *timer = child<controls::IntervalTimer>(m_form, "Timer1");
    // Enabled and ticking are separate states: the timer is enabled from the start, and with an
    // interval of 0 it still doesn't tick.
    QVERIFY(timer->isEnabled());
    QCOMPARE(timer->interval(), 0);
    QVERIFY(!timer->isTicking());
}

void tst_Form2Layout::focusOrder_data()
{
    QTest::addColumn<bool>("stopEnabled");
    // Each list ends with the name it began with, to check that Tab wraps round. HScroll7 comes
    // after the two balls, unlike its place on the window, and a disabled Command2 drops out
    // because Qt skips disabled widgets.
    QTest::addColumn<QStringList>("order");
    QTest::newRow("as loaded, Detener Movimiento disabled")
        << false
        << QStringList {"HScroll1", "HScroll2", "HScroll3", "HScroll4", "HScroll5", "HScroll6",
               "Command1", "Command3", "Pelota1", "Pelota2", "HScroll7", "HScroll1"};
    QTest::newRow("every control enabled")
        << true
        << QStringList {"HScroll1", "HScroll2", "HScroll3", "HScroll4", "HScroll5", "HScroll6",
               "Command1", "Command2", "Command3", "Pelota1", "Pelota2", "HScroll7", "HScroll1"};
}

void tst_Form2Layout::focusOrder()
{
    QFETCH(bool, stopEnabled);
    QFETCH(QStringList, order);
    child<QPushButton>(m_form, "Command2")->setEnabled(stopEnabled);
    m_form->showAsOnlyWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_form));
    // The first name is checked before any key press: it must have the focus as soon as the window
    // is active.
    QCOMPARE(QApplication::focusWidget()->objectName(), order.first());
    // Starts at 1 for that reason, so the 12 names of the first row take 11 Tabs and the 13 of the
    // second take 12.
    for (qsizetype i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), order[i]);
    }
}

void tst_Form2Layout::resizingMovesNothing()
{
    m_form->showAsOnlyWindow();
    QVERIFY(QTest::qWaitForWindowExposed(m_form));
    // Geometry is recorded after the window is shown, so changes made by showing it don't count as
    // movement.
    QHash<QWidget *, QRect> before;
    for (auto *child : m_form->findChildren<QWidget *>())
        before.insert(child, child->geometry());
    for (QSize size : {QSize(400, 300), QSize(1000, 800)}) {
        m_form->resize(size);
        // A shown window may get its new size some time after resize() returns. Waiting for it
        // keeps the comparison below from running against the old size.
        QTRY_COMPARE(m_form->size(), size);
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QCOMPARE(it.key()->geometry(), it.value());
    }
}

// The widgets need the QApplication that this macro's main() creates.
QTEST_MAIN(tst_Form2Layout)
#include "tst_form2_layout.moc"
