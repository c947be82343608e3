#include "controls/readout.h"

#include "look/contrast.h"

#include <QAccessible>

namespace controls {

Readout::Readout(const Caption *caption, QWidget *parent)
    : TextBox(QString(), Qt::AlignLeft, parent), m_caption(caption)
{
    // A readout is named after its caption, and its value is its text.
    setAccessibleName(caption->text());
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    // What a reader hears of a readout that speaks again is wired up where its accessible
    // interface is made; made now, it is there before any reader first asks for it.
    QAccessible::queryAccessibleInterface(this);
}

void Readout::showValue(const QString &text)
{
    const QString before = this->text();
    replaceText(text);
    if (!m_quiet && text != before)
        tell(before);
}

void Readout::setQuiet(bool quiet)
{
    if (quiet == m_quiet)
        return;
    m_quiet = quiet;
    if (quiet) {
        m_toldText = text();
        return;
    }
    if (text() != m_toldText)
        tell(m_toldText);
    emit spokeAgain();
}

// Qt drops the event at once where no screen reader listens.
void Readout::tell(const QString &before)
{
    QAccessibleTextUpdateEvent event(this, 0, before, text());
    QAccessible::updateAccessibility(&event);
}

QColor Readout::textColour() const
{
    return look::firstReadable(
        {palette().color(QPalette::ButtonText)}, backgroundColour(), look::textContrast, Qt::black);
}

QColor Readout::backgroundColour() const
{
    return Qt::white;
}

} // namespace controls
