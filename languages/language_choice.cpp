#include "languages/language_choice.h"

#include <QLocale>

namespace languages {

const QStringList &translatedLanguages()
{
    static const QStringList languages {QStringLiteral("ca"), QStringLiteral("eu"),
        QStringLiteral("gl"), QStringLiteral("pt"), QStringLiteral("pt_PT"), QStringLiteral("en")};
    return languages;
}

namespace {

// Portuguese outside Brazil follows Portugal's spelling and words (Angola, Mozambique...).
QString portugueseOf(const QLocale &locale)
{
    return locale.territory() == QLocale::Brazil ? QStringLiteral("pt") : QStringLiteral("pt_PT");
}

} // namespace

QString chosenLanguage(const QStringList &preferred)
{
    for (const QString &name : preferred) {
        // "C" and "POSIX" name no language: they say nothing of the classroom's.
        if (name.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0
            || name.compare(QLatin1String("POSIX"), Qt::CaseInsensitive) == 0)
            continue;
        const QLocale locale(name);
        switch (locale.language()) {
        case QLocale::Spanish:
            return QStringLiteral("es");
        case QLocale::Catalan:
            return QStringLiteral("ca");
        case QLocale::Basque:
            return QStringLiteral("eu");
        case QLocale::Galician:
            return QStringLiteral("gl");
        case QLocale::Portuguese:
            // A bare "pt" names no country; Qt takes it for Brazil's, as most speakers write.
            return portugueseOf(locale);
        case QLocale::English:
            return QStringLiteral("en");
        default:
            break;
        }
    }
    return QStringLiteral("es");
}

} // namespace languages
