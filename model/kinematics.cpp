#include "model/kinematics.h"

#include "model/pi.h"

namespace model {

// Each term is converted to radians on its own, in this order, so that at t = 0 the angle
// is bit for bit the angle slider's (A * pi / 180) and the first tick puts the ball where
// the slider put it.
double bodyAngle(int A, int B, int C, double t)
{
    const double a = (A * pi) / 180;
    const double b = ((t * pi) * (B / 10.0)) / 180;
    const double c = (((t * t) * pi) * (C / 100.0)) / 360;
    return (a + b) + c;
}

double displacementValue(int A, int B, int C, double t)
{
    return (A + t * (B / 10.0)) + (t * t) * (C / 200.0);
}

bool runContinues(double t, int F)
{
    return t <= F;
}

// The time is accumulated by addition, never computed as ticks * 0.1: the rounding of the
// sum decides on which tick a run ends (a final time of 2 gives 20 ticks, not 21).
double nextTime(double t)
{
    return t + 0.1;
}

} // namespace model
