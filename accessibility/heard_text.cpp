#include "heard_text.h"

#include <QLocale>

namespace accessibility {

HeardText heardForm(const QString &shown)
{
    const QString group = QLocale().groupSeparator();
    HeardText heard;
    for (int i = 0; i < shown.size(); ++i) {
        const bool grouping = group.size() == 1 && shown.at(i) == group.at(0) && i > 0
            && i + 1 < shown.size() && shown.at(i - 1).isDigit() && shown.at(i + 1).isDigit();
        if (grouping)
            continue;
        heard.text.append(shown.at(i));
        heard.shownIndex.append(i);
    }
    return heard;
}

HeardText filledTo(HeardText heard, qsizetype length)
{
    while (heard.text.size() < length) {
        heard.text.append(QLatin1Char(' '));
        heard.shownIndex.append(-1);
    }
    return heard;
}

} // namespace accessibility
