#pragma once

#include <QString>

namespace lesson {
struct Lesson;
} // namespace lesson

/// what "Copiar enlace de la lección" puts on the clipboard: the web page's address (the one the
/// program was built with, ROTELIA_WEB_URL, or in a browser the page's own) with the lesson as
/// its fragment, or the lesson's text alone where there is no address
QString lessonLink(const lesson::Lesson &lesson);

/// whether lessonLink() gives a link, and not the lesson's text alone
bool lessonLinksToAPage();
