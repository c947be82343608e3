#include "platform/readout.h"

#include "platform/contrast.h"

#include <QAccessible>

namespace platform {

Readout::Readout(const Label *caption, QWidget *parent)
    : Label(QString(), Qt::AlignLeft, parent), m_caption(caption)
{
    // A label without a name of its own tells a screen reader its name changed at every new
    // text; a readout is named after its caption, and its value is its text.
    setAccessibleName(caption->text());
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    // What a reader hears of a readout that speaks again is wired up where its accessible
    // interface is made; made now, it is there before any reader first asks for it.
    QAccessible::queryAccessibleInterface(this);
}

void Readout::setText(const QString &text)
{
    const QString before = QLabel::text();
    QLabel::setText(text);
    if (!m_quiet && text != before)
        tell(before);
}

void Readout::setQuiet(bool quiet)
{
    if (quiet == m_quiet)
        return;
    m_quiet = quiet;
    if (quiet)
        m_toldText = QLabel::text();
    else {
        if (QLabel::text() != m_toldText)
            tell(m_toldText);
        emit spokeAgain();
    }
}

// Qt drops the event at once where no screen reader listens.
void Readout::tell(const QString &before)
{
    QAccessibleTextUpdateEvent event(this, 0, before, QLabel::text());
    QAccessible::updateAccessibility(&event);
}

QColor Readout::textColour() const
{
    return firstReadable(
        {palette().color(QPalette::ButtonText)}, backgroundColour(), textContrast, Qt::black);
}

QColor Readout::backgroundColour() const
{
    return Qt::white;
}

} // namespace platform
