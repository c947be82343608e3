#pragma once

#include <QList>

namespace plot {

/// round numbers from min to max for an axis, about `wanted` of them: steps of 1, 2 or 5 times
/// a power of ten, the first at or above min, the last at or below max
QList<double> niceTicks(double min, double max, int wanted = 6);

/// the decimals the ticks need to be told apart: 0 for steps of 1 and more, 1 for 0.5, ...
int tickDecimals(const QList<double> &ticks);

} // namespace plot
