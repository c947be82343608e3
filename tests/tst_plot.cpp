#include "dark_palette.h"
#include "look/contrast.h"
#include "plot/graph.h"
#include "plot/ticks.h"

#include <QImage>
#include <QPaintEvent>
#include <QTest>

#include <cmath>

class tst_Plot : public QObject
{
    Q_OBJECT

private slots:
    void niceTicks_data();
    void niceTicks();
    void roomAboveTheLargestValue_data();
    void roomAboveTheLargestValue();
    void curvesAreReadableOnEveryTheme_data();
    void curvesAreReadableOnEveryTheme();
    void bothCurvesAndTheMarkerAreDrawn_data();
    void bothCurvesAndTheMarkerAreDrawn();
    void drawnStretchByStretchAsAtOnce_data();
    void drawnStretchByStretchAsAtOnce();
    void aPointRepaintsOnlyTheStretchItAdds();
    void drawnAgainWholeWhereTheLookChanges_data();
    void drawnAgainWholeWhereTheLookChanges();
    void aFocusedGraphIsMarked();
};

namespace {

/// a graph as the data window has one, its curves a parabola and a dashed line
void setUp(plot::Graph &graph)
{
    graph.resize(480, 300);
    graph.setAxisLabels(QStringLiteral("Tiempo"), QString::fromUtf8("Ángulo (°)"));
    graph.setCurveNames(QStringLiteral("Cuerpo 1"), QStringLiteral("Cuerpo 2"));
    graph.setRanges(10, 0, 100);
}

void addPoints(plot::Graph &graph, int from, int to)
{
    for (int n = from; n < to; ++n) {
        const double t = n / 10.0;
        graph.addPoint(0, {t, t * t});
        graph.addPoint(1, {t, 5 * t + 3 * std::sin(t)});
    }
}

QImage pictureOf(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

/// pixels of the two pictures that differ in any channel by more than the tolerance
int differing(const QImage &one, const QImage &other, int tolerance)
{
    int count = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            count += std::abs(qRed(a) - qRed(b)) > tolerance
                || std::abs(qGreen(a) - qGreen(b)) > tolerance
                || std::abs(qBlue(a) - qBlue(b)) > tolerance;
        }
    }
    return count;
}

// The regions of the paint events a widget receives.
class PaintSpy : public QObject
{
public:
    explicit PaintSpy(QWidget *widget) { widget->installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

} // namespace

void tst_Plot::niceTicks_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<QList<double>>("ticks");
    QTest::addColumn<int>("decimals");
    QTest::newRow("final time 10") << 0.0 << 10.0 << QList<double> {0, 2, 4, 6, 8, 10} << 0;
    QTest::newRow("final time 1000")
        << 0.0 << 1000.0 << QList<double> {0, 200, 400, 600, 800, 1000} << 0;
    QTest::newRow("final time 0: the axis still has its ends")
        << 0.0 << 1.0 << QList<double> {0, 0.2, 0.4, 0.6, 0.8, 1} << 1;
    QTest::newRow("angles from 30 to 60349")
        << 30.0 << 60349.0 << QList<double> {10000, 20000, 30000, 40000, 50000, 60000} << 0;
    QTest::newRow("velocities from 2.5 to 2.9")
        << 2.5 << 2.9 << QList<double> {2.5, 2.6, 2.7, 2.8, 2.9} << 1;
}

void tst_Plot::niceTicks()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(QList<double>, ticks);
    QFETCH(int, decimals);
    const QList<double> found = plot::niceTicks(min, max);
    QCOMPARE(found.size(), ticks.size());
    for (qsizetype n = 0; n < ticks.size(); ++n)
        QVERIFY2(std::fabs(found[n] - ticks[n]) < 1e-9, qPrintable(QString::number(found[n])));
    QCOMPARE(plot::tickDecimals(found), decimals);
}

void tst_Plot::roomAboveTheLargestValue_data()
{
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("end");
    QTest::newRow("a constant velocity of 2.5") << 2.5 << 3.0;
    QTest::newRow("a velocity of 10 at the end") << 10.0 << 12.0;
    QTest::newRow("an angle of 1160") << 1160.0 << 1400.0;
    QTest::newRow("an angle of 60349") << 60349.0 << 70000.0;
    QTest::newRow("a value just under a tick") << 99.0 << 120.0;
}

// Each axis ends on a round tick above the largest value, by at least a twentieth of the axis.
void tst_Plot::roomAboveTheLargestValue()
{
    QFETCH(double, max);
    QFETCH(double, end);
    const double found = plot::axisEnd(0, max);
    QVERIFY2(std::fabs(found - end) < 1e-9, qPrintable(QString::number(found)));
    QVERIFY(found >= max * 1.05);
    QVERIFY2(std::fabs(plot::niceTicks(0, found).last() - found) < 1e-9, "the end is no tick");
}

void tst_Plot::curvesAreReadableOnEveryTheme_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light theme") << QPalette();
    QTest::newRow("dark theme") << darkPalette();
}

// Each curve stands out from the ground as large text must, and the two from each other.
void tst_Plot::curvesAreReadableOnEveryTheme()
{
    QFETCH(QPalette, palette);
    const QColor ground = palette.color(QPalette::Base);
    const QColor first = plot::Graph::curveColour(0, ground);
    const QColor second = plot::Graph::curveColour(1, ground);
    QVERIFY2(
        look::contrastRatio(first, ground) >= look::largeTextContrast, qPrintable(first.name()));
    QVERIFY2(
        look::contrastRatio(second, ground) >= look::largeTextContrast, qPrintable(second.name()));
    QVERIFY(first != second);
    // In grey the two are told apart by their lines.
    QVERIFY(plot::Graph::curveStyle(0) != plot::Graph::curveStyle(1));
}

void tst_Plot::bothCurvesAndTheMarkerAreDrawn_data()
{
    curvesAreReadableOnEveryTheme_data();
}

void tst_Plot::bothCurvesAndTheMarkerAreDrawn()
{
    QFETCH(QPalette, palette);
    plot::Graph graph;
    graph.setPalette(palette);
    graph.resize(480, 300);
    graph.setAxisLabels(QStringLiteral("Tiempo"), QString::fromUtf8("Ángulo (°)"));
    graph.setCurveNames(QStringLiteral("Cuerpo 1"), QStringLiteral("Cuerpo 2"));
    graph.setRanges(10, 0, 100);
    for (int n = 0; n <= 100; ++n) {
        const double t = n / 10.0;
        graph.addPoint(0, {t, t * t});
        graph.addPoint(1, {t, 5 * t});
    }
    const auto picture
        = [&graph] { return graph.grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const QImage unmarked = picture();
    const QColor ground = palette.color(QPalette::Base);
    const QRgb colours[]
        = {plot::Graph::curveColour(0, ground).rgb(), plot::Graph::curveColour(1, ground).rgb()};
    int counts[2] = {0, 0};
    for (int y = 0; y < unmarked.height(); ++y)
        for (int x = 0; x < unmarked.width(); ++x)
            for (int c = 0; c < 2; ++c)
                counts[c] += unmarked.pixel(x, y) == colours[c];
    QVERIFY2(counts[0] > 100, "the first curve is not drawn");
    QVERIFY2(counts[1] > 100, "the second curve is not drawn");

    graph.setMarker(4.0);
    const QImage marked = picture();
    int changed = 0;
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x)
            changed += marked.pixel(x, y) != unmarked.pixel(x, y);
    QVERIFY2(changed > 100, "the marker is not drawn");
}

void tst_Plot::drawnStretchByStretchAsAtOnce_data()
{
    curvesAreReadableOnEveryTheme_data();
}

// A run's curves grow a stretch at every tick, each painted on its own; at the end they look as
// the same curves drawn at once (a few edge pixels where stretches meet aside).
void tst_Plot::drawnStretchByStretchAsAtOnce()
{
    QFETCH(QPalette, palette);
    plot::Graph grown;
    grown.setPalette(palette);
    setUp(grown);
    grown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grown));
    for (int n = 0; n <= 100; ++n) {
        addPoints(grown, n, n + 1);
        grown.repaint();
    }
    plot::Graph atOnce;
    atOnce.setPalette(palette);
    setUp(atOnce);
    addPoints(atOnce, 0, 101);
    const QImage expected = pictureOf(atOnce);
    const QImage got = pictureOf(grown);
    QCOMPARE(got.size(), expected.size());
    const int apart = differing(got, expected, 96);
    QVERIFY2(apart < 40, qPrintable(QStringLiteral("%1 pixels differ").arg(apart)));
}

// After a point, the graph repaints the stretch it adds and nothing else.
void tst_Plot::aPointRepaintsOnlyTheStretchItAdds()
{
    plot::Graph graph;
    setUp(graph);
    graph.show();
    QVERIFY(QTest::qWaitForWindowExposed(&graph));
    addPoints(graph, 0, 50);
    graph.repaint();
    PaintSpy spy(&graph);
    addPoints(graph, 50, 51);
    QCoreApplication::processEvents();
    const QRect painted = spy.painted.boundingRect();
    QVERIFY2(!painted.isEmpty(), "the new stretch was not painted");
    QVERIFY2(painted.width() * painted.height() < graph.width() * graph.height() / 20,
        qPrintable(QStringLiteral("%1 x %2 repainted").arg(painted.width()).arg(painted.height())));
}

void tst_Plot::drawnAgainWholeWhereTheLookChanges_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("a darker theme") << "palette";
    QTest::newRow("a larger font, as the zoom gives") << "font";
    QTest::newRow("another size") << "size";
    QTest::newRow("other axes") << "ranges";
}

// What was drawn is drawn again whole for the new look: the same as a graph that had the new
// look from the start.
void tst_Plot::drawnAgainWholeWhereTheLookChanges()
{
    QFETCH(QString, change);
    const auto changed = [&change](plot::Graph &graph) {
        if (change == "palette")
            graph.setPalette(darkPalette());
        else if (change == "font") {
            QFont larger = graph.font();
            larger.setPointSizeF(larger.pointSizeF() * 1.5);
            graph.setFont(larger);
        } else if (change == "size")
            graph.resize(600, 360);
        else
            graph.setRanges(20, 0, 200);
    };
    plot::Graph graph;
    setUp(graph);
    graph.show();
    QVERIFY(QTest::qWaitForWindowExposed(&graph));
    addPoints(graph, 0, 101);
    graph.repaint();
    changed(graph);
    plot::Graph fresh;
    setUp(fresh);
    changed(fresh);
    addPoints(fresh, 0, 101);
    const int apart = differing(pictureOf(graph), pictureOf(fresh), 96);
    QVERIFY2(apart < 40, qPrintable(QStringLiteral("%1 pixels differ").arg(apart)));
}

// Reached with Tab, the graph shows it has the focus with the program's focus mark, and loses
// the mark with the focus.
void tst_Plot::aFocusedGraphIsMarked()
{
    QWidget window;
    auto *graph = new plot::Graph(&window);
    setUp(*graph);
    graph->setFocusPolicy(Qt::StrongFocus);
    auto *other = new QWidget(&window);
    other->setFocusPolicy(Qt::StrongFocus);
    window.resize(500, 320);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    addPoints(*graph, 0, 101);
    const QRgb highlight = graph->palette().color(QPalette::Highlight).rgb();
    const auto marked = [graph, highlight] {
        const QImage picture = pictureOf(*graph);
        return picture.pixel(1, picture.height() / 2) == highlight
            && picture.pixel(picture.width() / 2, 1) == highlight;
    };
    other->setFocus(Qt::TabFocusReason);
    QVERIFY(!marked());
    graph->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(marked());
    other->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!marked());
}

QTEST_MAIN(tst_Plot)
#include "tst_plot.moc"
