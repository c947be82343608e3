// The program in a browser page: the same windows and flow as on the desktop, started by the
// page's loader. What the browser lacks or does differently is made up for before the first
// window is shown: the windows' face, the windows' own size, the keys' times, the browser's
// languages, and a page told when the program has ended. A lesson comes in the page's address,
// after the "#".
#include "app/application_flow.h"
#include "app/application_identity.h"
#include "app/lesson_opening.h"
#include "browser_languages.h"
#include "browser_page.h"
#include "carried_font.h"
#include "key_times.h"
#include "languages/catalogues.h"
#include "languages/language_choice.h"
#include "windows_keep_their_size.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    carryFormFont();
    // What lives as long as the page is static: the browser's event loop never returns to
    // main().
    static WindowsKeepTheirSize keepSize;
    app.installEventFilter(&keepSize);
    describeApplication();
    // The first of all the browser's languages that the program has, as the page chooses.
    languages::installCatalogues(languages::chosenLanguage(browserLanguages()));

    static ApplicationFlow flow;
    // After the flow's own filters, so that it is asked first.
    static KeyTimes keyTimes;
    app.installEventFilter(&keyTimes);
    QObject::connect(&flow, &ApplicationFlow::ended, &tellPageProgramEnded);
    const LessonOpened opened = lessonFromFragment(pageFragment());
    tellPageAboutLesson(opened);
    flow.start(opened);
    return app.exec();
}
