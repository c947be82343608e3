#include "browser_languages.h"

#include <emscripten/val.h>

QStringList browserLanguages()
{
    const emscripten::val navigator = emscripten::val::global("navigator");
    const emscripten::val listed = navigator["languages"];
    QStringList languages;
    if (listed.isArray()) {
        const int count = listed["length"].as<int>();
        for (int i = 0; i < count; ++i)
            languages << QString::fromStdString(listed[i].as<std::string>());
    }
    if (languages.isEmpty() && navigator["language"].isString())
        languages << QString::fromStdString(navigator["language"].as<std::string>());
    return languages;
}
