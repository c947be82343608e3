#include "controls/text_fit.h"

#include "controls/caption.h"

#include <QPushButton>
#include <QStyleOptionButton>

#include <functional>

namespace controls {

namespace {

QString longestBeginning(const QString &text, const std::function<bool(const QString &)> &fits)
{
    QString longest;
    for (qsizetype end = 0; end <= text.size(); ++end) {
        if (end < text.size() && !text.at(end).isSpace())
            continue;
        if (!fits(text.left(end)))
            break;
        longest = text.left(end);
    }
    return longest;
}

bool fitsButton(const QPushButton &button, const QString &text)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = text;
    const QRect contents
        = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const QRect drawn = QFontMetrics(button.font()).boundingRect(text);
    return drawn.width() <= contents.width() && drawn.height() <= contents.height();
}

} // namespace

bool buttonTextFits(const QPushButton &button)
{
    return fitsButton(button, button.text());
}

QString fittingBeginning(const Caption &caption)
{
    return longestBeginning(caption.text(), [&](const QString &beginning) {
        Caption probe(beginning, caption.alignment(), caption.parentWidget());
        probe.setGeometry(caption.geometry());
        probe.setFont(caption.font());
        return probe.textFits();
    });
}

QString fittingBeginning(const QPushButton &button)
{
    return longestBeginning(
        button.text(), [&](const QString &beginning) { return fitsButton(button, beginning); });
}

} // namespace controls
