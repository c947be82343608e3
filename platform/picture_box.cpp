#include "platform/picture_box.h"

#include "platform/accessibility.h"
#include "platform/focus_mark.h"
#include "platform/twips.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform {

PictureBox::PictureBox(const QPixmap &picture, const QStringList &denser, QWidget *parent)
    : QWidget(parent), m_picture(picture), m_denser(denser), m_denserRead(denser.size())
{
    setFixedSize(picture.deviceIndependentSize().toSize());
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

// Most screens never need the denser pictures, and reading them would only slow the start.
const QPixmap &PictureBox::pictureFor(qreal devicePixelRatio) const
{
    if (devicePixelRatio <= 1 || m_denser.isEmpty())
        return m_picture;
    const auto index
        = std::min<qsizetype>(qsizetype(std::ceil(devicePixelRatio)) - 2, m_denser.size() - 1);
    QPixmap &picture = m_denserRead[index];
    if (picture.isNull()) {
        picture = QPixmap(m_denser[index]);
        picture.setDevicePixelRatio(qreal(index + 2));
    }
    return picture;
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
