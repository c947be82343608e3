#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class QWidget;

namespace accessibility {

// A reader speaks what comes with a move of the focus, and not a change of an object that has
// no focus (Orca 43 ignores those; Qt 6.4's own description-change event reaches it
// malformed). What a window tells, such as the results a run ends on, is therefore given as
// the description of the control the focus moves to next in that window, as part of the same
// action, and taken back when the focus leaves it: the reader hears it once, after the
// control's name and role. Told where no focus move follows, such as the end of a run with the
// focus on a slider, it is told at once as the description of the control that has the focus,
// if that window is the active one; the control is described as before once the focus leaves.
class FocusAnnouncer final : public QObject
{
    Q_OBJECT

public:
    /// the application's announcer, made with the first call for each application
    static FocusAnnouncer &instance();

    void tell(const QWidget *window, const QString &text);

private:
    FocusAnnouncer();

    void focusMoved(QWidget *before, QWidget *now);
    void tellWhereTheFocusIs();

    QPointer<const QWidget> m_window;
    QStringList m_told;
    QTimer m_expiry;
    QPointer<QWidget> m_described;
    QString m_descriptionBefore;
    QPointer<QWidget> m_toldAtOnce;
};

} // namespace accessibility
