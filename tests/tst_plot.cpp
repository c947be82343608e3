#include "dark_palette.h"
#include "look/contrast.h"
#include "plot/graph.h"
#include "plot/ticks.h"

#include <QImage>
#include <QTest>

#include <cmath>

class tst_Plot : public QObject
{
    Q_OBJECT

private slots:
    void niceTicks_data();
    void niceTicks();
    void curvesAreReadableOnEveryTheme_data();
    void curvesAreReadableOnEveryTheme();
    void bothCurvesAndTheMarkerAreDrawn_data();
    void bothCurvesAndTheMarkerAreDrawn();
};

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

QTEST_MAIN(tst_Plot)
#include "tst_plot.moc"
