#include "controls/picture.h"
#include "controls/picture_box.h"
#include "controls/readout.h"
#include "dark_palette.h"
#include "layout_checks.h"
#include "look/contrast.h"
#include "simulation_fixture.h"
#include "window_activation.h"

#include <QApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>

// The program on the desktops students have. CTest runs this on the screens of
// tests/screens/ (a small one, a dense one) and at other scales; each check holds on all.
class tst_Desktops : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowsOpenOnTheScreen();
    void ballMatchesTheScreenDensity();
    void readableOnADarkTheme();
    void followsAThemeChangedWhileShown();
    void focusIsMarkedFromTheStart();

private:
    /// as a desktop does when its theme changes; the windows hear of it through the event loop
    static void setDesktopPalette(const QPalette &palette);
    /// the darkest and the lightest colour drawn inside a control, as the window shows it
    static std::pair<QColor, QColor> extremes(QWidget *window, const QWidget *control);

    std::unique_ptr<SimulationFixture> m_app;
};

void tst_Desktops::init()
{
    m_app = std::make_unique<SimulationFixture>();
    QVERIFY(m_app->shown());
}

void tst_Desktops::cleanup()
{
    m_app.reset();
    setDesktopPalette(QPalette());
}

void tst_Desktops::setDesktopPalette(const QPalette &palette)
{
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
}

std::pair<QColor, QColor> tst_Desktops::extremes(QWidget *window, const QWidget *control)
{
    const QImage picture = window->grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    const QRect inside = control->contentsRect();
    const QRect area(control->mapTo(window, inside.topLeft()) * ratio, inside.size() * ratio);
    QColor darkest = Qt::white;
    QColor lightest = Qt::black;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (c.lightnessF() < darkest.lightnessF())
                darkest = c;
            if (c.lightnessF() > lightest.lightnessF())
                lightest = c;
        }
    }
    return {darkest, lightest};
}

// Centred on the free area of the screen where the window fits; where it does not, its frame's
// top-left corner is on the screen, so the caption bar can be grabbed.
void tst_Desktops::windowsOpenOnTheScreen()
{
    m_app->back();
    QVERIFY(QTest::qWaitForWindowExposed(m_app->title));
    for (QWidget *window :
        {static_cast<QWidget *>(m_app->form), static_cast<QWidget *>(m_app->title)}) {
        const QRect free = window->screen()->availableGeometry();
        const QRect frame = window->frameGeometry();
        QVERIFY2(free.contains(frame.topLeft()), qPrintable(window->objectName()));
        if (frame.width() <= free.width())
            QVERIFY(std::abs(frame.center().x() - free.center().x()) <= 4);
        else
            QCOMPARE(frame.left(), free.left());
        if (frame.height() <= free.height())
            QVERIFY(std::abs(frame.center().y() - free.center().y()) <= 16);
        else
            QCOMPARE(frame.top(), free.top());
    }
}

void tst_Desktops::ballMatchesTheScreenDensity()
{
    auto *ball = m_app->child<controls::PictureBox>("Pelota1");
    const qreal ratio = ball->devicePixelRatioF();
    const QPixmap &shown = ball->pictureFor(ratio);
    QCOMPARE(ball->size(), QSize(28, 28));
    QVERIFY(shown.devicePixelRatio() >= ratio || shown.devicePixelRatio() == 3);
    QCOMPARE(shown.size(), QSize(28, 28) * shown.devicePixelRatio());
    // At 1 the box shows the 16-colour picture itself, pixel for pixel.
    if (ratio == 1) {
        const QImage drawn = ball->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QImage expected(drawn.size(), QImage::Format_RGB32);
        expected.fill(ball->palette().color(QPalette::Button));
        QPainter(&expected).drawPixmap(0, 0, shown);
        QCOMPARE(drawn, expected);
    }
}

void tst_Desktops::readableOnADarkTheme()
{
    setDesktopPalette(darkPalette());
    m_app->setSlider("HScroll7", 8);
    for (const char *name : {"Label14", "Label20"}) {
        auto *readout = m_app->child<controls::Readout>(name);
        QCOMPARE(readout->backgroundColour(), QColor(Qt::white));
        QVERIFY2(look::contrastRatio(readout->textColour(), Qt::white) >= 4.5, name);
        // What the screen shows: dark digits on the white ground.
        const auto [darkest, lightest] = extremes(m_app->form, readout);
        QVERIFY2(look::contrastRatio(darkest, lightest) >= 4.5, name);
    }
    // The captions keep the desktop's own light text on its dark face.
    auto *caption = m_app->child<controls::Caption>("Label7");
    QCOMPARE(caption->textColour(), darkPalette().color(QPalette::ButtonText));
    // The title's blue gives way to a light blue that stands out from the dark face.
    auto *title = child<controls::Caption>(m_app->title, "Label2");
    QVERIFY(title->textColour() != QColor(0, 0, 255));
    QVERIFY(look::contrastRatio(title->textColour(), darkPalette().color(QPalette::Button)) >= 3);
}

void tst_Desktops::followsAThemeChangedWhileShown()
{
    auto *readout = m_app->child<controls::Readout>("Label14");
    const QColor onLightTheme = readout->textColour();
    QCOMPARE(onLightTheme, QApplication::palette().color(QPalette::ButtonText));
    setDesktopPalette(darkPalette());
    QCOMPARE(readout->textColour(), QColor(Qt::black));
    QCOMPARE(m_app->child<controls::Caption>("Label7")->textColour(),
        darkPalette().color(QPalette::ButtonText));
    setDesktopPalette(QPalette());
    QCOMPARE(readout->textColour(), onLightTheme);
}

namespace {

/// how many pixels of the control are drawn in the desktop's highlight colour
int highlighted(QWidget *control)
{
    const QImage shown = control->grab().toImage();
    const QRgb mark = control->palette().color(QPalette::Highlight).rgb();
    int count = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            count += shown.pixel(x, y) == mark;
    return count;
}

} // namespace

// The control with the focus is marked all round from the moment it has it, whether the focus
// came with the window, by the mouse or by the keyboard; the others are not.
void tst_Desktops::focusIsMarkedFromTheStart()
{
    if (!platformActivatesWindows())
        QSKIP("the focus is drawn only in the active window");
    QVERIFY(QTest::qWaitForWindowActive(m_app->form));
    QWidget *first = m_app->slider("HScroll1");
    QCOMPARE(QApplication::focusWidget(), first);
    for (QWidget *control :
        {first, m_app->child<QWidget>("Command1"), m_app->child<QWidget>("Pelota1")}) {
        control->setFocus(Qt::MouseFocusReason);
        QVERIFY(control->hasFocus());
        const int perimeter = 2 * (control->width() + control->height());
        QVERIFY2(highlighted(control) >= perimeter, qPrintable(control->objectName()));
    }
    for (const char *other : {"HScroll2", "Command3", "Pelota2"})
        QCOMPARE(highlighted(m_app->child<QWidget>(other)), 0);
}

QTEST_MAIN(tst_Desktops)
#include "tst_desktops.moc"
