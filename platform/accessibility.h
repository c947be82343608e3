#pragma once

namespace platform {

// What a screen reader is told about the platform's windows and controls, over the desktop's
// accessibility bus (AT-SPI on Linux): the windows as windows with their controls in reading
// order, captions that label their slider and readout, readouts whose text is their value,
// sliders whose value is in their readout's unit, and pictures as graphics. Every control
// calls this; only the first call does anything.
void enableAccessibility();

} // namespace platform
