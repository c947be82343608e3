#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace controls {

// A list of controls that forgets those that have been destroyed, for one control or window
// that refers to others (a caption to what it labels, a window to its reading order).
class ControlList
{
public:
    ControlList() = default;
    ControlList(const QList<QWidget *> &controls)
    {
        for (QWidget *control : controls)
            append(control);
    }

    void append(QWidget *control) { m_controls.append(control); }

    /// the controls that still exist, in order
    QList<QWidget *> alive() const
    {
        QList<QWidget *> controls;
        for (const QPointer<QWidget> &control : m_controls)
            if (control)
                controls.append(control);
        return controls;
    }

private:
    QList<QPointer<QWidget>> m_controls;
};

} // namespace controls
