#include "focus_announcer.h"

#include "spoken_description.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace accessibility {

FocusAnnouncer &FocusAnnouncer::instance()
{
    static QPointer<FocusAnnouncer> announcer;
    if (!announcer)
        announcer = new FocusAnnouncer;
    return *announcer;
}

FocusAnnouncer::FocusAnnouncer() : QObject(qApp)
{
    m_expiry.setSingleShot(true);
    m_expiry.setInterval(0);
    connect(&m_expiry, &QTimer::timeout, this, &FocusAnnouncer::tellWhereTheFocusIs);
    // Qt tells a reader of a focus move after this signal, so what is told here comes before
    // the move; setting a description also makes the reader's copy of the old one stale.
    connect(qApp, &QApplication::focusChanged, this, &FocusAnnouncer::focusMoved);
}

QString FocusAnnouncer::sentences(const QStringList &texts)
{
    QStringList each;
    for (QString text : texts) {
        text = text.trimmed();
        while (text.endsWith(QLatin1Char('.')))
            text.chop(1);
        if (!text.isEmpty())
            each.append(text);
    }
    return each.isEmpty() ? QString() : each.join(QStringLiteral(". ")) + QLatin1Char('.');
}

void FocusAnnouncer::tell(const QWidget *window, const QString &text, const QString &key)
{
    if (!key.isEmpty())
        m_waiting.removeIf([&](const News &news) { return news.key == key; });
    m_waiting.append({window, key, text});
    m_expiry.start();
}

QStringList FocusAnnouncer::takeHeardNow()
{
    m_waiting.removeIf([](const News &news) { return !news.window; });
    QStringList heard;
    if (!QApplication::focusWidget())
        return heard;
    m_waiting.removeIf([&](const News &news) {
        if (!news.window->isVisible())
            return false;
        heard.append(news.text);
        return true;
    });
    return heard;
}

// Nothing moved the focus after the text was told: the control with the focus says it now.
void FocusAnnouncer::tellWhereTheFocusIs()
{
    QWidget *focused = QApplication::focusWidget();
    if (!focused)
        return;
    const QString text = sentences(takeHeardNow());
    if (!text.isEmpty())
        toldAtOnce(focused, text);
}

void FocusAnnouncer::toldAtOnce(QWidget *control, const QString &text)
{
    m_toldAtOnce = control;
    tellDescription(control, text);
}

void FocusAnnouncer::focusMoved(QWidget *before, QWidget *now)
{
    if (m_described)
        m_described->setAccessibleDescription(m_descriptionBefore);
    m_described = nullptr;
    if (m_toldAtOnce) {
        // Once the focus has gone (Qt tells of the move after this signal).
        QTimer::singleShot(
            0, m_toldAtOnce.data(), [control = m_toldAtOnce] { restoreDescription(control); });
        m_toldAtOnce = nullptr;
    }
    if (!now)
        return;
    const QString text = sentences(takeHeardNow());
    if (m_waiting.isEmpty())
        m_expiry.stop();
    if (text.isEmpty())
        return;
    if (before && before->window() == now->window()) {
        // The reader says it, then the control the focus reaches.
        tellDescription(before, text);
        QTimer::singleShot(0, before, [control = QPointer<QWidget>(before)] {
            if (control)
                restoreDescription(control);
        });
        return;
    }
    m_described = now;
    m_descriptionBefore = now->accessibleDescription();
    now->setAccessibleDescription(text);
}

} // namespace accessibility
