#pragma once

#include "model/settings.h"

// Uniformly accelerated rotation of one body. A, B and C are the positions of the body's
// three sliders: initial displacement in degrees (0..360), initial velocity in tenths of a
// degree per time unit (0..100) and acceleration in hundredths of a degree per time unit
// squared (0..10). t is the simulation time in time units.
namespace model {

/// what each slider's position is divided by to give its quantity: degrees, tenths of a degree
/// per time unit, hundredths of a degree per time unit squared; the final time is the position
inline constexpr int angleDivisor = angleSlider.divisor;
inline constexpr int velocityDivisor = velocitySlider.divisor;
inline constexpr int accelerationDivisor = accelerationSlider.divisor;
inline constexpr int finalTimeDivisor = finalTimeSlider.divisor;

/// radians, for the circle projection
double bodyAngle(int A, int B, int C, double t);

/// degrees, accumulated, not reduced to one turn
double displacementValue(int A, int B, int C, double t);

/// degrees per time unit: the angular velocity at time t, which B sets at the start and C
/// makes grow
double angularVelocity(int B, int C, double t);

/// true while the run goes on at time t for the final time F (0..1000)
bool runContinues(double t, int F);

/// time units; the time of the next tick
double nextTime(double t);

} // namespace model
