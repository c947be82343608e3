#pragma once

#include <QSize>

namespace reference_frame {

// A window's outer height is its client height with the caption bar and frame of the display
// the windows were laid out on: 450 twips above the client area, 60 below and 60 at each side.
// The frame this desktop draws is never used: frames differ from one desktop to another and are
// known only once a window has been shown, and the simulation window's balls must circle their
// axes alike everywhere and not move when the title window is first framed.
inline constexpr int frameAboveTwips = 450;
inline constexpr int frameBelowTwips = 60;
inline constexpr int frameSideTwips = 60;

/// twips, for a client area of the given height in twips
float outerHeightTwips(int clientHeightTwips);

/// pixels at the zoom now; the client area with the reference caption bar and frame around it
QSize outerSizePixels(QSize clientPixels);

/// pixels at the given zoom in percent, for a client area of the given size in twips
QSize outerSizeAt(QSize clientTwips, int zoomPercent);

} // namespace reference_frame
