#pragma once

#include "lesson/lesson.h"

#include <string>

namespace lesson {

/// the lesson's text, which readLesson reads back as the same lesson: every slider's key in
/// order, then the title and the instructions where there are any, percent-encoded so that the
/// text is plain ASCII with no space, fit for a link's fragment as it is. The positions must be
/// within their ranges and the texts within their lengths.
std::string lessonText(const Lesson &lesson);

} // namespace lesson
