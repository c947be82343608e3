#pragma once

#include <QRect>
#include <QSize>

namespace window {

/// two windows as they stand on the screen, each with its frame; pixels
struct SideBySide
{
    QRect main;
    QRect companion;
};

/// Where a companion goes beside its main window on the screen's free area, both framed:
/// where it already stands beside the main window, whole on the free area, it stays; else to
/// the right of the main window where there is room, or to its left; where neither side has
/// room but the two fit side by side, the main window moves along as little as it must. Where
/// they cannot stand side by side, the companion takes the room beside the main window, no
/// narrower than its minimum; where even that is not there, it covers the part of the main
/// window that need not stay in sight rather than the part that must (keptInSight), moving the
/// main window along for it where that helps. It is never larger than the free area, and stands
/// level with the main window where it can. The main window never moves up or down.
/// companion: its size, and its place where it has one (placed); keptInSight: a part of main
SideBySide sideBySide(const QRect &main, const QRect &keptInSight, const QRect &companion,
    bool placed, QSize companionMinimum, const QRect &free);

} // namespace window
