#pragma once

// A body's place told as a clock face tells it: 0 degrees, where the angles are counted from,
// is at 3 o'clock, and the angle grows counter-clockwise, so 90 degrees is at 12. Angles here
// are the accumulated displacement D in degrees, as the readouts count it.
namespace model {

/// whole degrees, 0..359: the angle within the turn, rounded half away from zero
int degreesWithinTurn(double D);

/// the hour a clock's hand points at for a whole-degree angle within the turn (0..359), 1..12;
/// between two hours, the earlier one in the clock's order (2 for 15 degrees, between 2 and 3)
int clockHourBefore(int degrees);

/// true when a whole-degree angle within the turn points exactly at an hour (a multiple of 30)
bool isOnTheHour(int degrees);

/// the whole turns completed between the start of the run, at D0, and D (D at least D0)
int turnsCompleted(double D0, double D);

/// how many hour marks (multiples of 30 degrees) the body passed going from D1 to D2 (D2 at
/// least D1): those above D1 and at most D2
int hourMarksPassed(double D1, double D2);

} // namespace model
