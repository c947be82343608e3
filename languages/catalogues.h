#pragma once

#include <QString>

namespace languages {

/// where the program carries its catalogues: its own (rotelia_LANG.qm) and Qt's
/// (qtbase_LANG.qm, or qt_LANG.qm where the program carries the few texts of Qt's its windows
/// show in a language Qt lacks)
inline constexpr const char *carriedCatalogues = ":/i18n";

/// Installs the catalogues of "es" or a language of translatedLanguages(), from the folder, in
/// place of those installed before: Qt's first, then the program's, so that every text of Qt's
/// own and of the program's is in that language. Spanish needs Qt's and the program's plural
/// forms alone. A catalogue that fails to load leaves every text in Spanish (Qt's included),
/// says so on the terminal and returns false.
bool installCatalogues(
    const QString &language, const QString &folder = QString::fromLatin1(carriedCatalogues));

/// installCatalogues() for the first of the desktop's (or the browser's) preferred languages
/// that the program has, or for Spanish
void installDesktopLanguage();

} // namespace languages
