#pragma once

#include <QList>
#include <QString>

namespace accessibility {

// A readout shows a number of 1000 or more grouped ("1.040"); speech-dispatcher's rules read
// the grouping character between digits as a decimal point ("1 .040", "uno punto cero
// cuarenta"). A reader is given the digits ungrouped, which every synthesiser reads as the one
// number. shownIndex[i] is the index in the shown text of the heard text's i-th character, -1
// for a filling space.
struct HeardText
{
    QString text;
    QList<int> shownIndex;
};

/// the shown text without the locale's grouping character between digits
HeardText heardForm(const QString &shown);

/// heardForm(), filled out with spaces to length characters
HeardText filledTo(HeardText heard, qsizetype length);

} // namespace accessibility
