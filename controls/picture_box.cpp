#include "controls/picture_box.h"

#include "look/focus_mark.h"
#include "reference_frame/twips.h"
#include "reference_frame/zoom.h"

#include <QAccessible>
#include <QPainter>

namespace controls {

PictureBox::PictureBox(const QPixmap &picture, const QStringList &denser, QWidget *parent)
    : QWidget(parent), m_picture(picture, denser)
{
    place();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The picture's own size at 100 %, scaled with the zoom like everything laid out in twips.
void PictureBox::place()
{
    const double zoom = reference_frame::zoomPercent() / 100.0;
    const QSizeF plain = m_picture.plain().deviceIndependentSize();
    setFixedSize(qRound(plain.width() * zoom), qRound(plain.height() * zoom));
    move(reference_frame::pixelsFromTwips(m_left), reference_frame::pixelsFromTwips(m_top));
}

bool PictureBox::event(QEvent *event)
{
    if (event->type() == reference_frame::zoomChanged()) {
        place();
        update();
    }
    return QWidget::event(event);
}

void PictureBox::setLeft(float twips)
{
    m_left = twips;
    move(reference_frame::pixelsFromTwips(m_left), y());
}

void PictureBox::setTop(float twips)
{
    m_top = twips;
    move(x(), reference_frame::pixelsFromTwips(m_top));
}

QString PictureBox::description() const
{
    return m_describer ? m_describer() : accessibleDescription();
}

void PictureBox::tellDescription(const QString &text)
{
    // Whatever tells a reader listens where the picture's accessible interface is made.
    QAccessible::queryAccessibleInterface(this);
    emit descriptionTold(text);
}

// At a ratio between two pictures (1.25, 1.5) the denser one is scaled down smoothly; at 1
// the first picture is drawn pixel for pixel.
void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().button());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal zoom = reference_frame::zoomPercent() / 100.0;
    painter.drawPixmap(rect(), pictureFor(devicePixelRatioF() * zoom));
    if (hasFocus())
        look::drawFocusMark(painter, rect(), palette());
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

} // namespace controls
