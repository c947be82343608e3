#pragma once

/// tells Qt, the desktop and its screen readers who the program is: its name, version, desktop
/// entry and icon, and how its windows and controls read; called right after the QApplication is
/// made, before any window
void describeApplication();
