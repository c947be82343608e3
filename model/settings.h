#pragma once

// The numbers the program is set to, each written here once: the program, its tests, its
// benchmarks and the check of the teachers' guide all read them from here.
namespace model {

// A slider of the simulation window. Its position runs from minimum to maximum in whole
// numbers; its quantity, as its readout shows it, is the position divided by divisor.
struct SliderRange
{
    int minimum;
    int maximum;
    /// positions; an arrow, or the Left and Right keys
    int smallChange;
    /// positions; a click in the trough, or Page Up and Page Down
    int largeChange;
    int divisor;

    constexpr double largest() const { return maximum / double(divisor); }
};

/// degrees: the initial displacement, 0 to 360 in steps of 1
inline constexpr SliderRange angleSlider {0, 360, 1, 5, 1};
/// degrees per time unit, in tenths: the initial velocity, 0 to 10 in steps of 0.1
inline constexpr SliderRange velocitySlider {0, 100, 1, 5, 10};
/// degrees per time unit squared, in hundredths: the acceleration, 0 to 0.1 in steps of 0.01
inline constexpr SliderRange accelerationSlider {0, 10, 1, 2, 100};
/// time units: the final time of both bodies, 0 to 1000 in steps of 1
inline constexpr SliderRange finalTimeSlider {0, 1000, 1, 20, 1};

/// time units; the longest run
inline constexpr int largestFinalTime = finalTimeSlider.maximum;

/// time units; every run starts here
inline constexpr double startTime = 0.0;

/// time units; what the simulation time grows by at each tick of a run, whatever the tick's
/// length in real time
inline constexpr double timeStep = 0.1;

/// milliseconds between the ticks of a run
inline constexpr int tickMilliseconds = 10;

} // namespace model
