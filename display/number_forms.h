#pragma once

#include <QLocale>
#include <QString>

// The three ways a readout writes a number. Digits and the minus sign are always ASCII; only
// the decimal separator and the digit-grouping character come from the locale.
namespace display {

/// "0", "360", "-5": no grouping
QString integerForm(int value);

/// shortest text that reads back as the same double, no grouping, no trailing zeros: "0.07", "10"
QString generalForm(double value, const QLocale &locale = QLocale());

/// with the given number of decimals, no grouping: "2,50", "0,1"
QString fixedForm(double value, int decimals, const QLocale &locale = QLocale());

/// rounded to a whole number, groups of three: "1,000", "60,360"
QString groupedWholeForm(double value, const QLocale &locale = QLocale());

} // namespace display
