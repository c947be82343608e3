#pragma once

#include "model/settings.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// A lesson is the set-up a teacher hands every student: the seven sliders' positions and,
// optionally, a short title and a line of instructions. Its text is the same in a link's
// fragment and in a file, key=value pairs joined by "&":
//   rotelia=1&d1=30&v1=25&a1=4&d2=0&v2=50&a2=0&t=10&titulo=Tarea%201
// The keys are the readouts' initials (Desplazamiento, Velocidad, Aceleración, Tiempo Final) and
// the body's number; the values are the sliders' whole positions, as the student's arrows step
// them (v1=25 is 2,5). "rotelia" gives the form's version, so that a later program still reads a
// lesson written by this one.
namespace lesson {

/// how many sliders a lesson sets: HScroll1 to HScroll7, in that order
inline constexpr int sliderCount = 7;

struct Lesson
{
    /// whole positions, each within its slider's range, in the order of sliderKeys
    std::array<int, sliderCount> positions {};
    /// UTF-8 text, at most largestTitle characters; empty where the lesson has none
    std::string title;
    /// UTF-8 text, at most largestInstructions characters; empty where the lesson has none
    std::string instructions;

    bool operator==(const Lesson &) const = default;
};

struct SliderKey
{
    std::string_view key;
    model::SliderRange range;
};

inline constexpr std::array<SliderKey, sliderCount> sliderKeys {{
    {"d1", model::angleSlider},
    {"v1", model::velocitySlider},
    {"a1", model::accelerationSlider},
    {"d2", model::angleSlider},
    {"v2", model::velocitySlider},
    {"a2", model::accelerationSlider},
    {"t", model::finalTimeSlider},
}};

inline constexpr std::string_view versionKey = "rotelia";
/// the version of the form this program writes, and the newest it reads
inline constexpr int formVersion = 1;
inline constexpr std::string_view titleKey = "titulo";
inline constexpr std::string_view instructionsKey = "indicaciones";

/// bytes; the longest text read as a lesson, from a file or a link
inline constexpr std::size_t largestText = 4096;
/// characters
inline constexpr int largestTitle = 80;
/// characters
inline constexpr int largestInstructions = 300;

} // namespace lesson
