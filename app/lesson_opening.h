#pragma once

#include "lesson/lesson.h"

#include <QByteArrayView>
#include <QString>

#include <optional>

// A lesson handed to the program as it starts: a file from its command line, or a link's
// fragment in a browser. What it comes to is either the lesson, which the simulation window
// then stands on, or what was wrong with it, in Spanish, with the sliders left at 0.
struct LessonOpened
{
    std::optional<lesson::Lesson> lesson;
    /// where the lesson came from, "No se pudo abrir la lección del archivo tarea.rotelia.";
    /// empty where nothing was wrong
    QString problemHeadline;
    /// what was wrong with it, "El valor de v1 es 150, fuera de su rango. ... Las barras quedan
    /// en 0."
    QString problemReason;

    /// the whole message, the headline and the reason; empty where nothing was wrong
    QString problem() const;
};

/// the lesson in the file, or why it cannot be one: missing, unreadable, too large, not text,
/// or any fault of its text
LessonOpened lessonFromFile(const QString &path);

/// the lesson in a link's fragment ("rotelia=1&..."); an empty fragment is no lesson
LessonOpened lessonFromFragment(QByteArrayView fragment);
