#pragma once

// The platform's controls, for headers that only hold pointers to them.
namespace platform {
class IntervalTimer;
class Label;
class LineControl;
class Picture;
class PictureBox;
class PushButton;
class Readout;
class ScrollBar;
} // namespace platform
