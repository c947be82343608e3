#include "plot/graph.h"

#include "look/contrast.h"
#include "look/focus_mark.h"
#include "plot/ticks.h"

#include <QEvent>
#include <QLocale>
#include <QPaintEngine>
#include <QPaintEvent>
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
    // The picture of what is drawn covers every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void Graph::setAxisLabels(const QString &x, const QString &y)
{
    m_xLabel = x;
    m_yLabel = y;
    forgetDrawn();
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
    forgetDrawn();
}

void Graph::clear()
{
    for (QList<QPointF> &points : m_points)
        points.clear();
    m_marker.reset();
    forgetDrawn();
}

// Only the stretch the point adds is repainted, once it reaches half a pixel from where the
// curve drawn ends; nearer, it waits for the points after it.
void Graph::addPoint(int curve, QPointF point)
{
    m_points[std::size_t(curve)].append(point);
    if (!m_drawnValid)
        return update();
    const DrawnCurve &drawn = m_drawnCurves[std::size_t(curve)];
    const QPointF at = toPixels(point, m_drawnArea);
    if (drawn.points == 0)
        return update(QRectF(at, at).toAlignedRect().adjusted(-8, -8, 8, 8));
    if (std::fabs(at.x() - drawn.end.x()) < 0.5 && std::fabs(at.y() - drawn.end.y()) < 0.5)
        return;
    const int margin = int(std::ceil(curveWidth())) + 2;
    update(QRectF(drawn.end, at)
               .normalized()
               .toAlignedRect()
               .adjusted(-margin, -margin, margin, margin));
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

// Small enough for the data window to stand beside the simulation window on a school laptop's
// screen at 125 %, with the ticks and the legend still readable.
QSize Graph::minimumSizeHint() const
{
    const int line = fontMetrics().height();
    return {line * 10, line * 7};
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

qreal Graph::curveWidth() const
{
    return std::max(2.0, QFontMetricsF(font()).height() / 7);
}

void Graph::forgetDrawn()
{
    m_drawnValid = false;
    update();
}

void Graph::resizeEvent(QResizeEvent *)
{
    m_drawnValid = false;
}

// A zoom changes the font, a theme the palette.
void Graph::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
        forgetDrawn();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

// Into a picture of the widget's own density, the frame and the curves once, then each new
// stretch of curve on top of what is there.
void Graph::bringUpToDate(qreal density)
{
    const QSize pixels = (QSizeF(size()) * density).toSize();
    if (!m_drawnValid || m_drawn.size() != pixels || m_drawn.devicePixelRatio() != density) {
        m_drawn = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        m_drawn.setDevicePixelRatio(density);
        m_drawn.fill(palette().color(QPalette::Base));
        m_drawnArea = plotArea();
        m_drawnCurves = {};
        m_drawnValid = true;
        QPainter painter(&m_drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        drawFrame(painter, m_drawnArea);
    }
    if (m_drawnArea.width() < 10 || m_drawnArea.height() < 10)
        return;
    QPainter painter(&m_drawn);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(m_drawnArea.adjusted(-2, -2, 2, 2));
    for (int curve = 0; curve < 2; ++curve)
        extendCurve(painter, curve, m_drawnArea, m_drawnCurves[std::size_t(curve)]);
}

void Graph::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QPaintDevice *target
        = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    const qreal density = target ? target->devicePixelRatioF() : devicePixelRatioF();
    if (density != devicePixelRatioF()) {
        drawWhole(painter);
        return;
    }
    bringUpToDate(density);
    const QRect exposed = event->rect();
    painter.drawImage(exposed, m_drawn,
        QRectF(QPointF(exposed.topLeft()) * density, QSizeF(exposed.size()) * density));
    if (m_drawnArea.width() < 10 || m_drawnArea.height() < 10)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_marker)
        drawMarker(painter, m_drawnArea);
    if (exposed.intersects(legendRect(m_drawnArea).toAlignedRect()))
        drawLegend(painter, m_drawnArea);
    // A reader's user reaches each graph with Tab, for what it tells; the eye sees where.
    if (hasFocus())
        look::drawFocusMark(painter, rect(), palette());
}

void Graph::drawWhole(QPainter &painter) const
{
    const QRectF area = plotArea();
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.setRenderHint(QPainter::Antialiasing);
    drawFrame(painter, area);
    if (area.width() < 10 || area.height() < 10)
        return;
    painter.save();
    painter.setClipRect(area.adjusted(-2, -2, 2, 2));
    for (int curve = 0; curve < 2; ++curve) {
        DrawnCurve drawn;
        extendCurve(painter, curve, area, drawn);
    }
    painter.restore();
    if (m_marker)
        drawMarker(painter, area);
    drawLegend(painter, area);
}

// The axes, their ticks with numbers, and their labels.
void Graph::drawFrame(QPainter &painter, const QRectF &area) const
{
    const QColor ink = palette().color(QPalette::Text);
    const QFontMetricsF metrics(font());
    const qreal line = metrics.height();
    if (area.width() < 10 || area.height() < 10)
        return;
    painter.setFont(font());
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
}

// At most a point or two a pixel: a long run holds ten thousand. The stretch goes on from where
// the curve drawn ends, its dashes where the last stretch's left off, and with flat ends, so
// that stretches drawn one after another look as one line drawn at once.
QRectF Graph::extendCurve(QPainter &painter, int curve, const QRectF &area, DrawnCurve &drawn) const
{
    const QList<QPointF> &points = m_points[std::size_t(curve)];
    if (drawn.points >= points.size())
        return {};
    if (drawn.points == 0) {
        drawn.end = toPixels(points.first(), area);
        drawn.points = 1;
    }
    QPainterPath path(drawn.end);
    QPointF at = drawn.end;
    qreal length = 0;
    for (; drawn.points < points.size(); ++drawn.points) {
        const QPointF next = toPixels(points[drawn.points], area);
        if (std::fabs(next.x() - at.x()) < 0.5 && std::fabs(next.y() - at.y()) < 0.5)
            continue;
        path.lineTo(next);
        length += QLineF(at, next).length();
        at = next;
    }
    if (length == 0)
        return {};
    const qreal width = curveWidth();
    QPen pen(curveColour(curve, palette().color(QPalette::Base)), width, curveStyle(curve),
        Qt::FlatCap, Qt::RoundJoin);
    pen.setDashOffset(drawn.length / width);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    drawn.length += length;
    drawn.end = at;
    return path.boundingRect().adjusted(-width, -width, width, width);
}

// In the text's colour and dotted: apart from both curves, whatever their colours.
void Graph::drawMarker(QPainter &painter, const QRectF &area) const
{
    const QColor background = palette().color(QPalette::Base);
    const QColor ink = palette().color(QPalette::Text);
    const qreal line = QFontMetricsF(font()).height();
    const qreal x = toPixels({*m_marker, m_yMin}, area).x();
    painter.save();
    painter.setClipRect(area.adjusted(-2, -2, 2, 2));
    painter.setPen(QPen(ink, 1.5, Qt::DotLine));
    painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    for (int curve = 0; curve < 2; ++curve) {
        if (const auto y = valueAt(curve, *m_marker)) {
            painter.setBrush(curveColour(curve, background));
            painter.setPen(QPen(ink, 1));
            painter.drawEllipse(toPixels({*m_marker, *y}, area), line / 4, line / 4);
        }
    }
    painter.restore();
}

QRectF Graph::legendRect(const QRectF &area) const
{
    const QFontMetricsF metrics(font());
    const qreal line = metrics.height();
    qreal legendWidth = 0;
    for (const QString &name : m_names)
        legendWidth = std::max(legendWidth, metrics.horizontalAdvance(name));
    return QRectF(
        area.left() + line * 0.3, area.top() + line * 0.2, legendWidth + line * 2.9, line * 2.6);
}

// In the top left corner of the curves' area: a stretch of each line and its name.
void Graph::drawLegend(QPainter &painter, const QRectF &area) const
{
    const QColor background = palette().color(QPalette::Base);
    const QColor ink = palette().color(QPalette::Text);
    const QFontMetricsF metrics(font());
    const qreal line = metrics.height();
    painter.setFont(font());
    QColor veil = background;
    veil.setAlphaF(0.85);
    painter.fillRect(legendRect(area), veil);
    qreal y = area.top() + line * 0.3;
    for (int curve = 0; curve < 2; ++curve) {
        if (m_names[std::size_t(curve)].isEmpty())
            continue;
        const qreal x = area.left() + line * 0.5;
        const qreal mid = y + metrics.height() / 2;
        painter.setPen(QPen(curveColour(curve, background), curveWidth(), curveStyle(curve)));
        painter.drawLine(QPointF(x, mid), QPointF(x + line * 2, mid));
        painter.setPen(QPen(ink, 1));
        painter.drawText(
            QPointF(x + line * 2.4, y + metrics.ascent()), m_names[std::size_t(curve)]);
        y += line * 1.2;
    }
}

} // namespace plot
