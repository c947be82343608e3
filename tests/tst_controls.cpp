#include "controls/caption.h"
#include "controls/interval_timer.h"
#include "controls/picture_box.h"
#include "controls/push_button.h"
#include "controls/readout.h"
#include "controls/scroll_bar.h"
#include "dark_palette.h"
#include "exact_compare.h"
#include "look/contrast.h"
#include "reference_frame/fonts.h"
#include "reference_frame/recorded_layout.h"
#include "reference_frame/zoom.h"
#include "scroll_bar_gestures.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <type_traits>

namespace {

// A scroll bar the size of the simulation window's, shown in a window of its own.
struct ShownBar
{
    explicit ShownBar(const model::SliderRange &range, int value = 0) : bar(range, &window)
    {
        bar.setGeometry(10, 10, 73, 17);
        bar.setValue(value);
        window.show();
    }

    bool exposed() { return QTest::qWaitForWindowExposed(&window); }

    QWidget window;
    controls::ScrollBar bar;
};

// A slider placed as the simulation window places its first one, at a zoom, with its arrows
// drawn in the palette's text colour, pure red, that nothing else near them has: where its
// arrow buttons are, and the ink of the arrows in a picture of the bar as the screen shows it.
struct SliderAtZoom
{
    /// pixels; the box of the pixels inked at least half, and the ink's area, the antialiased
    /// edges counted as far as they are inked
    struct Ink
    {
        QSizeF box;
        double area = 0;
    };

    explicit SliderAtZoom(int percent)
    {
        reference_frame::setZoomPercent(percent);
        QWidget window;
        controls::ScrollBar bar({0, 10000, 1, 1, 1}, &window);
        reference_frame::placeInTwips(&bar, {3120, 120, 1095, 255});
        QPalette palette = bar.palette();
        palette.setColor(QPalette::WindowText, Qt::red);
        palette.setColor(QPalette::ButtonText, Qt::red);
        bar.setPalette(palette);
        ratio = bar.devicePixelRatioF();
        QImage picture((QSizeF(bar.size()) * ratio).toSize(), QImage::Format_ARGB32);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::white);
        bar.render(&picture);
        for (const auto part : {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine}) {
            buttons.append(scrollBarPart(&bar, part));
            arrows.append(ink(picture, buttons.last()));
        }
        thumb = bar.thumbRect();
        reference_frame::setZoomPercent(100);
    }

    // How red a pixel is, over any grey: the most a pixel of the part has is a pixel the arrow
    // covers whole.
    Ink ink(const QImage &picture, const QRect &part) const
    {
        const QRect within = QRectF(QRectF(part).topLeft() * ratio, QSizeF(part.size()) * ratio)
                                 .toRect()
                                 .intersected(picture.rect());
        const auto redness = [&picture](int x, int y) {
            const QColor colour = picture.pixelColor(x, y);
            return std::max(0, colour.red() - std::max(colour.green(), colour.blue()));
        };
        int whole = 0;
        for (int y = within.top(); y <= within.bottom(); ++y)
            for (int x = within.left(); x <= within.right(); ++x)
                whole = std::max(whole, redness(x, y));
        QRect box;
        double area = 0;
        for (int y = within.top(); whole > 0 && y <= within.bottom(); ++y)
            for (int x = within.left(); x <= within.right(); ++x) {
                if (2 * redness(x, y) >= whole)
                    box |= QRect(x, y, 1, 1);
                area += double(redness(x, y)) / whole;
            }
        return {QSizeF(box.size()) / ratio, area / (ratio * ratio)};
    }

    qreal ratio = 1;
    QList<QRect> buttons;
    QList<Ink> arrows;
    QRect thumb;
};

} // namespace

class tst_Controls : public QObject
{
    Q_OBJECT

private slots:
    void timerTicksOnlyWithAnIntervalAboveZero();
    void timerTicksOnlyWhileEnabledWithAnInterval_data();
    void timerTicksOnlyWhileEnabledWithAnInterval();
    void scrollBarKeys_data();
    void scrollBarKeys();
    void scrollBarClicks_data();
    void scrollBarClicks();
    void scrollBarThumbCanBeDraggedAndSeen_data();
    void scrollBarThumbCanBeDraggedAndSeen();
    void scrollBarStaysInItsRange();
    void draggedThumbReportsOnlyOnRelease();
    void scrollBarTakesTheFocus();
    void scrollBarArrowsGrowWithTheZoom_data();
    void scrollBarArrowsGrowWithTheZoom();
    void pictureBoxKeepsTwipsExactly();
    void labelIsOpaqueTextFromTheTop();
    void wrappedTextIsSpreadOverItsLines();
    void wrappedTextIsNeverNarrowerThanItsWidestWord_data();
    void wrappedTextIsNeverNarrowerThanItsWidestWord();
    void enterPressesAFocusedButton_data();
    void enterPressesAFocusedButton();
    void readoutIsChangedOnlyByShowingAValue_data();
    void readoutIsChangedOnlyByShowingAValue();
};

// The one check in real time: interval 0 delivers nothing (where a QTimer would fire on every
// pass of the event loop), an interval above 0 delivers ticks. Every other test asks the timer
// whether it is ticking instead of waiting for nothing to happen.
void tst_Controls::timerTicksOnlyWithAnIntervalAboveZero()
{
    controls::IntervalTimer timer;
    QSignalSpy ticks(&timer, &controls::IntervalTimer::timeout);
    QVERIFY(timer.isEnabled());
    QCOMPARE(timer.interval(), 0);
    QTest::qWait(50);
    QCOMPARE(ticks.count(), 0);
    QVERIFY(!timer.isTicking());

    timer.setInterval(10);
    QVERIFY(timer.isTicking());
    QVERIFY(ticks.wait(1000));
    QTRY_VERIFY(ticks.count() >= 3);
}

void tst_Controls::timerTicksOnlyWhileEnabledWithAnInterval_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("ticking");
    QTest::newRow("enabled, interval 0, as created") << true << 0 << false;
    QTest::newRow("enabled, 10 ms") << true << 10 << true;
    QTest::newRow("disabled, 10 ms") << false << 10 << false;
    QTest::newRow("disabled, interval 0") << false << 0 << false;
}

void tst_Controls::timerTicksOnlyWhileEnabledWithAnInterval()
{
    QFETCH(bool, enabled);
    QFETCH(int, interval);
    QFETCH(bool, ticking);
    // Reached from both orders of setting, and from a timer that was ticking before.
    controls::IntervalTimer first;
    first.setInterval(10);
    first.setEnabled(enabled);
    first.setInterval(interval);
    controls::IntervalTimer second;
    second.setEnabled(false);
    second.setInterval(interval);
    second.setEnabled(enabled);
    for (const controls::IntervalTimer *timer : {&first, &second}) {
        QCOMPARE(timer->isEnabled(), enabled);
        QCOMPARE(timer->interval(), interval);
        QCOMPARE(timer->isTicking(), ticking);
    }
}

void tst_Controls::scrollBarKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("expected");
    QTest::newRow("Right adds the small change") << int(Qt::Key_Right) << 50 << 51;
    QTest::newRow("Down adds the small change") << int(Qt::Key_Down) << 50 << 51;
    QTest::newRow("Left subtracts it") << int(Qt::Key_Left) << 50 << 49;
    QTest::newRow("Up subtracts it") << int(Qt::Key_Up) << 50 << 49;
    QTest::newRow("Page Down adds the large change") << int(Qt::Key_PageDown) << 50 << 55;
    QTest::newRow("Page Up subtracts it") << int(Qt::Key_PageUp) << 50 << 45;
    QTest::newRow("Home goes to the minimum") << int(Qt::Key_Home) << 50 << 0;
    QTest::newRow("End goes to the maximum") << int(Qt::Key_End) << 50 << 360;
    QTest::newRow("Left stops at the minimum") << int(Qt::Key_Left) << 0 << 0;
    QTest::newRow("Page Down stops at the maximum") << int(Qt::Key_PageDown) << 358 << 360;
}

void tst_Controls::scrollBarKeys()
{
    QFETCH(int, key);
    QFETCH(int, from);
    QFETCH(int, expected);
    ShownBar shown(model::angleSlider, from);
    QVERIFY(shown.exposed());
    controls::ScrollBar &bar = shown.bar;
    QSignalSpy changes(&bar, &QScrollBar::valueChanged);
    QTest::keyClick(&bar, Qt::Key(key));
    QCOMPARE(bar.value(), expected);
    QCOMPARE(changes.count(), from == expected ? 0 : 1);
}

void tst_Controls::scrollBarClicks_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("expected");
    const auto row
        = [&](const char *name, QStyle::SubControl part, int from, int expected,
              Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {}) {
              QTest::newRow(name) << int(part) << button << modifiers << from << expected;
          };
    row("right arrow", QStyle::SC_ScrollBarAddLine, 0, 1);
    row("left arrow", QStyle::SC_ScrollBarSubLine, 10, 9);
    row("trough right of the thumb", QStyle::SC_ScrollBarAddPage, 0, 20);
    row("trough left of the thumb", QStyle::SC_ScrollBarSubPage, 500, 480);
    // Some styles jump to the pointer for these; the sliders never do, whatever the style.
    row("middle click in the trough", QStyle::SC_ScrollBarAddPage, 0, 0, Qt::MiddleButton);
    row("shift-click in the trough", QStyle::SC_ScrollBarAddPage, 0, 20, Qt::LeftButton,
        Qt::ShiftModifier);
    // A right click moves nothing and opens no menu.
    row("right click in the trough", QStyle::SC_ScrollBarAddPage, 0, 0, Qt::RightButton);
    row("right click on an arrow", QStyle::SC_ScrollBarAddLine, 0, 0, Qt::RightButton);
}

void tst_Controls::scrollBarClicks()
{
    QFETCH(int, part);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, from);
    QFETCH(int, expected);
    ShownBar shown(model::finalTimeSlider, from);
    QVERIFY(shown.exposed());
    controls::ScrollBar &bar = shown.bar;
    QSignalSpy changes(&bar, &QScrollBar::valueChanged);
    QTest::mouseClick(&bar, button, modifiers, scrollBarPoint(&bar, QStyle::SubControl(part)));
    QCOMPARE(bar.value(), expected);
    QCOMPARE(changes.count(), from == expected ? 0 : 1);
    QVERIFY(!QApplication::activePopupWidget());
    QVERIFY(!shown.window.findChild<QMenu *>());
}

// A thumb of about the size a native scroll bar gives leaves most of the trough for a drag, and
// it stands out from the trough on a light theme and a dark one.
void tst_Controls::scrollBarThumbCanBeDraggedAndSeen_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light theme") << QPalette();
    QTest::newRow("dark theme") << darkPalette();
}

void tst_Controls::scrollBarThumbCanBeDraggedAndSeen()
{
    QFETCH(QPalette, palette);
    ShownBar shown(model::angleSlider);
    shown.window.setPalette(palette);
    QVERIFY(shown.exposed());
    controls::ScrollBar &bar = shown.bar;
    const QRect groove = scrollBarPart(&bar, QStyle::SC_ScrollBarGroove);
    const QRect thumb = bar.thumbRect();
    QCOMPARE(thumb.width(), 8);
    QVERIFY(groove.width() - thumb.width() >= groove.width() * 3 / 4);

    const QImage shownBar = bar.grab().toImage();
    const qreal ratio = shownBar.devicePixelRatio();
    const auto at = [&](QPoint p) { return shownBar.pixelColor((QPointF(p) * ratio).toPoint()); };
    const QColor thumbColour = at(thumb.center());
    const QColor troughColour = at(QPoint(groove.right() - 4, groove.center().y()));
    QVERIFY2(look::contrastRatio(thumbColour, troughColour) >= 3,
        qPrintable(thumbColour.name() + QStringLiteral(" on ") + troughColour.name()));
}

// Fifty large changes take the final-time bar from 0 to its maximum and no further. Near
// the right end the thumb covers the whole trough, so the last steps are Page Down keys.
void tst_Controls::scrollBarStaysInItsRange()
{
    const model::SliderRange range = model::finalTimeSlider;
    const int steps = range.maximum / range.largeChange;
    QCOMPARE(steps, 50);
    ShownBar shown(range);
    QVERIFY(shown.exposed());
    controls::ScrollBar &bar = shown.bar;
    QSignalSpy changes(&bar, &QScrollBar::valueChanged);
    int clicks = 0;
    for (; clicks < steps && troughRight(&bar).width() > 0; ++clicks)
        clickScrollBar(&bar, QStyle::SC_ScrollBarAddPage);
    QVERIFY(clicks > 10);
    QCOMPARE(bar.value(), range.largeChange * clicks);
    for (int step = clicks; step < steps; ++step)
        QTest::keyClick(&bar, Qt::Key_PageDown);
    QCOMPARE(bar.value(), range.maximum);
    QCOMPARE(changes.count(), steps);
    QTest::keyClick(&bar, Qt::Key_PageDown);
    clickScrollBar(&bar, QStyle::SC_ScrollBarAddLine);
    QTest::keyClick(&bar, Qt::Key_End);
    QCOMPARE(bar.value(), range.maximum);
    QCOMPARE(changes.count(), steps);
}

void tst_Controls::draggedThumbReportsOnlyOnRelease()
{
    ShownBar shown(model::angleSlider);
    QVERIFY(shown.exposed());
    controls::ScrollBar &bar = shown.bar;
    QSignalSpy changes(&bar, &QScrollBar::valueChanged);
    const QPoint held = dragThumb(&bar, 20);
    QVERIFY(bar.sliderPosition() > 0);
    QCOMPARE(bar.value(), 0);
    QCOMPARE(changes.count(), 0);
    releaseThumb(&bar, held);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(bar.value(), bar.sliderPosition());
    QVERIFY(bar.value() > 0);
}

void tst_Controls::scrollBarTakesTheFocus()
{
    QWidget window;
    controls::ScrollBar first(model::accelerationSlider, &window);
    controls::ScrollBar second(model::accelerationSlider, &window);
    first.setGeometry(0, 0, 73, 17);
    second.setGeometry(0, 30, 73, 17);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    first.setFocus();
    QVERIFY(first.hasFocus());
    QTest::keyClick(&first, Qt::Key_Tab);
    QVERIFY(second.hasFocus());
    clickScrollBar(&first, QStyle::SC_ScrollBarAddLine);
    QVERIFY(first.hasFocus());
}

void tst_Controls::scrollBarArrowsGrowWithTheZoom_data()
{
    QTest::addColumn<int>("percent");
    for (const int percent : reference_frame::zoomSteps)
        if (percent != 100)
            QTest::addRow("%d %%", percent) << percent;
}

// The arrow buttons, the arrows drawn in them and the smallest thumb grow with the zoom as the
// bar does, at every scale and font resolution: the buttons within a pixel of rounding, the
// arrows' ink in proportion within a tenth, which the antialiased edges of a small arrow take.
void tst_Controls::scrollBarArrowsGrowWithTheZoom()
{
    QFETCH(int, percent);
    // QTest has styles take every screen for one of 96 dpi, which the program does not: the zoom
    // reaches the style as a resolution, and the arrows would keep their size.
    QCoreApplication::setAttribute(Qt::AA_Use96Dpi, false);
    const auto restore = qScopeGuard([] { QCoreApplication::setAttribute(Qt::AA_Use96Dpi); });
    const double scale = percent / 100.0;
    const SliderAtZoom plain(100);
    const SliderAtZoom zoomed(percent);
    for (int part = 0; part < 2; ++part) {
        const QRect button = zoomed.buttons[part];
        const SliderAtZoom::Ink before = plain.arrows[part];
        const SliderAtZoom::Ink after = zoomed.arrows[part];
        const double grown = std::sqrt(after.area / before.area);
        const QString seen = QStringLiteral("button %1 of %2 px at 100 %, %3 px here; arrow %4 x "
                                            "%5 px at 100 %, %6 x %7 here, its ink %8 times as "
                                            "wide and high")
                                 .arg(part)
                                 .arg(plain.buttons[part].width())
                                 .arg(button.width())
                                 .arg(before.box.width())
                                 .arg(before.box.height())
                                 .arg(after.box.width())
                                 .arg(after.box.height())
                                 .arg(grown, 0, 'f', 2);
        QVERIFY2(before.area > 0, qPrintable(seen));
        QVERIFY2(
            std::abs(button.width() - plain.buttons[part].width() * scale) <= 1, qPrintable(seen));
        QCOMPARE(button.height(), qRound(255 * scale / 15));
        QVERIFY2(std::abs(grown - scale) <= 0.1 * scale, qPrintable(seen));
    }
    QCOMPARE(plain.thumb.width(), 8);
    QCOMPARE(zoomed.thumb.width(), qRound(8 * scale));
}

void tst_Controls::pictureBoxKeepsTwipsExactly()
{
    QWidget window;
    QPixmap picture(28, 28);
    picture.fill(Qt::red);
    controls::PictureBox box(picture, {}, &window);
    QCOMPARE(box.size(), QSize(28, 28));
    const float left = 0x1.09c804p+13f; // 8505.001953125
    const float top = 0x1.9b9p-30f; // a hair above 0
    box.setLeft(left);
    QCOMPARE(box.x(), 567);
    box.setTop(top);
    COMPARE_EXACT(box.left(), left);
    COMPARE_EXACT(box.top(), top);
    QCOMPARE(box.pos(), QPoint(567, 0));
    box.setLeft(10206.0f); // 680.4 pixels
    box.setTop(1707.5f); // 113.83 pixels
    QCOMPARE(box.pos(), QPoint(680, 114));
}

// What every caption and readout of both windows has in common.
void tst_Controls::labelIsOpaqueTextFromTheTop()
{
    QWidget window;
    controls::Caption label(QStringLiteral("Tiempo Final"), Qt::AlignLeft, &window);
    QCOMPARE(label.alignment(), Qt::AlignLeft | Qt::AlignTop);
    QVERIFY(label.testAttribute(Qt::WA_OpaquePaintEvent));
    QCOMPARE(label.focusPolicy(), Qt::NoFocus);
    QCOMPARE(label.frameShape(), QFrame::NoFrame);
    QCOMPARE(
        label.palette().color(QPalette::WindowText), window.palette().color(QPalette::ButtonText));
}

void tst_Controls::wrappedTextIsSpreadOverItsLines()
{
    QWidget window;
    controls::Caption label(
        QStringLiteral("Desplazamiento Angular Inicial 1"), Qt::AlignHCenter, &window);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(12);
    font.setBold(true);
    font.setItalic(true);
    label.setFont(font);
    label.setGeometry(0, 0, 185, 33);
    const QFontMetrics metrics(font);
    const QRect lines = label.textRect();
    // Two lines, neither of them a lone word that the greedy wrap would leave behind.
    QCOMPARE(metrics.boundingRect(lines, Qt::TextWordWrap, label.text()).height(),
        2 * metrics.lineSpacing());
    QVERIFY(lines.width() > metrics.horizontalAdvance(QStringLiteral("Angular Inicial 1")) - 1);
    QVERIFY(lines.width() < metrics.horizontalAdvance(QStringLiteral("Desplazamiento Angular")));
    // Centred: the margins on either side differ by the odd pixel at most.
    const QRect box = label.contentsRect();
    QVERIFY(qAbs((lines.left() - box.left()) - (box.right() - lines.right())) <= 1);
}

void tst_Controls::wrappedTextIsNeverNarrowerThanItsWidestWord_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("widestWord");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("widthPastTheWord");
    // Boxes too narrow for the text on one line: a word alone on a line must still fit, however
    // narrow a width would give the same number of lines.
    const struct
    {
        const char *name;
        Qt::Alignment alignment;
    } alignments[] = {{"left", Qt::AlignLeft}, {"centred", Qt::AlignHCenter}};
    for (const auto &a : alignments) {
        for (int past : {0, 1, 8}) {
            QTest::addRow("%s, long word then a short one, %d px past it", a.name, past)
                << "Desplazamiento 1"
                << "Desplazamiento" << int(a.alignment) << past;
            QTest::addRow("%s, short word then a long one, %d px past it", a.name, past)
                << "Tiempo Desplazamiento"
                << "Desplazamiento" << int(a.alignment) << past;
        }
    }
}

void tst_Controls::wrappedTextIsNeverNarrowerThanItsWidestWord()
{
    QFETCH(QString, text);
    QFETCH(QString, widestWord);
    QFETCH(int, alignment);
    QFETCH(int, widthPastTheWord);
    QWidget window;
    controls::Caption label(text, Qt::Alignment(alignment), &window);
    label.setFont(reference_frame::formFont(QStringLiteral("Arial Unicode MS"), 9));
    const QFontMetrics metrics(label.font());
    const int wordWidth
        = metrics.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), alignment, widestWord).width();
    label.setGeometry(0, 0, wordWidth + widthPastTheWord, 4 * metrics.lineSpacing());
    QVERIFY(metrics.horizontalAdvance(text) > label.width());

    const QRect lines = label.textRect();
    QVERIFY2(lines.width() >= wordWidth,
        qPrintable(QStringLiteral("%1 px for a word of %2 px").arg(lines.width()).arg(wordWidth)));
    QVERIFY(label.contentsRect().contains(lines));
    const QRect drawn = metrics.boundingRect(lines, alignment | Qt::TextWordWrap, text);
    QCOMPARE(drawn.height(), 2 * metrics.lineSpacing());
    QVERIFY(drawn.width() <= lines.width());
}

void tst_Controls::enterPressesAFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
}

void tst_Controls::enterPressesAFocusedButton()
{
    QFETCH(int, key);
    QWidget window;
    controls::PushButton button(QStringLiteral("Salir"), &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button.setFocus();
    QSignalSpy clicks(&button, &QPushButton::clicked);
    QTest::keyClick(&button, Qt::Key(key));
    QCOMPARE(clicks.count(), 1);
    QVERIFY(!button.isDefault());
    QVERIFY(!button.autoDefault());
}

// A readout's text reaches a screen reader only where it changes through showValue() (the
// desktop test test_screen_reader hears it over the bus); every other way a QLabel's text can be
// changed must be closed, or the reader keeps a stale value.
static_assert(!std::is_base_of_v<QLabel, controls::Readout>, "a readout must not be a QLabel");

void tst_Controls::readoutIsChangedOnlyByShowingAValue_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("invokeMethod setText") << "setText";
    QTest::newRow("invokeMethod setNum") << "setNum";
    QTest::newRow("invokeMethod clear") << "clear";
    QTest::newRow("the text property") << "property";
    QTest::newRow("a connection to setText") << "connection";
    QTest::newRow("as a QLabel") << "cast";
}

void tst_Controls::readoutIsChangedOnlyByShowingAValue()
{
    QFETCH(QString, way);
    QWidget window;
    controls::Caption caption(QStringLiteral("Tiempo Final"), Qt::AlignLeft, &window);
    controls::Readout readout(&caption, &window);
    readout.showValue(QStringLiteral("7"));
    const QString other = QStringLiteral("8");
    if (way == QLatin1String("setText")) {
        QVERIFY(!QMetaObject::invokeMethod(&readout, "setText", Q_ARG(QString, other)));
    } else if (way == QLatin1String("setNum")) {
        QVERIFY(!QMetaObject::invokeMethod(&readout, "setNum", Q_ARG(int, 8)));
    } else if (way == QLatin1String("clear")) {
        QVERIFY(!QMetaObject::invokeMethod(&readout, "clear"));
    } else if (way == QLatin1String("property")) {
        QVERIFY(!readout.setProperty("text", other));
    } else if (way == QLatin1String("connection")) {
        QLabel source;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("QObject::connect: No such slot"));
        QVERIFY(!QObject::connect(
            &source, SIGNAL(windowIconTextChanged(QString)), &readout, SLOT(setText(QString))));
    } else {
        QCOMPARE(qobject_cast<QLabel *>(&readout), nullptr);
    }
    QCOMPARE(readout.text(), QStringLiteral("7"));
}

QTEST_MAIN(tst_Controls)
#include "tst_controls.moc"
