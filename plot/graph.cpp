#include "plot/graph.h"

#include "look/contrast.h"
#include "plot/ticks.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace plot {

namespace {

QString tickText(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    text.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return text;
}

} // namespace

Graph::Graph(QWidget *parent) : QWidget(parent)
{
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void Graph::setAxisLabels(const QString &x, const QString &y)
{
    m_xLabel = x;
    m_yLabel = y;
    update();
}

QString Graph::axisLabel(Qt::Orientation orientation) const
{
    return orientation == Qt::Horizontal ? m_xLabel : m_yLabel;
}

void Graph::setCurveNames(const QString &first, const QString &second)
{
    m_names = {first, second};
    update();
}

void Graph::setRanges(double xMax, double yMin, double yMax)
{
    m_xMax = xMax > 0 ? xMax : 1;
    m_yMin = yMin;
    m_yMax = yMax > yMin ? yMax : yMin + 1;
    update();
}

void Graph::clear()
{
    for (QList<QPointF> &points : m_points)
        points.clear();
    m_marker.reset();
    update();
}

void Graph::addPoint(int curve, QPointF point)
{
    m_points[std::size_t(curve)].append(point);
    update();
}

void Graph::setMarker(std::optional<double> x)
{
    m_marker = x;
    update();
}

QColor Graph::curveColour(int curve, const QColor &background)
{
    // Okabe and Ito's colours, told apart by every kind of colour vision.
    const QList<QColor> blues {QColor(0x00, 0x72, 0xB2), QColor(0x56, 0xB4, 0xE9)};
    const QList<QColor> oranges {QColor(0xD5, 0x5E, 0x00), QColor(0xE6, 0x9F, 0x00)};
    const QList<QColor> &candidates = curve == 0 ? blues : oranges;
    return look::firstReadable(candidates, background, look::largeTextContrast, candidates.last());
}

Qt::PenStyle Graph::curveStyle(int curve)
{
    return curve == 0 ? Qt::SolidLine : Qt::DashLine;
}

QSize Graph::sizeHint() const
{
    const int line = fontMetrics().height();
    return {line * 24, line * 14};
}

QSize Graph::minimumSizeHint() const
{
    const int line = fontMetrics().height();
    return {line * 14, line * 9};
}

QRectF Graph::plotArea() const
{
    const QFontMetricsF metrics(font());
    const QList<double> ticks = niceTicks(m_yMin, m_yMax);
    const int decimals = tickDecimals(ticks);
    qreal widest = 0;
    for (double tick : ticks)
        widest = std::max(widest, metrics.horizontalAdvance(tickText(tick, decimals)));
    const qreal line = metrics.height();
    const qreal left = widest + line * 0.8;
    const qreal top = line * 1.6;
    const qreal right = metrics.horizontalAdvance(tickText(m_xMax, 0)) / 2 + line * 0.6;
    const qreal bottom = line * 2.6;
    return QRectF(QPointF(left, top), QPointF(width() - right, height() - bottom));
}

QPointF Graph::toPixels(QPointF point, const QRectF &area) const
{
    return {area.left() + point.x() / m_xMax * area.width(),
        area.bottom() - (point.y() - m_yMin) / (m_yMax - m_yMin) * area.height()};
}

std::optional<double> Graph::valueAt(int curve, double x) const
{
    const QList<QPointF> &points = m_points[std::size_t(curve)];
    if (points.isEmpty() || x < points.first().x() || x > points.last().x())
        return std::nullopt;
    const auto after = std::lower_bound(points.begin(), points.end(), x,
        [](const QPointF &p, double value) { return p.x() < value; });
    if (after == points.begin())
        return after->y();
    const QPointF b = *after;
    const QPointF a = *(after - 1);
    return b.x() == a.x() ? b.y() : a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x());
}

void Graph::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor background = palette().color(QPalette::Base);
    const QColor ink = palette().color(QPalette::Text);
    const QFontMetricsF metrics(font());
    const qreal line = metrics.height();
    const QRectF area = plotArea();
    if (area.width() < 10 || area.height() < 10)
        return;

    // The axes, their ticks with numbers, and their labels.
    QColor grid = ink;
    grid.setAlphaF(0.18);
    painter.setPen(QPen(ink, 1));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.bottomLeft(), area.topLeft());
    const QList<double> xTicks = niceTicks(0, m_xMax);
    const int xDecimals = tickDecimals(xTicks);
    for (double tick : xTicks) {
        const qreal x = toPixels({tick, m_yMin}, area).x();
        painter.setPen(QPen(grid, 1));
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        painter.setPen(QPen(ink, 1));
        painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + line * 0.25));
        const QString text = tickText(tick, xDecimals);
        const qreal w = metrics.horizontalAdvance(text);
        painter.drawText(QPointF(x - w / 2, area.bottom() + line * 0.3 + metrics.ascent()), text);
    }
    const QList<double> yTicks = niceTicks(m_yMin, m_yMax);
    const int yDecimals = tickDecimals(yTicks);
    for (double tick : yTicks) {
        const qreal y = toPixels({0, tick}, area).y();
        painter.setPen(QPen(grid, 1));
        painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter.setPen(QPen(ink, 1));
        painter.drawLine(QPointF(area.left() - line * 0.25, y), QPointF(area.left(), y));
        const QString text = tickText(tick, yDecimals);
        const qreal w = metrics.horizontalAdvance(text);
        painter.drawText(
            QPointF(area.left() - line * 0.35 - w, y - metrics.height() / 2 + metrics.ascent()),
            text);
    }
    painter.drawText(QPointF(area.right() - metrics.horizontalAdvance(m_xLabel),
                         area.bottom() + line * 1.4 + metrics.ascent()),
        m_xLabel);
    painter.drawText(QPointF(0, line * 0.2 + metrics.ascent()), m_yLabel);

    // The curves, at most a point or two a pixel: a long run holds ten thousand.
    painter.save();
    painter.setClipRect(area.adjusted(-2, -2, 2, 2));
    for (int curve = 0; curve < 2; ++curve) {
        const QList<QPointF> &points = m_points[std::size_t(curve)];
        if (points.isEmpty())
            continue;
        QPainterPath path(toPixels(points.first(), area));
        qreal lastX = path.currentPosition().x();
        for (qsizetype n = 1; n < points.size(); ++n) {
            const QPointF at = toPixels(points[n], area);
            if (at.x() - lastX >= 0.5 || n == points.size() - 1) {
                path.lineTo(at);
                lastX = at.x();
            }
        }
        QPen pen(curveColour(curve, background), std::max(2.0, line / 7), curveStyle(curve));
        painter.setPen(pen);
        painter.drawPath(path);
    }
    if (m_marker) {
        const qreal x = toPixels({*m_marker, m_yMin}, area).x();
        // In the text's colour and dotted: apart from both curves, whatever their colours.
        painter.setPen(QPen(ink, 1.5, Qt::DotLine));
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
        for (int curve = 0; curve < 2; ++curve) {
            if (const auto y = valueAt(curve, *m_marker)) {
                painter.setBrush(curveColour(curve, background));
                painter.setPen(QPen(ink, 1));
                painter.drawEllipse(toPixels({*m_marker, *y}, area), line / 4, line / 4);
            }
        }
    }
    painter.restore();

    // The legend, in the top left corner of the curves' area: a stretch of each line and its name.
    qreal legendWidth = 0;
    for (const QString &name : m_names)
        legendWidth = std::max(legendWidth, metrics.horizontalAdvance(name));
    QColor veil = background;
    veil.setAlphaF(0.85);
    painter.fillRect(QRectF(area.left() + line * 0.3, area.top() + line * 0.2,
                         legendWidth + line * 2.9, line * 2.6),
        veil);
    qreal y = area.top() + line * 0.3;
    for (int curve = 0; curve < 2; ++curve) {
        if (m_names[std::size_t(curve)].isEmpty())
            continue;
        const qreal x = area.left() + line * 0.5;
        const qreal mid = y + metrics.height() / 2;
        painter.setPen(
            QPen(curveColour(curve, background), std::max(2.0, line / 7), curveStyle(curve)));
        painter.drawLine(QPointF(x, mid), QPointF(x + line * 2, mid));
        painter.setPen(QPen(ink, 1));
        painter.drawText(
            QPointF(x + line * 2.4, y + metrics.ascent()), m_names[std::size_t(curve)]);
        y += line * 1.2;
    }
}

} // namespace plot
