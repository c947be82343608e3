#include "platform/picture_box.h"

#include "platform/twips.h"

#include <QPainter>

namespace platform {

PictureBox::PictureBox(const QPixmap &picture, QWidget *parent)
    : QWidget(parent), m_picture(picture)
{
    setFixedSize(picture.deviceIndependentSize().toSize());
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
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

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.drawPixmap(0, 0, m_picture);
}

} // namespace platform
