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
    // Qt tells a reader of a focus move after this signal, so the description set here is read
    // with the move; setting it also makes the reader's copy of the old one stale.
    connect(qApp, &QApplication::focusChanged, this, &FocusAnnouncer::focusMoved);
}

void FocusAnnouncer::tell(const QWidget *window, const QString &text)
{
    if (window != m_window)
        m_told.clear();
    m_window = window;
    m_told.append(text);
    m_expiry.start();
}

// Nothing moved the focus after the text was told: the control with the focus says it now.
void FocusAnnouncer::tellWhereTheFocusIs()
{
    const QString text = m_told.join(QStringLiteral(". ")) + QLatin1Char('.');
    m_told.clear();
    QWidget *focused = QApplication::focusWidget();
    if (!focused || !m_window || focused->window() != m_window || !m_window->isActiveWindow())
        return;
    m_toldAtOnce = focused;
    tellDescription(focused, text);
}

void FocusAnnouncer::focusMoved(QWidget *, QWidget *now)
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
    if (m_told.isEmpty() || !now || now->window() != m_window)
        return;
    m_described = now;
    m_descriptionBefore = now->accessibleDescription();
    now->setAccessibleDescription(m_told.join(QStringLiteral(". ")) + QLatin1Char('.'));
    m_told.clear();
    m_expiry.stop();
}

} // namespace accessibility
