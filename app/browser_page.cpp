#include "browser_page.h"

#include <emscripten.h>

void tellPageProgramEnded()
{
    // The page's own function (web/page.js), where the page has one.
    emscripten_run_script("if (typeof roteliaEnded === 'function') roteliaEnded();");
}
