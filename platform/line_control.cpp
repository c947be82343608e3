#include "platform/line_control.h"

#include "platform/accessibility.h"
#include "platform/twips.h"

#include <QPainter>

namespace platform {

LineControl::LineControl(QPoint fromTwips, QPoint toTwips, QWidget *parent)
    : QWidget(parent), m_from(fromTwips), m_to(toTwips)
{
    Q_ASSERT(fromTwips.x() == toTwips.x() || fromTwips.y() == toTwips.y());
    const QPoint a(pixelsFromTwips(m_from.x()), pixelsFromTwips(m_from.y()));
    const QPoint b(pixelsFromTwips(m_to.x()), pixelsFromTwips(m_to.y()));
    setGeometry(QRect(a, b).normalized());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    enableAccessibility();
}

void LineControl::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().windowText());
}

} // namespace platform
