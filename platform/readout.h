#pragma once

#include "platform/label.h"

namespace platform {

// A label that shows a value written by the program: white, with a sunken single border.
// A screen reader hears the caption it stands beside as its name and the text as its value.
class Readout : public Label
{
    Q_OBJECT

public:
    Readout(const QString &caption, QWidget *parent);
};

} // namespace platform
