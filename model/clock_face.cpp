#include "clock_face.h"

#include <cmath>

namespace model {

namespace {

constexpr int degreesPerHour = 30;
constexpr int degreesPerTurn = 360;

} // namespace

int degreesWithinTurn(double D)
{
    // D is never negative, so adding a half and flooring rounds a half away from zero.
    const double whole = std::floor(D + 0.5);
    const double within = whole - degreesPerTurn * std::floor(whole / degreesPerTurn);
    return int(within);
}

int clockHourBefore(int degrees)
{
    // 0 degrees is 3 o'clock and the hand turns counter-clockwise, so the hour falls as the
    // angle grows: an angle just past 0 is between 2 and 3.
    const int hoursPast = (degrees + degreesPerHour - 1) / degreesPerHour;
    const int hour = ((3 - hoursPast) % 12 + 12) % 12;
    return hour == 0 ? 12 : hour;
}

bool isOnTheHour(int degrees)
{
    return degrees % degreesPerHour == 0;
}

int turnsCompleted(double D0, double D)
{
    return int(std::floor((D - D0) / degreesPerTurn));
}

int hourMarksPassed(double D1, double D2)
{
    return int(std::floor(D2 / degreesPerHour) - std::floor(D1 / degreesPerHour));
}

} // namespace model
