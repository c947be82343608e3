#include "platform/picture_box.h"

#include "platform/accessibility.h"
#include "platform/focus_mark.h"
#include "platform/twips.h"

#include <QPainter>

namespace platform {

PictureBox::PictureBox(const QList<QPixmap> &pictures, QWidget *parent)
    : QWidget(parent), m_pictures(pictures)
{
    Q_ASSERT(!pictures.isEmpty());
    setFixedSize(pictures.first().deviceIndependentSize().toSize());
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    enableAccessibility();
}

void PictureBox::setLeft(float twips)
{
    m_left = twips;
    move(pixelsFromTwips(m_left), y());
}

void PictureBox::setTop(float twips)
{
    m_top = twips;
    move(x(), pixelsFromTwips(m_top));
}

const QPixmap &PictureBox::pictureFor(qreal devicePixelRatio) const
{
    for (const QPixmap &picture : m_pictures)
        if (picture.devicePixelRatio() >= devicePixelRatio)
            return picture;
    return m_pictures.last();
}

// At a ratio between two pictures (1.25, 1.5) the denser one is scaled down smoothly; at 1
// the first picture is drawn pixel for pixel.
void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().button());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), pictureFor(devicePixelRatioF()));
    if (hasFocus())
        drawFocusMark(painter, rect(), palette());
}

// The mark is drawn over the picture; the box repaints itself when it gains or loses the focus.
void PictureBox::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void PictureBox::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

} // namespace platform
