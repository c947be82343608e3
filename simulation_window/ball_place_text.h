#pragma once

#include <QString>

#include <optional>

// Where a ball is, told in Spanish as a student would say it: the hour a clock's hand would
// point at, the angle within the turn and the whole turns the readout's angle holds, then how
// it moves. The most telling words come first, so that a reader that is cut short has said
// them. Each clock phrase is one translatable sentence, so that a language can say it its own
// way.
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
    /// degrees, accumulated, as the readouts count it: the initial angle included
    double displacement;
    /// how it moves, where that is to be told
    std::optional<Motion> motion;
};

/// "a las 3", "entre las 2 y las 3", "entre las 12 y la 1"
QString clockPosition(int degreesWithinTurn);

/// the whole place: "entre las 2 y las 3, 15 grados, 2 vueltas, gira en sentido antihorario,
/// cada vez más rápido"
QString told(const Place &place);

/// the place heard again while the ball goes on, short: "a las 12, 3 vueltas"
QString toldAgain(const Place &place);

/// how the ball turns where it turns too fast for a place to be true when heard: "da una vuelta
/// cada 1,2 unidades de tiempo", then how it moves, where that is to be told
QString turnRate(double degreesPerTimeUnit, std::optional<Motion> motion);

} // namespace ball_place
