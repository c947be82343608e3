#pragma once

#include "controls/text_box.h"
#include "reference_frame/twips.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWidget>

// Checks shared by the two window layout tests.

/// twips
inline QRect twipGeometry(const QWidget *widget)
{
    const reference_frame::TwipRect r = reference_frame::twipRect(widget->geometry());
    return {r.left, r.top, r.width, r.height};
}

/// how many lines the label's text takes as it is drawn
inline int linesDrawn(const controls::TextBox *label)
{
    const QFontMetrics metrics(label->font());
    const QRect drawn = metrics.boundingRect(
        label->textRect(), int(label->alignment()) | Qt::TextWordWrap, label->text());
    return (drawn.height() + metrics.lineSpacing() / 2) / metrics.lineSpacing();
}

inline bool textFitsItsBox(const controls::TextBox *label)
{
    const QFontMetrics metrics(label->font());
    const QRect box = label->textRect();
    const QRect drawn
        = metrics.boundingRect(box, int(label->alignment()) | Qt::TextWordWrap, label->text());
    return box.contains(drawn) || (drawn.width() <= box.width() && drawn.height() <= box.height());
}

/// the caption fits within the part of the button the style draws its text in
inline bool captionFitsItsButton(const QPushButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents
        = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QRect text = QFontMetrics(button->font()).boundingRect(button->text());
    return text.width() <= contents.width() && text.height() <= contents.height();
}

/// what the window shows at a point given in its own logical pixels, whatever the screen's
/// density
inline QColor shownAt(QWidget *window, QPoint at)
{
    const QImage picture = window->grab().toImage();
    return picture.pixelColor((QPointF(at) * picture.devicePixelRatio()).toPoint());
}

/// the substitute chosen for the font name the windows ask for
inline QString resolvedFamily(const QWidget *widget)
{
    return QFontInfo(widget->font()).family();
}
