#pragma once

#include <QString>

class QWidget;

namespace accessibility {

// What a screen reader is told about the windows and their controls, over the desktop's
// accessibility bus (AT-SPI on Linux): the windows as windows with their controls in reading
// order, captions that label their slider and readout, readouts whose text is their value,
// sliders whose value is in their readout's unit, and pictures as graphics. Installed once,
// where the program describes itself, before any window is made; the controls know nothing of
// it.
void installAccessibility();

/// tells a screen reader the text as the window's news: before the next focus move in that
/// window, or at once where none follows, as said by the control with the focus wherever it is
/// in the program; a hidden window's news wait until it is shown. A text told under a key
/// replaces one of the same key not yet heard.
void tellReader(const QWidget *window, const QString &text, const QString &key = {});

} // namespace accessibility
