// Shows the program's windows and saves what is on the screen, for the README and for
// checking by eye that every caption fits its box. Run by tools/screenshots.sh under Xvfb.
#include "app/application_flow.h"
#include "child_control.h"
#include "dark_palette.h"
#include "data_window/data_window.h"
#include "simulation_window/form2.h"
#include "title_window/form1.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

namespace {

void save(QWidget *window, const QString &path)
{
    QTest::qWait(300);
    const QPixmap shot
        = window->screen()->grabWindow(0, window->frameGeometry().x(), window->frameGeometry().y(),
            window->frameGeometry().width(), window->frameGeometry().height());
    // On a platform without a screen to read back (offscreen), the widget renders itself.
    (shot.isNull() ? window->grab() : shot).save(path);
}

} // namespace

// rotelia_screenshots DIR [SUFFIX [dark|zoom]]: the pictures go to DIR, each name ending in
// SUFFIX; "dark" gives the program the palette of a dark desktop theme first, "zoom" zooms it to
// 150 % with Ctrl and + as a teacher does before a class.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QDir out(args.value(1, QStringLiteral(".")));
    const QString suffix = args.value(2);
    if (args.value(3) == QLatin1String("dark"))
        QApplication::setPalette(darkPalette());
    const auto name = [&](const char *picture) {
        return out.filePath(QLatin1String(picture) + suffix + QStringLiteral(".png"));
    };

    ApplicationFlow flow;
    flow.start();
    Form2 *form2 = flow.simulationWindow();
    if (!QTest::qWaitForWindowExposed(form2))
        return 1;
    if (args.value(3) == QLatin1String("zoom")) {
        QTest::keyClick(form2, Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(form2, Qt::Key_Plus, Qt::ControlModifier);
    }
    save(form2, name("simulation_window"));

    // A run a second and a half in, the sliders set with the keyboard as a student would.
    const std::pair<const char *, int> settings[] = {{"HScroll1", 30}, {"HScroll2", 60},
        {"HScroll3", 4}, {"HScroll4", 200}, {"HScroll5", 100}, {"HScroll6", 10}, {"HScroll7", 20}};
    for (auto [name, position] : settings) {
        QScrollBar *bar = child<QScrollBar>(form2, name);
        bar->setFocus();
        for (int i = 0; i < position; ++i)
            QTest::keyClick(bar, Qt::Key_Right);
    }
    QTest::mouseClick(child<QPushButton>(form2, "Command1"), Qt::LeftButton);
    QTest::qWait(1200);
    save(form2, name("simulation_window_running"));

    // The same run as data once it has ended, the time cursor at t = 12.
    QPushButton *start = child<QPushButton>(form2, "Command1");
    while (!start->isEnabled())
        QTest::qWait(50);
    QTest::keyClick(form2, Qt::Key_D, Qt::ControlModifier);
    DataWindow *data = flow.dataWindow();
    if (!data || !QTest::qWaitForWindowExposed(data))
        return 1;
    QScrollBar *cursor = child<QScrollBar>(data, "TimeCursor");
    cursor->setFocus();
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(cursor, Qt::Key_Right);
    save(data, name("data_window"));

    QTest::mouseClick(child<QPushButton>(form2, "Command3"), Qt::LeftButton);
    Form1 *form1 = flow.titleWindow();
    if (!QTest::qWaitForWindowExposed(form1))
        return 1;
    save(form1, name("title_window"));
    return 0;
}
