#pragma once

#include <QString>
#include <QStringList>

namespace languages {

/// the languages the program speaks besides Spanish, its source language: "ca", "eu", "gl",
/// "pt" (as Brazil writes it), "pt_PT" (as Portugal and Africa write it), "en"
const QStringList &translatedLanguages();

/// the first of a desktop's or a browser's preferred languages ("ca-ES", "pt-PT", "en")
/// that the program has, as translatedLanguages() names it; "es" for Spanish and for a
/// list with none of them
QString chosenLanguage(const QStringList &preferred);

} // namespace languages
