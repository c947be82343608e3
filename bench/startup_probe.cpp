// Started by bench_startup: opens the program's simulation window exactly as main() does, on the
// lesson file given as its argument if one is, or a bare window of the same client size, and
// reports the end of its first paint.
#include "first_paint.h"

#ifndef ROTELIA_BARE_WINDOW
#include "app/application_flow.h"
#include "app/application_identity.h"
#include "app/lesson_opening.h"
#endif

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
#ifdef ROTELIA_BARE_WINDOW
    FirstPaint firstPaint(QStringLiteral("bare"));
    app.installEventFilter(&firstPaint);
    QWidget window;
    window.setObjectName(QStringLiteral("bare"));
    window.resize(759, 533);
    window.setWindowTitle(QStringLiteral("Rotelia."));
    window.show();
#else
    describeApplication();
    FirstPaint firstPaint(QStringLiteral("Form2"));
    app.installEventFilter(&firstPaint);
    ApplicationFlow flow;
    flow.start(argc > 1 ? lessonFromFile(QString::fromLocal8Bit(argv[1])) : LessonOpened());
#endif
    return app.exec();
}
