#pragma once

#include "atspi_value_text.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QAccessibleEvent;
class QAccessibleInterface;
class QWidget;

namespace accessibility {

// What a screen reader would say of the program, made from what its controls report to Qt's
// accessibility layer and what their accessible interfaces give, for a platform where Qt has no
// bridge to a reader (a browser page): each move of the focus, with the window or the table it
// enters, the control's name, kind, value as the screen shows it, state and description; a
// value changed on the control with the focus; and what the program tells at once (the results
// of a run that ends by itself, a ball's place, the sound switched). Nothing else is said: a
// change to a control without the focus is not, as Orca does not say it. What the controls
// report within one pass of the event loop is said once, at its end, when every handler of it
// has run, as a reader that asks afterwards hears it.
class Narration final : public QObject
{
public:
    enum class Urgency {
        /// said once the reader has finished what it is saying
        Polite,
        /// said at once, cutting short whatever it is saying: a focus move, which would be
        /// false if it were heard late
        Assertive,
    };
    using Voice = std::function<void(const QString &text, Urgency urgency)>;

    /// what listening has cost so far, for the page's benchmark: the events noticed and the
    /// passes that said something, each with the time they took
    struct Work
    {
        qint64 events = 0;
        qint64 eventNanoseconds = 0;
        qint64 said = 0;
        qint64 sayingNanoseconds = 0;
    };

    /// voice: where what is said goes; valueText: a control's value as its readout shows it
    Narration(Voice voice, ValueText valueText);

    /// an event a control reported to Qt's accessibility layer
    void notice(QAccessibleEvent *event);
    /// what the program tells the reader at once
    void tellAtOnce(const QString &text);

    Work work() const { return m_work; }

private:
    void sayWhatHappened();
    QString focusNews(QAccessibleInterface *focused);
    QString cellNews(QAccessibleInterface *cell);
    QString controlNews(QAccessibleInterface *control) const;
    QString valueOf(QAccessibleInterface *control) const;

    Work m_work;
    Voice m_voice;
    ValueText m_valueText;
    QTimer m_endOfPass;

    QPointer<QObject> m_focused;
    int m_focusedChild = -1;
    bool m_focusMoved = false;
    QPointer<QObject> m_valueChanged;
    QStringList m_told;

    QPointer<const QObject> m_windowHeard;
    QPointer<const QObject> m_tableHeard;
    int m_rowHeard = -1;
};

} // namespace accessibility
