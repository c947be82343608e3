/*
 * Joins "key=value" parts with "&", the version first; percentEncoded keeps a title's own "&" or
 * "=" from being read as a divider.
 */
#include "lesson/writer.h"

#include "text.h"

namespace lesson {

std::string lessonText(const Lesson &lesson)
{
    std::string text = std::string(versionKey) + '=' + std::to_string(formVersion);
    for (std::size_t i = 0; i < sliderKeys.size(); ++i)
        text += '&' + std::string(sliderKeys[i].key) + '=' + std::to_string(lesson.positions[i]);
    // readLesson requires no title, so an empty one can go.
    if (!lesson.title.empty())
        text += '&' + std::string(titleKey) + '=' + percentEncoded(lesson.title);
    if (!lesson.instructions.empty())
        text += '&' + std::string(instructionsKey) + '=' + percentEncoded(lesson.instructions);
    return text;
}

} // namespace lesson
