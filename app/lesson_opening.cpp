#include "app/lesson_opening.h"

#include "lesson_problem.h"

#include "lesson/reader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <string_view>

namespace {

LessonOpened opened(QByteArrayView text, const QString &whence)
{
    const lesson::Reading reading
        = lesson::readLesson(std::string_view(text.data(), std::size_t(text.size())));
    if (const auto *problem = std::get_if<lesson::Problem>(&reading))
        return {std::nullopt, lessonProblemHeadline(whence), lessonProblemReason(*problem)};
    return {std::get<lesson::Lesson>(reading), QString(), QString()};
}

LessonOpened cannotOpen(const QString &whence, const char *why)
{
    return {std::nullopt, lessonProblemHeadline(whence),
        lessonProblemReason(QCoreApplication::translate("LessonOpening", why))};
}

} // namespace

LessonOpened lessonFromFile(const QString &path)
{
    //: Where a lesson that could not be opened came from: the file, by its name
    const QString whence = QCoreApplication::translate("LessonOpening", "del archivo %1")
                               .arg(QFileInfo(path).fileName());
    const QFileInfo info(path);
    if (!info.exists())
        return cannotOpen(whence, QT_TRANSLATE_NOOP("LessonOpening", "No existe."));
    if (info.isDir())
        return cannotOpen(whence, QT_TRANSLATE_NOOP("LessonOpening", "Es una carpeta."));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return cannotOpen(
            whence, QT_TRANSLATE_NOOP("LessonOpening", "No tiene permiso para leerlo."));
    // One byte more than a lesson may have tells a file too large, however large it is.
    const QByteArray text = file.read(qint64(lesson::largestText) + 1);
    return opened(text, whence);
}

QString LessonOpened::problem() const
{
    if (problemHeadline.isEmpty())
        return QString();
    return problemHeadline + QLatin1Char(' ') + problemReason;
}

LessonOpened lessonFromFragment(QByteArrayView fragment)
{
    if (fragment.isEmpty() || fragment == "#")
        return {};
    //: Where a lesson that could not be opened came from: the web page's address
    return opened(fragment, QCoreApplication::translate("LessonOpening", "del enlace"));
}
