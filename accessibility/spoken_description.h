#pragma once

#include <QString>

class QWidget;

namespace accessibility {

// Tells a screen reader, at once, that what a control describes is now the text given. Orca 43
// speaks a description change of the control with the focus when the event carries the text;
// Qt 6.4's own event for it carries none, so it is sent here, in the form Qt's bridge uses for
// its other events. Where the desktop's accessibility bus is not AT-SPI, the platform's own
// notification is used where there is one.
void tellDescription(QWidget *control, const QString &text);

/// a reader that keeps what it was told of a description (AT-SPI's cache) is told the
/// control's own again; called once the control has lost the focus, so nothing is spoken
void restoreDescription(QWidget *control);

} // namespace accessibility
