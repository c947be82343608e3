#include "lesson_problem.h"

#include "lesson/lesson.h"
#include "lesson/reader.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace {

/// a text marked with QT_TRANSLATE_NOOP("LessonProblem", ...), in the student's language
QString translated(const char *text)
{
    return QCoreApplication::translate("LessonProblem", text);
}

QString fromUtf8(const std::string &text)
{
    return QString::fromStdString(text);
}

// Each slider a lesson sets, in the order of its keys: its caption, and what its position
// counts, since the position is not always the readout's number.
struct SliderNames
{
    const char *caption;
    const char *counted;
};

constexpr std::array<SliderNames, lesson::sliderCount> sliderNames {{
    {QT_TRANSLATE_NOOP("LessonProblem", "Desplazamiento Angular Inicial 1"),
        QT_TRANSLATE_NOOP("LessonProblem", "en grados")},
    {QT_TRANSLATE_NOOP("LessonProblem", "Velocidad Angular Inicial 1"),
        QT_TRANSLATE_NOOP("LessonProblem", "en décimas")},
    {QT_TRANSLATE_NOOP("LessonProblem", "Aceleración Angular 1"),
        QT_TRANSLATE_NOOP("LessonProblem", "en centésimas")},
    {QT_TRANSLATE_NOOP("LessonProblem", "Desplazamiento Angular Inicial 2"),
        QT_TRANSLATE_NOOP("LessonProblem", "en grados")},
    {QT_TRANSLATE_NOOP("LessonProblem", "Velocidad Angular Inicial 2"),
        QT_TRANSLATE_NOOP("LessonProblem", "en décimas")},
    {QT_TRANSLATE_NOOP("LessonProblem", "Aceleración Angular 2"),
        QT_TRANSLATE_NOOP("LessonProblem", "en centésimas")},
    {QT_TRANSLATE_NOOP("LessonProblem", "Tiempo Final"),
        QT_TRANSLATE_NOOP("LessonProblem", "en unidades de tiempo")},
}};

const SliderNames &namesOf(const std::string &key)
{
    const auto found = std::find_if(lesson::sliderKeys.begin(), lesson::sliderKeys.end(),
        [&](const lesson::SliderKey &slider) { return slider.key == key; });
    const auto index = found == lesson::sliderKeys.end()
        ? std::size_t(0)
        : std::size_t(found - lesson::sliderKeys.begin());
    return sliderNames[index];
}

// "v1 es la barra Velocidad Angular Inicial 1, en décimas, con un número entero de 0 a 100."
QString sliderRange(const lesson::Problem &problem)
{
    const SliderNames &names = namesOf(problem.key);
    //: A slider's key in a lesson, its caption, what its position counts and its range
    return QCoreApplication::translate(
        "LessonProblem", "%1 es la barra %2, %3, con un número entero de %4 a %5.")
        .arg(fromUtf8(problem.key), translated(names.caption), translated(names.counted))
        .arg(problem.minimum)
        .arg(problem.maximum);
}

QString why(const lesson::Problem &problem)
{
    const QString key = fromUtf8(problem.key);
    const QString value = fromUtf8(problem.value);
    using lesson::Fault;
    switch (problem.fault) {
    case Fault::TooLarge:
        return QCoreApplication::translate(
            "LessonProblem", "Tiene más de %1 bytes, y una lección cabe en mucho menos.")
            .arg(lesson::largestText);
    case Fault::NotText:
        return QCoreApplication::translate(
            "LessonProblem", "No es texto, o tiene caracteres de control.");
    case Fault::Empty:
        return QCoreApplication::translate("LessonProblem", "Está vacía.");
    case Fault::NotALesson:
        return QCoreApplication::translate("LessonProblem",
            "No es una lección de Rotelia. Le falta la clave rotelia, con la versión.");
    case Fault::NotAPair:
        //: A part of a lesson's text, such as "d1" where "d1=30" was meant
        return QCoreApplication::translate(
            "LessonProblem", "La parte %1 no tiene un signo igual entre la clave y el valor.")
            .arg(key);
    case Fault::NewerVersion:
        return QCoreApplication::translate("LessonProblem",
            "Es una lección de la versión %1, más nueva que la %2, que este programa lee.")
            .arg(value)
            .arg(lesson::formVersion);
    case Fault::UnknownVersion:
        return QCoreApplication::translate(
            "LessonProblem", "Su versión, %1, no es un número de versión.")
            .arg(value);
    case Fault::UnknownKey:
        return QCoreApplication::translate(
            "LessonProblem", "Tiene una clave que no es de una lección, %1.")
            .arg(key);
    case Fault::RepeatedKey:
        return QCoreApplication::translate("LessonProblem", "La clave %1 aparece dos veces.")
            .arg(key);
    case Fault::MissingKey:
        return QCoreApplication::translate(
            "LessonProblem", "Le falta la clave %1, la de la barra %2.")
            .arg(key, translated(namesOf(problem.key).caption));
    case Fault::NotWhole:
        return QCoreApplication::translate(
                   "LessonProblem", "El valor de %1 no es un número entero.")
                   .arg(key)
            + QLatin1Char(' ') + sliderRange(problem);
    case Fault::OutOfRange:
        return QCoreApplication::translate(
                   "LessonProblem", "El valor de %1 es %2, fuera de su rango.")
                   .arg(key, value)
            + QLatin1Char(' ') + sliderRange(problem);
    case Fault::BadEscape:
        return QCoreApplication::translate("LessonProblem",
            "En el texto de %1 hay un signo de porcentaje sin dos cifras hexadecimales "
            "detrás.")
            .arg(key);
    case Fault::TextNotText:
        return QCoreApplication::translate(
            "LessonProblem", "El texto de %1 tiene caracteres que no son texto.")
            .arg(key);
    case Fault::TextTooLong:
        return QCoreApplication::translate(
            "LessonProblem", "El texto de %1 tiene más de %2 caracteres.")
            .arg(key)
            .arg(problem.maximum);
    }
    return {};
}

} // namespace

QString lessonProblemHeadline(const QString &whence)
{
    //: A lesson that could not be opened, and where it came from: "del archivo
    //: leccion.rotelia", "del enlace"
    return QCoreApplication::translate("LessonProblem", "No se pudo abrir la lección %1.")
        .arg(whence);
}

QString lessonProblemReason(const lesson::Problem &problem)
{
    return lessonProblemReason(why(problem));
}

QString lessonProblemReason(const QString &why)
{
    //: What was wrong with a lesson that could not be opened, and what the window does instead
    return QCoreApplication::translate("LessonProblem", "%1 Las barras quedan en 0.").arg(why);
}
