#pragma once

#include <QByteArray>

struct LessonOpened;

/// tells the page that the program has ended, so that it says so and offers to start it again
void tellPageProgramEnded();

/// what follows "#" in the page's address, as the browser keeps it (percent-encoded)
QByteArray pageFragment();

/// shows the lesson's title and instructions on the page, as text before the program, or what
/// was wrong with it, where a screen reader reads it
void tellPageAboutLesson(const LessonOpened &opened);
