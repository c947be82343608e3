#pragma once

#include "platform/label.h"
#include "platform/twips.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QTest>
#include <QWidget>

// Checks shared by the two window layout tests.

/// twips
inline QRect twipGeometry(const QWidget *widget)
{
    const platform::TwipRect r = platform::twipRect(widget->geometry());
    return {r.left, r.top, r.width, r.height};
}

/// how many lines the label's text takes as it is drawn
inline int linesDrawn(const platform::Label *label)
{
    const QFontMetrics metrics(label->font());
    const QRect drawn = metrics.boundingRect(
        label->textRect(), int(label->alignment()) | Qt::TextWordWrap, label->text());
    return (drawn.height() + metrics.lineSpacing() / 2) / metrics.lineSpacing();
}

inline bool textFitsItsBox(const platform::Label *label)
{
    const QFontMetrics metrics(label->font());
    const QRect box = label->textRect();
    const QRect drawn
        = metrics.boundingRect(box, int(label->alignment()) | Qt::TextWordWrap, label->text());
    return box.contains(drawn) || (drawn.width() <= box.width() && drawn.height() <= box.height());
}

/// the substitute chosen for the font name the windows ask for
inline QString resolvedFamily(const QWidget *widget)
{
    return QFontInfo(widget->font()).family();
}
