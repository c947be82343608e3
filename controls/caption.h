#pragma once

#include "controls/control_list.h"
#include "controls/text_box.h"

#include <QList>

namespace controls {

// A fixed text on the window's button-face colour, in the desktop's button-text colour unless
// the window prefers another, that names the controls beside it (a slider and its readout).
class Caption : public TextBox
{
    Q_OBJECT

public:
    Caption(const QString &text, Qt::Alignment horizontal, QWidget *parent);

    /// text in the first of these colours that stands out from the background by at least
    /// minimumContrast (look/contrast.h), or else in the desktop's button-text colour
    void setPreferredTextColours(const QList<QColor> &colours, double minimumContrast);

    QColor textColour() const override;

    /// the controls this caption names for a screen reader: its slider and its readout
    void addLabelled(QWidget *control);
    QList<QWidget *> labelled() const;

private:
    QList<QColor> m_preferredColours;
    double m_minimumContrast = 1;
    ControlList m_labelled;
};

} // namespace controls
