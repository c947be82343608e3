#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QWidget;

namespace accessibility {

// A reader speaks what comes with a move of the focus, and not a change of an object that has
// no focus (Orca 43 ignores those; Qt 6.4's own description-change event reaches it
// malformed). What a window tells, such as the results a run ends on, is therefore told as part
// of the action that brings it:
// - where the same action moves the focus within the window that has it, the text is told at
//   once as the description of the control the focus leaves, just before the move, so that the
//   reader says it before the name and role of the control the focus reaches (it queues both);
// - where the focus comes into a window from elsewhere, the text is the description of the
//   control it reaches, heard after that control's name and role, and taken back when the focus
//   leaves it;
// - where no focus move follows, it is told at once as the description of the control that has
//   the focus, in whichever window of the program that is, once the window that told it is on
//   the screen and the program has the keyboard. A window that is hidden keeps its news until
//   it is shown again: results told as the simulation window makes way for the title window are
//   heard when it comes back.
// Each text is heard once. A text told again under the same key before it was heard replaces
// the one waiting, so a reader hears how things stand, not how they changed.
class FocusAnnouncer final : public QObject
{
    Q_OBJECT

public:
    /// the application's announcer, made with the first call for each application
    static FocusAnnouncer &instance();

    /// key: empty, or a name for what the text is about, whose newest text replaces one not yet
    /// heard
    void tell(const QWidget *window, const QString &text, const QString &key = {});

    /// the texts joined as the sentences of one announcement, each with one full stop
    static QString sentences(const QStringList &texts);

private:
    struct News
    {
        QPointer<const QWidget> window;
        QString key;
        QString text;
    };

    FocusAnnouncer();

    void focusMoved(QWidget *before, QWidget *now);
    void tellWhereTheFocusIs();
    /// the news that can be heard now, taken from those waiting
    QStringList takeHeardNow();
    void toldAtOnce(QWidget *control, const QString &text);

    QList<News> m_waiting;
    QTimer m_expiry;
    QPointer<QWidget> m_described;
    QString m_descriptionBefore;
    QPointer<QWidget> m_toldAtOnce;
};

} // namespace accessibility
