#pragma once

#include "platform/label.h"

namespace platform {

// A label that shows a value written by the program: white, with a sunken single border. Its
// text is in the desktop's button-text colour where that is readable on white, as on a light
// theme, and black where it is not, as on a dark one.
// A screen reader hears the caption it stands beside as its name and the text as its value.
class Readout : public Label
{
    Q_OBJECT

public:
    Readout(const QString &caption, QWidget *parent);

    QColor textColour() const override;
    QColor backgroundColour() const override;
};

} // namespace platform
