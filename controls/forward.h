#pragma once

// The controls, for headers that only hold pointers to them.
namespace controls {
class Caption;
class IntervalTimer;
class LineControl;
class Picture;
class PictureBox;
class PushButton;
class Readout;
class ScrollBar;
} // namespace controls
