#include "controls/text_box.h"

#include <QPainter>
#include <QStyle>

namespace controls {

TextBox::TextBox(const QString &text, Qt::Alignment horizontal, QWidget *parent)
    : QFrame(parent), m_text(text), m_alignment(horizontal | Qt::AlignTop)
{
    // The box paints every pixel of itself, background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TextBox::replaceText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    update();
}

QColor TextBox::textColour() const
{
    return palette().color(QPalette::ButtonText);
}

QColor TextBox::backgroundColour() const
{
    return palette().color(QPalette::Button);
}

int TextBox::textFlags() const
{
    return int(m_alignment) | Qt::TextWordWrap;
}

// The narrowest width that still needs no more lines than the full box does.
QRect TextBox::textRect() const
{
    const QFontMetrics metrics = fontMetrics();
    QRect box = contentsRect();
    if (frameWidth() > 0) {
        // A framed text keeps half an "x" from the border at either side.
        const int indent = metrics.horizontalAdvance(QLatin1Char('x')) / 2;
        box.adjust(indent, 0, -indent, 0);
    }
    if (metrics.horizontalAdvance(m_text) <= box.width())
        return box;
    const auto drawnAt = [&](int width) {
        return metrics.boundingRect(0, 0, width, 1 << 20, textFlags(), m_text);
    };
    const int fullHeight = drawnAt(box.width()).height();
    // A word wider than the width stands out of it on a line of its own without adding a
    // line, so a width serves only where the text also stays within it.
    const auto serves = [&](int width) {
        const QRect drawn = drawnAt(width);
        return drawn.height() <= fullHeight && drawn.width() <= width;
    };
    int narrow = box.width() / 2;
    int wide = box.width();
    while (narrow < wide) {
        const int middle = (narrow + wide) / 2;
        if (!serves(middle))
            narrow = middle + 1;
        else
            wide = middle;
    }
    const QRect lines(0, box.top(), wide, box.height());
    return QStyle::alignedRect(
        layoutDirection(), m_alignment & Qt::AlignHorizontal_Mask, lines.size(), box);
}

bool TextBox::textFits() const
{
    const QRect box = textRect();
    const QRect drawn = fontMetrics().boundingRect(box, textFlags(), m_text);
    return drawn.width() <= box.width() && drawn.height() <= box.height();
}

void TextBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), backgroundColour());
    drawFrame(&painter);
    painter.setClipRect(contentsRect());
    painter.setPen(textColour());
    painter.drawText(textRect(), textFlags(), m_text);
}

} // namespace controls
