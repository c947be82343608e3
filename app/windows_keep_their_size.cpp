#include "windows_keep_their_size.h"

#include <QEvent>
#include <QWidget>

bool WindowsKeepTheirSize::eventFilter(QObject *watched, QEvent *event)
{
    // Qt's show() sets the full-screen state and then makes the window visible; nothing in the
    // program asks for that state itself.
    if (event->type() == QEvent::WindowStateChange && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->isWindow() && !widget->isVisible()
            && widget->windowState().testFlag(Qt::WindowFullScreen))
            widget->setWindowState(widget->windowState() & ~Qt::WindowFullScreen);
    }
    return QObject::eventFilter(watched, event);
}
