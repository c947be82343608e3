#include "lesson_link.h"

#include "page_address.h"

#include "lesson/writer.h"

QString lessonLink(const lesson::Lesson &lesson)
{
    const QString text = QString::fromStdString(lesson::lessonText(lesson));
    if (!lessonLinksToAPage())
        return text;
    return pageAddress() + QLatin1Char('#') + text;
}

bool lessonLinksToAPage()
{
    return !pageAddress().isEmpty();
}
