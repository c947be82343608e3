/*
 * Feeds window::sideBySide with frame rectangles and compares the places it returns for both
 * windows. The function gets everything as arguments, so no window is opened. Each row gives the
 * rectangles before and after, and the test then checks rules that hold for all rows, whatever the
 * exact numbers.
 */
#include "window/side_by_side.h"

#include <QTest>

// Where the data window goes beside the simulation window, from the frames the window manager
// draws: the screens of the rows are those a school has, the sizes the two windows have there at
// a zoom (with openbox's frames).
class tst_SideBySide : public QObject
{
    Q_OBJECT

private slots:
    void placed_data();
    void placed();
};

namespace {

// The simulation window keeps its circles, its right part from 456 pixels of 759 at 100 %, in
// sight; its frame adds 2 pixels across.
QRect circlesOf(const QRect &main)
{
    // The product comes first, since 456 / 761 alone would be 0 in integers. QRect::right() is the
    // last pixel inside, hence the + 1: a window 761 wide at 299 has its circles from 755, 305
    // wide.
    const int left = main.left() + main.width() * 456 / 761;
    return {left, main.top(), main.right() + 1 - left, main.height()};
}

} // namespace

void tst_SideBySide::placed_data()
{
    QTest::addColumn<QRect>("free");
    QTest::addColumn<QRect>("main");
    QTest::addColumn<QRect>("companion");
    QTest::addColumn<bool>("placed");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("mainAfter");
    QTest::addColumn<QRect>("companionAfter");
    const QSize minimum(380, 420);
    // There is room on both sides, 579 and 580 pixels for 506, and the right is preferred. With
    // placed false the companion's own position is ignored, though at 0, 0 it is clear of the main
    // window.
    QTest::newRow("room on the right: the main window stays")
        << QRect(0, 0, 1920, 1050) << QRect(579, 245, 761, 560) << QRect(0, 0, 506, 641) << false
        << minimum << QRect(579, 245, 761, 560) << QRect(1340, 245, 506, 641);
    QTest::newRow("room on the left alone")
        << QRect(0, 0, 1920, 1050) << QRect(1100, 245, 761, 560) << QRect(0, 0, 506, 641) << false
        << minimum << QRect(1100, 245, 761, 560) << QRect(594, 245, 506, 641);
    // The shorter move wins: left to 1366 - 506 - 761 = 99 is 200 pixels, right to 506 would be
    // 207.
    QTest::newRow("1366 x 768, 100 %: the main window moves over by 200")
        << QRect(0, 0, 1366, 738) << QRect(299, 89, 761, 560) << QRect(0, 0, 506, 641) << false
        << minimum << QRect(99, 89, 761, 560) << QRect(860, 89, 506, 641);
    QTest::newRow("1600 x 1000, 100 %: moves right by 86 rather than left by 87")
        << QRect(0, 0, 1600, 970) << QRect(420, 205, 761, 560) << QRect(0, 0, 506, 641) << false
        << minimum << QRect(506, 205, 761, 560) << QRect(0, 205, 506, 641);
    // At the main window's top the companion would end at 170 + 1282 = 1452, below 1410, so it is
    // raised to 128.
    QTest::newRow("2560 x 1440, 200 %: both whole, side by side")
        << QRect(0, 0, 2560, 1410) << QRect(521, 170, 1520, 1070) << QRect(0, 0, 1012, 1282)
        << false << minimum << QRect(1012, 170, 1520, 1070) << QRect(0, 128, 1012, 1282);
    QTest::newRow("placed apart already: it stays")
        << QRect(0, 0, 1920, 1050) << QRect(579, 245, 761, 560) << QRect(10, 300, 506, 641) << true
        << minimum << QRect(579, 245, 761, 560) << QRect(10, 300, 506, 641);
    QTest::newRow("placed over the main window: moved beside it")
        << QRect(0, 0, 1920, 1050) << QRect(579, 245, 761, 560) << QRect(700, 300, 506, 641) << true
        << minimum << QRect(579, 245, 761, 560) << QRect(1340, 245, 506, 641);
    // 1366 - 951 leaves 415 pixels, still above the minimum width of 380, so the companion shrinks
    // instead of overlapping.
    QTest::newRow("1366 x 768, 125 %: narrowed to the room beside")
        << QRect(0, 0, 1366, 738) << QRect(207, 35, 951, 668) << QRect(0, 0, 632, 738) << false
        << minimum << QRect(0, 35, 951, 668) << QRect(951, 0, 415, 738);
    // Only 263 pixels are left beside the main window, less than the minimum. The circles begin at
    // 131 + 456 = 587, so 506 pixels fit before them.
    QTest::newRow("1024 x 768: over the sliders, not the circles")
        << QRect(0, 0, 1024, 738) << QRect(131, 89, 761, 560) << QRect(0, 0, 506, 641) << false
        << minimum << QRect(131, 89, 761, 560) << QRect(0, 89, 506, 641);
    // The main window can move only to 800 - 761 = 39; its circles then begin at 495, which
    // becomes the companion's width.
    QTest::newRow("800 x 600: the main window moves right for the circles")
        << QRect(0, 0, 800, 600) << QRect(19, 20, 761, 560) << QRect(0, 0, 506, 641) << false
        << minimum << QRect(39, 20, 761, 560) << QRect(0, 0, 495, 600);
}

void tst_SideBySide::placed()
{
    QFETCH(QRect, free);
    QFETCH(QRect, main);
    QFETCH(QRect, companion);
    QFETCH(bool, placed);
    QFETCH(QSize, minimum);
    QFETCH(QRect, mainAfter);
    QFETCH(QRect, companionAfter);
    const window::SideBySide found
        = window::sideBySide(main, circlesOf(main), companion, placed, minimum, free);
    QCOMPARE(found.main, mainAfter);
    QCOMPARE(found.companion, companionAfter);
    QVERIFY(free.contains(found.main));
    QVERIFY(free.contains(found.companion));
    QCOMPARE(found.main.top(), main.top());
    // Where both fit at full width they may not overlap at all; elsewhere only the circles must
    // stay clear.
    if (main.width() + companion.width() <= free.width())
        QVERIFY(!found.main.intersects(found.companion));
    QVERIFY(!circlesOf(found.main).intersects(found.companion));
}

QTEST_APPLESS_MAIN(tst_SideBySide)
#include "tst_side_by_side.moc"
