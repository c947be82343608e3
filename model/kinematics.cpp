#include "model/kinematics.h"

#include "pi.h"

namespace model {

// Each term is converted to radians on its own, in this order, so that at t = 0 the angle
// is bit for bit the angle slider's (A * pi / 180) and the first tick puts the ball where
// the slider put it.
double bodyAngle(int A, int B, int C, double t)
{
    const double a = ((A / double(angleDivisor)) * pi) / 180;
    const double b = ((t * pi) * (B / double(velocityDivisor))) / 180;
    const double c = (((t * t) * pi) * (C / double(accelerationDivisor))) / 360;
    return (a + b) + c;
}

// Half of the acceleration times t squared: dividing by twice the divisor is exact.
double displacementValue(int A, int B, int C, double t)
{
    return (A / double(angleDivisor) + t * (B / double(velocityDivisor)))
        + (t * t) * (C / (2.0 * accelerationDivisor));
}

double angularVelocity(int B, int C, double t)
{
    return B / double(velocityDivisor) + t * (C / double(accelerationDivisor));
}

bool runContinues(double t, int F)
{
    return t <= F;
}

// The time is accumulated by addition, never computed as ticks * 0.1: the rounding of the
// sum decides on which tick a run ends (a final time of 2 gives 20 ticks, not 21).
double nextTime(double t)
{
    return t + timeStep;
}

} // namespace model
