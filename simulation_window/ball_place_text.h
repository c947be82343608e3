#pragma once

#include <QString>

#include <optional>

// Where a ball is, told in the program's language as a student would say it: the hour a clock's
// hand would point at, the angle within the turn and the turns completed since the run began, then
// how it moves. The most telling words come first, so that a reader that is cut short has said
// them.
namespace ball_place {

/// how a body moves while a run goes on
enum class Motion {
    /// neither a velocity nor an acceleration
    Still,
    /// a velocity and no acceleration
    Steady,
    /// an acceleration: faster and faster
    SpeedingUp,
};

struct Place
{
    /// degrees, accumulated, as the readouts count it
    double displacement;
    /// degrees; the displacement the run began at
    double startDisplacement;
    /// how it moves, while a run goes on
    std::optional<Motion> motion;
};

/// "a las 3", "entre las 2 y las 3", "entre las 12 y la 1"
QString clockPosition(int degreesWithinTurn);

/// the whole place: "entre las 2 y las 3, 15 grados, 2 vueltas, gira en sentido antihorario,
/// cada vez más rápido"
QString told(const Place &place);

/// the place heard again while the ball goes on, short: "a las 12, 3 vueltas"
QString toldAgain(const Place &place);

} // namespace ball_place
