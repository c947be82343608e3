#include "browser_page.h"

#include "app/lesson_opening.h"

#include <emscripten.h>
#include <emscripten/val.h>

#include <string>

void tellPageProgramEnded()
{
    // The page's own function (web/page.js), where the page has one.
    emscripten_run_script("if (typeof roteliaEnded === 'function') roteliaEnded();");
}

QByteArray pageFragment()
{
    const std::string hash = emscripten::val::global("location")["hash"].as<std::string>();
    return QByteArray::fromStdString(hash);
}

// The texts go to the page's own function as strings, which it shows as text: nothing a lesson
// holds is ever run or read as markup.
void tellPageAboutLesson(const LessonOpened &opened)
{
    const emscripten::val show = emscripten::val::global("roteliaLesson");
    if (show.typeOf().as<std::string>() != "function")
        return;
    const std::string title = opened.lesson ? opened.lesson->title : std::string();
    const std::string instructions = opened.lesson ? opened.lesson->instructions : std::string();
    show(title, instructions, opened.problem().toStdString());
}
