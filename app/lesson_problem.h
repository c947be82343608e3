#pragma once

#include <QString>

namespace lesson {
struct Problem;
} // namespace lesson

// What the student is told of a lesson that could not be opened: where it came from, what was
// wrong, named by its key and its slider's range, and that the sliders stay at 0. The same
// sentences are shown and heard, so they hold no symbol a screen reader would spell out.

/// whence: "del archivo leccion.rotelia", "del enlace"; "No se pudo abrir la lección del enlace."
QString lessonProblemHeadline(const QString &whence);
/// what was wrong, and that the sliders stay at 0
QString lessonProblemReason(const lesson::Problem &problem);
/// why: a sentence of its own, such as "No existe."
QString lessonProblemReason(const QString &why);
