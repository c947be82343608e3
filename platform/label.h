#pragma once

#include "platform/control_list.h"

#include <QLabel>
#include <QList>

namespace platform {

// An opaque label whose text starts at the top and wraps at word boundaries within its box;
// what does not fit is cut off. A wrapped text is spread evenly over the lines it needs
// ("Desplazamiento Angular / Inicial 1", never a lone "1"). It stands on the window's
// button-face colour in the desktop's button-text colour, both read from the palette at every
// paint, so the label follows a change of the desktop's theme.
class Label : public QLabel
{
    Q_OBJECT

public:
    Label(const QString &text, Qt::Alignment horizontal, QWidget *parent);

    /// text in the first of these colours that stands out from the background by at least
    /// minimumContrast (platform/contrast.h), or else in the desktop's button-text colour
    void setPreferredTextColours(const QList<QColor> &colours, double minimumContrast);

    /// what the text is drawn in and on, now
    virtual QColor textColour() const;
    virtual QColor backgroundColour() const;

    /// the controls this caption names for a screen reader: its slider and its readout
    void addLabelled(QWidget *control);
    QList<QWidget *> labelled() const;

    /// the rectangle the text is drawn in, inside the border: as wide as the widest line
    QRect textRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int textFlags() const;

    QList<QColor> m_preferredColours;
    double m_minimumContrast = 1;
    ControlList m_labelled;
};

} // namespace platform
