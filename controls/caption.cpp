/*
 * Adds preferred text colours and a list of labelled controls to a text box; the colour is worked
 * out against the background on each request, so no result is stored that could go stale.
 */
#include "controls/caption.h"

#include "look/contrast.h"

namespace controls {

Caption::Caption(const QString &text, Qt::Alignment horizontal, QWidget *parent)
    : TextBox(text, horizontal, parent)
{ }

void Caption::addLabelled(QWidget *control)
{
    m_labelled.append(control);
}

QList<QWidget *> Caption::labelled() const
{
    return m_labelled.alive();
}

void Caption::setPreferredTextColours(const QList<QColor> &colours, double minimumContrast)
{
    m_preferredColours = colours;
    m_minimumContrast = minimumContrast;
    // Asks for a repaint, as the stored colours alone change nothing on the screen.
    update();
}

QColor Caption::textColour() const
{
    return look::firstReadable(
        m_preferredColours, backgroundColour(), m_minimumContrast, TextBox::textColour());
}

} // namespace controls
