#pragma once

// Places of the two balls on the simulation window, in twips from the top-left corner of its
// client area. H is the reference length: the outer height of the title window, in twips.
namespace model {

enum class Body { One = 1, Two = 2 };

/// twips, top-left corner of a 420 x 420 twip ball picture
struct BallPlace
{
    float left;
    float top;
};

/// radians, for an angle slider position p in degrees (0..360)
double sliderAngle(int p);

/// twips; the place for angle theta (radians) on the body's track; Left is the same for both
/// bodies
BallPlace ballPlace(Body body, double theta, float H);

/// twips; where a ball stands when the simulation window opens
BallPlace restPlace(Body body, float H);

} // namespace model
