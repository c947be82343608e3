#pragma once

#include <QList>

namespace plot {

/// round numbers from min to max for an axis, about `wanted` of them: steps of 1, 2 or 5 times
/// a power of ten, the first at or above min, the last at or below max
QList<double> niceTicks(double min, double max, int wanted = 6);

/// the end of an axis from min for values up to max, with room above them: the first round
/// tick at or above a twentieth more than max, so that no curve runs along the frame
double axisEnd(double min, double max);

/// the decimals the ticks need to be told apart: 0 for steps of 1 and more, 1 for 0.5, ...
int tickDecimals(const QList<double> &ticks);

} // namespace plot
