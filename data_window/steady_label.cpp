#include "steady_label.h"

#include <QFontMetrics>

#include <algorithm>
#include <climits>

SteadyLabel::SteadyLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setWordWrap(true);
    // Asked its height for its width even while it shows no text.
    QSizePolicy policy = sizePolicy();
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void SteadyLabel::keepRoomFor(const QStringList &texts)
{
    m_texts = texts;
    updateGeometry();
}

int SteadyLabel::roomKept(int width) const
{
    const QMargins margins = contentsMargins();
    const int inner = std::max(1, width - margins.left() - margins.right() - 2 * margin());
    int tallest = 0;
    for (const QString &text : m_texts)
        tallest = std::max(tallest,
            fontMetrics()
                .boundingRect(QRect(0, 0, inner, INT_MAX), Qt::TextWordWrap, text)
                .height());
    return tallest + margins.top() + margins.bottom() + 2 * margin();
}

int SteadyLabel::heightForWidth(int width) const
{
    return std::max(QLabel::heightForWidth(width), roomKept(width));
}
