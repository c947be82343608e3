#pragma once

#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>
#include <utility>

namespace plot {

// A graph of two curves against time on axes fixed in advance: ticks with round numbers in the
// desktop's number form, a label with its unit on each axis, and a legend. The two curves are
// told apart by colour and by line style, so that they can be read in grey and by a colour-blind
// student; colours come from the palette, so the graph follows the theme, and text from the
// widget's font, so it follows the zoom. Points may only be added at the end: a curve grows as a
// run goes on.
//
// What is drawn is kept: the axes and the curves so far are drawn once into a picture of the
// widget's own, and a point added draws only the stretch of curve it adds and repaints only
// that, so that a long run costs no more at its end than at its start. The picture is drawn
// again whole where the size, the font, the palette, the axes or the curves' start change. The
// legend and the marker are drawn over it at every paint.
class Graph final : public QWidget
{
    Q_OBJECT

public:
    explicit Graph(QWidget *parent = nullptr);

    void setAxisLabels(const QString &x, const QString &y);
    /// the label along the axis of that orientation: Qt::Horizontal for time
    QString axisLabel(Qt::Orientation orientation) const;
    void setCurveNames(const QString &first, const QString &second);
    /// the axes run from 0 to xMax and from yMin to yMax, whatever the curves hold
    void setRanges(double xMax, double yMin, double yMax);
    /// the vertical axis' ends, as setRanges() gave them
    std::pair<double, double> verticalRange() const { return {m_yMin, m_yMax}; }
    void clear();
    void addPoint(int curve, QPointF point);
    /// a vertical line across both curves at x, with a dot where it meets each one
    void setMarker(std::optional<double> x);

    /// the curve's colour on this background: a colour-blind safe blue or orange, lighter on a
    /// dark ground
    static QColor curveColour(int curve, const QColor &background);
    static Qt::PenStyle curveStyle(int curve);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    /// how far a curve is in the picture of what is drawn
    struct DrawnCurve
    {
        /// points of the curve gone through
        qsizetype points = 0;
        /// pixels; where the curve drawn ends
        QPointF end;
        /// pixels; the length drawn, where the next stretch's dashes go on from
        qreal length = 0;
    };

    /// pixels; where the curves are drawn, inside the ticks and labels
    QRectF plotArea() const;
    QPointF toPixels(QPointF point, const QRectF &area) const;
    /// the y value of the curve at x, from the points on either side
    std::optional<double> valueAt(int curve, double x) const;
    qreal curveWidth() const;

    /// what is drawn is to be drawn again whole at the next paint
    void forgetDrawn();
    /// the picture of what is drawn, at the density given, with every point added so far
    void bringUpToDate(qreal density);
    void drawFrame(QPainter &painter, const QRectF &area) const;
    /// the curve from where it was drawn to on, as far as its last point; answers the pixels
    /// drawn over, empty where nothing was left to draw
    QRectF extendCurve(QPainter &painter, int curve, const QRectF &area, DrawnCurve &drawn) const;
    void drawMarker(QPainter &painter, const QRectF &area) const;
    QRectF legendRect(const QRectF &area) const;
    void drawLegend(QPainter &painter, const QRectF &area) const;
    /// everything, onto a picture of another density than the widget's own
    void drawWhole(QPainter &painter) const;

    QString m_xLabel;
    QString m_yLabel;
    std::array<QString, 2> m_names;
    std::array<QList<QPointF>, 2> m_points;
    double m_xMax = 1;
    double m_yMin = 0;
    double m_yMax = 1;
    std::optional<double> m_marker;

    QImage m_drawn;
    bool m_drawnValid = false;
    /// pixels; the curves' area of the picture drawn
    QRectF m_drawnArea;
    std::array<DrawnCurve, 2> m_drawnCurves;
};

} // namespace plot
