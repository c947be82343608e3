#include "model/projection.h"

#include "pi.h"

#include <cmath>

namespace model {

namespace {

double verticalCentreFactor(Body body)
{
    return body == Body::One ? 0.4 : 1.34;
}

double restTopFactor(Body body)
{
    return body == Body::One ? 0.2 : 0.67;
}

// Every product is evaluated from the left in double precision starting from the
// single-precision H, and the sum is rounded to single precision once.
float ballLeft(double theta, float H)
{
    const double h = H;
    return static_cast<float>((h * 0.4 * std::cos(theta)) / 2 + (h * 2) / 2);
}

// The sine term is subtracted because screen y grows downwards: growing angles turn
// counter-clockwise on the screen.
float ballTop(Body body, double theta, float H)
{
    const double h = H;
    return static_cast<float>(
        (h * -0.4 * std::sin(theta)) / 2 + (h * verticalCentreFactor(body)) / 2);
}

} // namespace

double sliderAngle(int p)
{
    return p * pi / 180;
}

BallPlace ballPlace(Body body, double theta, float H)
{
    return {ballLeft(theta, H), ballTop(body, theta, H)};
}

BallPlace restPlace(Body body, float H)
{
    const double h = H;
    return {static_cast<float>(h * 1.2), static_cast<float>(h * restTopFactor(body))};
}

} // namespace model
