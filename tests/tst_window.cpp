#include "window/form_window.h"
#include "window/key_tracker.h"

#include <QIcon>
#include <QKeyEvent>
#include <QTest>

#include <memory>

namespace {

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
    void outerHeightOfANeverShownWindow();
    void outerHeightFollowsResize();
    void keysAreKnownByThePhysicalKey_data();
    void keysAreKnownByThePhysicalKey();
};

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
