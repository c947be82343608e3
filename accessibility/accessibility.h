#pragma once

namespace accessibility {

// What a screen reader is told about the windows and their controls, over the desktop's
// accessibility bus (AT-SPI on Linux): the windows as windows with their controls in reading
// order, captions that label their slider and readout, readouts whose text is their value,
// sliders whose value is in their readout's unit, and pictures as graphics. Installed once,
// where the program describes itself, before any window is made; the controls know nothing of
// it.
void installAccessibility();

} // namespace accessibility
