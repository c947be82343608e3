// libFuzzer's target: the lesson reader given any bytes at all. Under AddressSanitizer and
// UndefinedBehaviorSanitizer, a text may give a fault or a lesson, and a lesson must be one the
// sliders can take, written back to itself.
#include "lesson/reader.h"
#include "lesson/writer.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const lesson::Reading reading = lesson::readLesson(text);
    if (const auto *problem = std::get_if<lesson::Problem>(&reading)) {
        // What a message shows of the text is a few characters, however long the text.
        if (problem->key.size() > 100 || problem->value.size() > 100)
            std::abort();
        return 0;
    }
    const lesson::Lesson &read = std::get<lesson::Lesson>(reading);
    for (std::size_t i = 0; i < lesson::sliderKeys.size(); ++i) {
        const model::SliderRange &range = lesson::sliderKeys[i].range;
        if (read.positions[i] < range.minimum || read.positions[i] > range.maximum)
            std::abort();
    }
    const lesson::Reading again = lesson::readLesson(lesson::lessonText(read));
    const auto *same = std::get_if<lesson::Lesson>(&again);
    if (!same || !(*same == read))
        std::abort();
    return 0;
}
