#include "window/form_window.h"

#include <QIcon>
#include <QTest>

class tst_Window : public QObject
{
    Q_OBJECT

private slots:
    void outerHeightOfANeverShownWindow();
    void outerHeightFollowsResize();
};

void tst_Window::outerHeightOfANeverShownWindow()
{
    window::FormWindow window(QStringLiteral("t"), QString(), QIcon(), 10875, 7995);
    QCOMPARE(window.size(), QSize(725, 533));
    QCOMPARE(window.outerHeightTwips(), 8505.0f);
}

void tst_Window::outerHeightFollowsResize()
{
    window::FormWindow window(QStringLiteral("t"), QString(), QIcon(), 10875, 7995);
    window.resize(725, 600);
    QCOMPARE(window.outerHeightTwips(), 600.0f * 15 + 510);
    window.resize(300, 200);
    QCOMPARE(window.outerHeightTwips(), 200.0f * 15 + 510);
}

QTEST_MAIN(tst_Window)
#include "tst_window.moc"
