#include "look/focus_mark.h"

#include <QPainter>

namespace look {

void drawFocusMark(QPainter &painter, const QRect &box, const QPalette &palette)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(palette.color(QPalette::Highlight), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(box).adjusted(1, 1, -1, -1));
    painter.restore();
}

} // namespace look
