#pragma once

#include <QObject>

// In a browser Qt stamps each key event with the millisecond it handles it, and the browser can
// hand it a key's release and the next press of that key within one millisecond (an on-screen
// keyboard, a fast typist, a test driver). A press stamped like the release before it is what a
// desktop's keyboard repeat looks like, and the program takes it for one. Here every key event
// is stamped later than the one before, as the keyboard sent them.
class KeyTimes final : public QObject
{
    Q_OBJECT

public:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    quint64 m_last = 0;
};
