#pragma once

#include <QColor>
#include <QList>

namespace look {

/// the contrast ratio of two colours, from 1 (the same) to 21 (black on white), as the Web
/// Content Accessibility Guidelines define it
double contrastRatio(const QColor &a, const QColor &b);

/// the first of the candidates whose contrast against the background is at least minimum, or
/// the fallback when none is
QColor firstReadable(const QList<QColor> &candidates, const QColor &background, double minimum,
    const QColor &fallback);

/// the least contrast for ordinary text, and for large or bold text of 14 points and more
inline constexpr double textContrast = 4.5;
inline constexpr double largeTextContrast = 3.0;

} // namespace look
