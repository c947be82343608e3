#pragma once

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

// Qt 6.4 cannot make a window the active one on Wayland: the compositor alone gives the
// keyboard focus, and a headless compositor gives it to nobody. There the tests check what the
// program asks for, each window's own focus widget, instead of what the desktop granted.
inline bool platformActivatesWindows()
{
    return QGuiApplication::platformName() != QLatin1String("wayland");
}

/// the window is on the screen and, where the platform can tell, the active one
inline bool shownAsTheOneWindow(QWidget *window)
{
    return platformActivatesWindows() ? QTest::qWaitForWindowActive(window)
                                      : QTest::qWaitForWindowExposed(window);
}
