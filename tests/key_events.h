#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

/// delivers a key press or release to the widget as the window system hands one over: with the
/// key's text (a space, or a carriage return for the Enter keys) and the time it happened at,
/// in milliseconds
inline void sendKey(
    QWidget *widget, QEvent::Type type, Qt::Key key, bool autoRepeat = false, ulong time = 0)
{
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    QKeyEvent event(type, key, Qt::NoModifier, text, autoRepeat);
    event.setTimestamp(time);
    QApplication::sendEvent(widget, &event);
}
