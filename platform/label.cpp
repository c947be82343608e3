#include "platform/label.h"

#include <QPainter>
#include <QStyle>

namespace platform {

Label::Label(const QString &text, Qt::Alignment horizontal, QWidget *parent) : QLabel(text, parent)
{
    setAlignment(horizontal | Qt::AlignTop);
    setWordWrap(true);
    setAutoFillBackground(true);
    setTextFormat(Qt::PlainText);
    setTextColour(palette().color(QPalette::ButtonText));
}

void Label::setTextColour(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

void Label::setBackgroundColour(const QColor &colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

int Label::textFlags() const
{
    return int(alignment()) | Qt::TextWordWrap;
}

// The narrowest width that still needs no more lines than the full box does.
QRect Label::textRect() const
{
    const QFontMetrics metrics = fontMetrics();
    QRect box = contentsRect();
    if (frameWidth() > 0) {
        // The indent QLabel gives a framed text.
        const int indent = metrics.horizontalAdvance(QLatin1Char('x')) / 2;
        box.adjust(indent, 0, -indent, 0);
    }
    const QString content = text();
    if (metrics.horizontalAdvance(content) <= box.width())
        return box;
    const auto linesAt = [&](int width) {
        return metrics.boundingRect(0, 0, width, 1 << 20, textFlags(), content).height();
    };
    const int fullHeight = linesAt(box.width());
    int narrow = box.width() / 2;
    int wide = box.width();
    while (narrow < wide) {
        const int middle = (narrow + wide) / 2;
        if (linesAt(middle) > fullHeight)
            narrow = middle + 1;
        else
            wide = middle;
    }
    const QRect lines(0, box.top(), wide, box.height());
    return QStyle::alignedRect(
        layoutDirection(), alignment() & Qt::AlignHorizontal_Mask, lines.size(), box);
}

void Label::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    painter.setClipRect(contentsRect());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(textRect(), textFlags(), text());
}

} // namespace platform
