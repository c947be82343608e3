#pragma once

// Uniformly accelerated rotation of one body. A, B and C are the positions of the body's
// three sliders: initial displacement in degrees (0..360), initial velocity in tenths of a
// degree per time unit (0..100) and acceleration in hundredths of a degree per time unit
// squared (0..10). t is the simulation time in time units.
namespace model {

/// time units; every run starts here
inline constexpr double startTime = 0.0;

/// radians, for the circle projection
double bodyAngle(int A, int B, int C, double t);

/// degrees, accumulated, not reduced to one turn
double displacementValue(int A, int B, int C, double t);

/// true while the run goes on at time t for the final time F (0..1000)
bool runContinues(double t, int F);

/// time units; the time of the next tick
double nextTime(double t);

} // namespace model
