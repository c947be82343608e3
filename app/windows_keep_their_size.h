#pragma once

#include <QObject>

// In a browser Qt shows every window full screen, stretched over the page's canvas, unless it
// is shown with setVisible(true). The program's windows have their own sizes, and the title
// window's outer height is the circles' reference length: a window about to be shown full screen
// by Qt's default is shown in its own size instead.
class WindowsKeepTheirSize final : public QObject
{
    Q_OBJECT

public:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
