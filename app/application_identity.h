#pragma once

/// tells Qt and the desktop who the program is: its name, version, desktop entry and icon;
/// called once, right after the QApplication is made
void describeApplication();
