#include "plot/ticks.h"

#include <cmath>

namespace plot {

QList<double> niceTicks(double min, double max, int wanted)
{
    if (!(max > min) || wanted < 2)
        return {min};
    const double rough = (max - min) / (wanted - 1);
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    const auto count = [&](double step) {
        return std::floor(max / step + 1e-9) - std::ceil(min / step - 1e-9) + 1;
    };
    // The round step whose ticks come nearest to the number wanted.
    double step = power;
    for (double factor : {2.0, 5.0, 10.0}) {
        if (std::fabs(count(factor * power) - wanted) < std::fabs(count(step) - wanted))
            step = factor * power;
    }
    QList<double> ticks;
    // Counted in whole steps, so that 0.1 + 0.2 never shows as 0.30000000000000004.
    const double first = std::ceil(min / step - 1e-9);
    for (double n = first; n * step <= max + step * 1e-9; ++n)
        ticks.append(n * step);
    return ticks;
}

double axisEnd(double min, double max)
{
    if (!(max > min))
        return max;
    const double wanted = max + (max - min) / 20;
    double end = wanted;
    // The step of the ticks of the axis that ends there, which may be another than the one
    // before: twice is enough for it to settle.
    for (int round = 0; round < 2; ++round) {
        const QList<double> ticks = niceTicks(min, end);
        if (ticks.size() < 2)
            return wanted;
        const double step = ticks[1] - ticks[0];
        end = std::ceil(wanted / step - 1e-9) * step;
    }
    return end;
}

int tickDecimals(const QList<double> &ticks)
{
    if (ticks.size() < 2)
        return 0;
    const double step = ticks[1] - ticks[0];
    int decimals = 0;
    while (decimals < 6
        && std::fabs(step * std::pow(10.0, decimals) - std::round(step * std::pow(10.0, decimals)))
            > 1e-6)
        ++decimals;
    return decimals;
}

} // namespace plot
