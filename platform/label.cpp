#include "platform/label.h"

#include "platform/accessibility.h"
#include "platform/contrast.h"

#include <QPainter>
#include <QStyle>

namespace platform {

Label::Label(const QString &text, Qt::Alignment horizontal, QWidget *parent) : QLabel(text, parent)
{
    setAlignment(horizontal | Qt::AlignTop);
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    // The label paints every pixel of its box itself, background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    enableAccessibility();
}

void Label::addLabelled(QWidget *control)
{
    m_labelled.append(control);
}

QList<QWidget *> Label::labelled() const
{
    return m_labelled.alive();
}

void Label::setPreferredTextColours(const QList<QColor> &colours, double minimumContrast)
{
    m_preferredColours = colours;
    m_minimumContrast = minimumContrast;
    update();
}

QColor Label::textColour() const
{
    const QColor desktop = palette().color(QPalette::ButtonText);
    return firstReadable(m_preferredColours, backgroundColour(), m_minimumContrast, desktop);
}

QColor Label::backgroundColour() const
{
    return palette().color(QPalette::Button);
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
    const auto drawnAt = [&](int width) {
        return metrics.boundingRect(0, 0, width, 1 << 20, textFlags(), content);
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
        layoutDirection(), alignment() & Qt::AlignHorizontal_Mask, lines.size(), box);
}

void Label::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), backgroundColour());
    drawFrame(&painter);
    painter.setClipRect(contentsRect());
    painter.setPen(textColour());
    painter.drawText(textRect(), textFlags(), text());
}

} // namespace platform
