#include "reference_frame/fonts.h"
#include "reference_frame/recorded_layout.h"
#include "reference_frame/zoom.h"
#include "window/form_window.h"
#include "window/key_tracker.h"
#include "window/top_level_window.h"
#include "window_activation.h"

#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// A window laid out by Qt's layouts, with nothing of the program's but the chrome: as a
// companion window of the program would be made.
class LaidOutWindow : public window::TopLevelWindow
{
public:
    LaidOutWindow()
        : TopLevelWindow(QStringLiteral("Rotelia."), QStringLiteral("Ventana de prueba"), QIcon())
    {
        auto *layout = new QVBoxLayout(this);
        caption = new QLabel(QStringLiteral("Aceleración angular"), this);
        reference_frame::setFormFont(caption, {QStringLiteral("Arial Unicode MS"), 9});
        layout->addWidget(caption);
        resize(300, 200);
    }

    QLabel *caption;
};

/// the client area's centre in half pixels, exact for any size
QPoint doubledCentre(const QRect &rect)
{
    return rect.topLeft() * 2 + QPoint(rect.width(), rect.height());
}

// One key event as a window system delivers it, written "press Backtab 23 @500": what goes, the
// key Qt makes of it, the scan code (0 for none) and the time in milliseconds, "repeat" at the
// end for a key Qt marks as repeating.
std::unique_ptr<QKeyEvent> keyEvent(const QString &written)
{
    const QStringList parts = written.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    static const QHash<QString, int> keys {{QStringLiteral("Shift"), Qt::Key_Shift},
        {QStringLiteral("Tab"), Qt::Key_Tab}, {QStringLiteral("Backtab"), Qt::Key_Backtab},
        {QStringLiteral("Space"), Qt::Key_Space}, {QStringLiteral("Return"), Qt::Key_Return}};
    const auto type = parts[0] == QLatin1String("press") ? QEvent::KeyPress : QEvent::KeyRelease;
    auto event = std::make_unique<QKeyEvent>(type, keys.value(parts[1]), Qt::NoModifier,
        parts[2].toUInt(), 0, 0, QString(), parts.size() > 4);
    event->setTimestamp(parts[3].mid(1).toULongLong());
    return event;
}

} // namespace

class tst_Window : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void chromeOfEveryWindow_data();
    void chromeOfEveryWindow();
    void zoomKeysAskForAStep_data();
    void zoomKeysAskForAStep();
    void laidOutWindowFollowsTheZoom_data();
    void laidOutWindowFollowsTheZoom();
    void laidOutWindowKeepsASizeTheUserLeft();
    void outerHeightOfANeverShownWindow();
    void outerHeightFollowsResize();
    void keysAreKnownByThePhysicalKey_data();
    void keysAreKnownByThePhysicalKey();
};

void tst_Window::cleanup()
{
    reference_frame::setZoomPercent(100);
}

void tst_Window::chromeOfEveryWindow_data()
{
    QTest::addColumn<bool>("laidOutInTwips");
    QTest::newRow("laid out in twips") << true;
    QTest::newRow("laid out by a layout") << false;
}

// A caption, a description for a screen reader, and a frame with a system menu and a close box
// but no minimise or maximise button, whatever lays the window out.
void tst_Window::chromeOfEveryWindow()
{
    QFETCH(bool, laidOutInTwips);
    std::unique_ptr<window::TopLevelWindow> window;
    if (laidOutInTwips)
        window = std::make_unique<window::FormWindow>(
            QStringLiteral("Rotelia."), QStringLiteral("Ventana de prueba"), QIcon(), 10875, 7995);
    else
        window = std::make_unique<LaidOutWindow>();
    QCOMPARE(window->windowTitle(), QStringLiteral("Rotelia."));
    QCOMPARE(window->accessibleDescription(), QStringLiteral("Ventana de prueba"));
    const Qt::WindowFlags flags = window->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
    for (const Qt::WindowType hint :
        {Qt::WindowTitleHint, Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint})
        QVERIFY2(flags.testFlag(hint), qPrintable(QString::number(hint, 16)));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
}

void tst_Window::zoomKeysAskForAStep_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("step");
    const Qt::KeyboardModifiers control = Qt::ControlModifier;
    const Qt::KeyboardModifiers keypad = Qt::ControlModifier | Qt::KeypadModifier;
    QTest::newRow("Ctrl and +") << int(Qt::Key_Plus) << control << 1;
    QTest::newRow("Ctrl and =") << int(Qt::Key_Equal) << control << 1;
    QTest::newRow("Ctrl and the keypad's +") << int(Qt::Key_Plus) << keypad << 1;
    QTest::newRow("Ctrl and -") << int(Qt::Key_Minus) << control << -1;
    QTest::newRow("Ctrl and the keypad's -") << int(Qt::Key_Minus) << keypad << -1;
    QTest::newRow("Ctrl and 0") << int(Qt::Key_0) << control << 0;
    QTest::newRow("Ctrl and the keypad's 0") << int(Qt::Key_0) << keypad << 0;
}

void tst_Window::zoomKeysAskForAStep()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, step);
    LaidOutWindow window;
    window.showAsOnlyWindow();
    QVERIFY(shownAsTheOneWindow(&window));
    QSignalSpy asked(&window, &window::TopLevelWindow::zoomAsked);
    QTest::keyClick(&window, Qt::Key(key), modifiers);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.at(0).at(0).toInt(), step);
}

void tst_Window::laidOutWindowFollowsTheZoom_data()
{
    QTest::addColumn<int>("percent");
    for (const int percent : reference_frame::zoomSteps)
        if (percent != 100)
            QTest::addRow("%d %%", percent) << percent;
}

// The base alone zooms a window that a layout lays out: its fonts set in points follow the
// zoom, its size grows with it about the centre of its client area, and coming back gives the
// same place and size to the pixel.
void tst_Window::laidOutWindowFollowsTheZoom()
{
    QFETCH(int, percent);
    LaidOutWindow window;
    window.showAsOnlyWindow();
    QVERIFY(shownAsTheOneWindow(&window));
    const QRect before = window.geometry();
    const int pixelsBefore = window.caption->font().pixelSize();
    QCOMPARE(pixelsBefore, 12);

    reference_frame::setZoomPercent(percent);
    window.applyZoom();
    QCOMPARE(window.caption->font().pixelSize(), reference_frame::pixelsFromPoints(9));
    QCOMPARE(window.caption->font().pixelSize(), qRound(12 * percent / 100.0));
    QCOMPARE(window.size(), QSize(qRound(300 * percent / 100.0), qRound(200 * percent / 100.0)));
    const QPoint drift = doubledCentre(window.geometry()) - doubledCentre(before);
    QVERIFY2(std::abs(drift.x()) <= 1 && std::abs(drift.y()) <= 1,
        qPrintable(
            QStringLiteral("the centre moved %1 %2 half pixels").arg(drift.x()).arg(drift.y())));
    QVERIFY(window.caption->geometry().width() > 300 * percent / 100 - 30);

    reference_frame::setZoomPercent(100);
    window.applyZoom();
    QCOMPARE(window.caption->font().pixelSize(), pixelsBefore);
    QCOMPARE(window.geometry(), before);
}

// A size the user gave the window at one zoom is the size it has there again after a step and
// back; the steps scale from it.
void tst_Window::laidOutWindowKeepsASizeTheUserLeft()
{
    LaidOutWindow window;
    window.showAsOnlyWindow();
    QVERIFY(shownAsTheOneWindow(&window));
    reference_frame::setZoomPercent(125);
    window.applyZoom();
    window.resize(320, 210);
    reference_frame::setZoomPercent(150);
    window.applyZoom();
    QCOMPARE(window.size(), QSize(384, 252));
    reference_frame::setZoomPercent(125);
    window.applyZoom();
    QCOMPARE(window.size(), QSize(320, 210));
    reference_frame::setZoomPercent(100);
    window.applyZoom();
    QCOMPARE(window.size(), QSize(256, 168));
}

void tst_Window::outerHeightOfANeverShownWindow()
{
    window::FormWindow window(QStringLiteral("t"), QString(), QIcon(), 10875, 7995);
    QCOMPARE(window.size(), QSize(725, 533));
    QCOMPARE(window.outerHeightTwips(), 8505.0f);
}

void tst_Window::outerHeightFollowsResize()
{
    window::FormWindow window(QStringLiteral("t"), QString(), QIcon(), 10875, 7995);
    window.resize(725, 600);
    QCOMPARE(window.outerHeightTwips(), 600.0f * 15 + 510);
    window.resize(300, 200);
    QCOMPARE(window.outerHeightTwips(), 200.0f * 15 + 510);
}

void tst_Window::keysAreKnownByThePhysicalKey_data()
{
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("strokes");
    QTest::addColumn<int>("held");
    // What xdotool, on-screen keyboards and assistive tools send: everything at one instant.
    QTest::newRow("Shift+Tab as an instant chord, Shift let go first") << QStringList {
        "press Shift 50 @500", "press Backtab 23 @500", "release Shift 50 @500",
        "release Tab 23 @500"} << "press press release release" << 0;
    QTest::newRow("Shift+Tab as an instant chord, Tab let go first") << QStringList {
        "press Shift 50 @500", "press Backtab 23 @500", "release Backtab 23 @500",
        "release Shift 50 @500"} << "press press release release" << 0;
    QTest::newRow("made-up events without scan codes, Shift let go first") << QStringList {
        "press Shift 0 @500", "press Backtab 0 @500", "release Shift 0 @500",
        "release Tab 0 @500"} << "press press release release" << 0;
    QTest::newRow("Shift+Tab held")
        << QStringList {"press Shift 50 @500", "press Backtab 23 @510"} << "press press" << 2;
    QTest::newRow("each event seen twice on its way") << QStringList {"press Space 65 @500",
        "press Space 65 @500", "release Space 65 @560", "release Space 65 @560"}
                                                      << "press press release release" << 0;
    QTest::newRow("repeats Qt marks") << QStringList {"press Space 65 @500",
        "release Space 65 @1000 repeat", "press Space 65 @1000 repeat"}
                                      << "press repeat repeat" << 1;
    QTest::newRow("repeats Qt does not mark, known by their one instant")
        << QStringList {"press Return 36 @500", "release Return 36 @1000", "press Return 36 @1000"}
        << "press release repeat" << 0;
    QTest::newRow("another key at the same instant is no repeat")
        << QStringList {"press Return 36 @500", "release Return 36 @600", "press Space 65 @600"}
        << "press release press" << 1;
}

// Whatever Qt makes of a key (Tab goes down as Backtab while Shift is held), the tracker knows
// it by the physical key, and a chord leaves no key held.
void tst_Window::keysAreKnownByThePhysicalKey()
{
    QFETCH(QStringList, events);
    QFETCH(QString, strokes);
    QFETCH(int, held);
    window::KeyTracker tracker;
    QStringList seen;
    for (const QString &written : events) {
        switch (tracker.take(*keyEvent(written))) {
        case window::KeyTracker::Stroke::Press:
            seen.append(QStringLiteral("press"));
            break;
        case window::KeyTracker::Stroke::Release:
            seen.append(QStringLiteral("release"));
            break;
        case window::KeyTracker::Stroke::Repeat:
            seen.append(QStringLiteral("repeat"));
            break;
        }
    }
    QCOMPARE(seen.join(QLatin1Char(' ')), strokes);
    QCOMPARE(tracker.held().size(), held);
}

QTEST_MAIN(tst_Window)
#include "tst_window.moc"
