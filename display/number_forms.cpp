#include "display/number_forms.h"

#include <cmath>

namespace display {

namespace {

// The nearest whole number, a half away from zero. std::round is not used: some C libraries
// (mingw-w64's) compute it from x + 0.5, a sum that itself rounds, so that 0.49999999999999994
// gives 1. The fractional part taken off below is exact for every double, so nothing here
// rounds.
double nearestWhole(double value)
{
    const double magnitude = std::fabs(value);
    double whole = std::floor(magnitude);
    if (magnitude - whole >= 0.5)
        whole += 1.0;
    return std::copysign(whole, value);
}

} // namespace

QString integerForm(int value)
{
    return QString::number(value);
}

QString generalForm(double value, const QLocale &locale)
{
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    text.replace(QLatin1Char('.'), locale.decimalPoint());
    return text;
}

QString fixedForm(double value, int decimals, const QLocale &locale)
{
    QString text = QString::number(value, 'f', decimals);
    text.replace(QLatin1Char('.'), locale.decimalPoint());
    return text;
}

QString groupedWholeForm(double value, const QLocale &locale)
{
    // A value exactly halfway between two whole numbers rounds away from zero (0.5 shows "1",
    // 4.5 shows "5"); every readout goes through here, so the rule is the same for all three.
    const double whole = nearestWhole(value);
    QString digits = QString::number(std::fabs(whole), 'f', 0);

    // Grouped by hand, always in threes: the locale's own rules would leave four-digit numbers
    // ungrouped in some languages (Spanish writes 1000, not 1.000).
    const QString separator = locale.groupSeparator();
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, separator);
    return whole < 0 ? QLatin1Char('-') + digits : digits;
}

} // namespace display
