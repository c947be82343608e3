#pragma once

#include <QString>

namespace lesson {
struct Problem;
} // namespace lesson

// What the student is told of a lesson that could not be opened: where it came from, what was
// wrong, named by its key and its slider's range, and that the sliders stay at 0. The same
// sentence is shown and heard, so it holds no symbol a screen reader would spell out.

/// whence: "del archivo leccion.rotelia", "del enlace"
QString lessonProblemText(const QString &whence, const lesson::Problem &problem);
/// why: a sentence of its own, such as "No existe."
QString lessonProblemText(const QString &whence, const QString &why);
