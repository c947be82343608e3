#include "key_events.h"
#include "simulation_fixture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QStyleHints>

#include <cstdio>

// Two applications, one after the other, in one process, as a test runner or a program that
// embeds the windows may make them. Nothing of the first may outlive it: in the second, a quick
// second Space on "Regresar" still does nothing to "Salir", and a deliberate one still ends the
// program. (A guard kept from the first application would be freed with it.)
namespace {

bool oneLesson(int round)
{
    const auto fail = [round](const char *what) {
        std::fprintf(stderr, "FAIL: in the application made %s, %s\n",
            round == 1 ? "first" : "second", what);
        return false;
    };
    int argc = 1;
    char name[] = "tst_two_applications";
    char *argv[] = {name, nullptr};
    QApplication application(argc, argv);
    SimulationFixture app;
    if (!app.shown())
        return fail("the simulation window was not shown");
    QSignalSpy ended(app.flow.get(), &ApplicationFlow::ended);
    auto *regresar = app.child<QPushButton>("Command3");
    auto *salir = ::child<QPushButton>(app.title, "Command1");
    const ulong interval = ulong(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    const ulong t = 1000000;
    regresar->setFocus();
    sendKey(regresar, QEvent::KeyPress, Qt::Key_Space, false, t);
    sendKey(regresar, QEvent::KeyRelease, Qt::Key_Space, false, t + 60);
    if (!app.title->isVisible())
        return fail("Space on Regresar did not show the title window");
    sendKey(salir, QEvent::KeyPress, Qt::Key_Space, false, t + 140);
    sendKey(salir, QEvent::KeyRelease, Qt::Key_Space, false, t + 200);
    if (ended.count() != 0)
        return fail("a quick second Space pressed Salir");
    sendKey(salir, QEvent::KeyPress, Qt::Key_Space, false, t + 200 + interval);
    sendKey(salir, QEvent::KeyRelease, Qt::Key_Space, false, t + 260 + interval);
    if (ended.count() != 1)
        return fail("a deliberate Space on Salir did not end the program");
    return true;
}

} // namespace

int main()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    for (int round = 1; round <= 2; ++round)
        if (!oneLesson(round))
            return 1;
    std::puts("PASS: two applications, one after the other");
    return 0;
}
