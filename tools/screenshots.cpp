// Shows the program's windows and saves what is on the screen, for the README and for
// checking by eye that every caption fits its box. Run by tools/screenshots.sh under Xvfb.
#include "title_window/application_flow.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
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

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

    ApplicationFlow flow;
    flow.start();
    Form2 *form2 = flow.simulationWindow();
    if (!QTest::qWaitForWindowExposed(form2))
        return 1;
    save(form2, out.filePath(QStringLiteral("simulation_window.png")));

    QTest::mouseClick(form2->Command3, Qt::LeftButton);
    Form1 *form1 = flow.titleWindow();
    if (!QTest::qWaitForWindowExposed(form1))
        return 1;
    save(form1, out.filePath(QStringLiteral("title_window.png")));
    return 0;
}
