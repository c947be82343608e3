#pragma once

#include <QPalette>
#include <QRect>

class QPainter;

namespace look {

/// a frame two pixels wide, inside the box, in the desktop's highlight colour: the mark of the
/// control with the keyboard focus, drawn from the first moment, whether the focus came by the
/// mouse or by the keyboard, and inside the control so that it moves with it and changes no place
void drawFocusMark(QPainter &painter, const QRect &box, const QPalette &palette);

} // namespace look
