/*
 * Keeps the line's ends in twips and works out the widget's pixel geometry from them afresh, at
 * construction and at each zoom change, so rounding does not build up.
 */
#include "controls/line_control.h"

#include "reference_frame/twips.h"
#include "reference_frame/zoom.h"

#include <QPainter>

namespace controls {

LineControl::LineControl(QPoint fromTwips, QPoint toTwips, QWidget *parent)
    : QWidget(parent), m_from(fromTwips), m_to(toTwips)
{
    // Painting fills the whole rectangle between the ends, so a slanted pair would show as a
    // block.
    Q_ASSERT(fromTwips.x() == toTwips.x() || fromTwips.y() == toTwips.y());
    place();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

// One pixel wide at every zoom: the ends in pixels, both included.
void LineControl::place()
{
    const QPoint a(
        reference_frame::pixelsFromTwips(m_from.x()), reference_frame::pixelsFromTwips(m_from.y()));
    const QPoint b(
        reference_frame::pixelsFromTwips(m_to.x()), reference_frame::pixelsFromTwips(m_to.y()));
    // Two ends at pixel row 40 give a height of 40 - 40 + 1 = 1.
    setGeometry(QRect(a, b).normalized());
}

bool LineControl::event(QEvent *event)
{
    if (event->type() == reference_frame::zoomChanged())
        place();
    return QWidget::event(event);
}

void LineControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().windowText());
}

} // namespace controls
