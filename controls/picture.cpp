#include "controls/picture.h"

#include "look/contrast.h"

#include <QImage>
#include <QPainter>

namespace controls {

namespace {

/// the average colour of the picture's opaque pixels
QColor averageColour(const QImage &picture)
{
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    double red = 0, green = 0, blue = 0, weight = 0;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            const double alpha = qAlpha(pixel) / 255.0;
            red += qRed(pixel) * alpha;
            green += qGreen(pixel) * alpha;
            blue += qBlue(pixel) * alpha;
            weight += alpha;
        }
    }
    if (weight == 0)
        return {};
    return QColor(int(red / weight), int(green / weight), int(blue / weight));
}

} // namespace

Picture::Picture(QWidget *parent) : QLabel(parent)
{
    setScaledContents(true);
}

void Picture::setPicture(const QPixmap &picture)
{
    m_pictureColour.reset();
    setPixmap(picture);
}

// Worked out when the picture is first drawn, not when it is set: the title window is made at
// the start but drawn only when it is first shown.
QColor Picture::plateColour() const
{
    if (!m_pictureColour)
        m_pictureColour = averageColour(pixmap().toImage());
    const QColor face = palette().color(QPalette::Button);
    if (!m_pictureColour->isValid()
        || look::contrastRatio(*m_pictureColour, face) >= look::largeTextContrast)
        return {};
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    return look::contrastRatio(*m_pictureColour, white)
            >= look::contrastRatio(*m_pictureColour, black)
        ? white
        : black;
}

void Picture::paintEvent(QPaintEvent *event)
{
    const QColor plate = plateColour();
    if (plate.isValid()) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(plate);
        painter.drawRoundedRect(QRectF(rect()), 8, 8);
    }
    QLabel::paintEvent(event);
}

} // namespace controls
