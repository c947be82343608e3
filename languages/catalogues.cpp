#include "languages/catalogues.h"

#include "languages/language_choice.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <vector>

namespace languages {

namespace {

/// the files of a language's catalogues, from the one read first to the one read last
QStringList catalogueFiles(const QString &language)
{
    // Qt's own catalogues come first: Debian's where Qt has one, the program's own where it
    // lacks it. Qt is written in English, so English needs none of Qt's, and Spanish, the
    // program's own source language, needs of the program's only the plural forms of the texts
    // that count.
    if (language == QLatin1String("es"))
        return {QStringLiteral("qtbase_es"), QStringLiteral("rotelia_es")};
    if (language == QLatin1String("en"))
        return {QStringLiteral("rotelia_en")};
    if (language == QLatin1String("ca"))
        return {QStringLiteral("qtbase_ca"), QStringLiteral("rotelia_ca")};
    if (language == QLatin1String("pt"))
        return {QStringLiteral("qtbase_pt_BR"), QStringLiteral("rotelia_pt")};
    // Portugal's words over Brazil's where they differ.
    if (language == QLatin1String("pt_PT"))
        return {QStringLiteral("qtbase_pt_BR"), QStringLiteral("qt_pt_PT"),
            QStringLiteral("rotelia_pt_PT")};
    return {QStringLiteral("qt_") + language, QStringLiteral("rotelia_") + language};
}

/// the catalogues installed last, which installing another language takes away
std::vector<std::unique_ptr<QTranslator>> &installed()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

void removeInstalled()
{
    for (auto &translator : installed())
        QCoreApplication::removeTranslator(translator.get());
    installed().clear();
}

bool install(const QString &language, const QString &folder)
{
    std::vector<std::unique_ptr<QTranslator>> loaded;
    for (const QString &file : catalogueFiles(language)) {
        auto translator = std::make_unique<QTranslator>();
        const QString path = folder + QLatin1Char('/') + file + QStringLiteral(".qm");
        if (!translator->load(path)) {
            qWarning("rotelia: the catalogue %s could not be loaded; the windows stay in "
                     "Spanish",
                qUtf8Printable(path));
            return false;
        }
        loaded.push_back(std::move(translator));
    }
    removeInstalled();
    installed() = std::move(loaded);
    // A translator installed later is asked first: the program's own catalogue wins over Qt's.
    for (auto &translator : installed())
        QCoreApplication::installTranslator(translator.get());
    return true;
}

} // namespace

bool installCatalogues(const QString &language, const QString &folder)
{
    if (install(language, folder))
        return true;
    removeInstalled();
    install(QStringLiteral("es"), folder);
    return false;
}

void installDesktopLanguage()
{
    installCatalogues(chosenLanguage(QLocale::system().uiLanguages()));
}

} // namespace languages
