#include "window/side_by_side.h"

#include <algorithm>

namespace window {

namespace {

/// the companion of that size beside the main window, at x, level with it where it can be
QRect at(int x, QSize size, const QRect &main, const QRect &free)
{
    const int top = std::clamp(main.top(), free.top(), free.bottom() + 1 - size.height());
    return {QPoint(x, top), size};
}

} // namespace

SideBySide sideBySide(const QRect &main, const QRect &keptInSight, const QRect &companion,
    bool placed, QSize companionMinimum, const QRect &free)
{
    SideBySide result {main, companion};
    if (placed && free.contains(companion) && !companion.intersects(main))
        return result;
    QSize size = companion.size().boundedTo(free.size());
    const int rightRoom = free.right() - main.right();
    const int leftRoom = main.left() - free.left();
    if (main.width() + size.width() <= free.width()) {
        // Side by side: the main window moves only where neither side has the room.
        if (size.width() > rightRoom && size.width() > leftRoom) {
            const int left = size.width() - rightRoom;
            const int right = size.width() - leftRoom;
            result.main.translate(left <= right ? -left : right, 0);
        }
        const int x = free.right() - result.main.right() >= size.width()
            ? result.main.right() + 1
            : result.main.left() - size.width();
        result.companion = at(x, size, result.main, free);
        return result;
    }
    if (free.width() - main.width() >= companionMinimum.width()) {
        // Narrowed to the room beside the main window, which moves to the other edge for it.
        size.setWidth(free.width() - main.width());
        const bool onTheRight = rightRoom >= leftRoom;
        result.main.moveLeft(onTheRight ? free.left() : free.right() + 1 - main.width());
        const int x = onTheRight ? result.main.right() + 1 : free.left();
        result.companion = at(x, size, result.main, free);
        return result;
    }
    // Over the main window, on the side of it away from what must stay in sight.
    const bool keptOnTheRight = keptInSight.center().x() >= main.center().x();
    QRect kept = keptInSight;
    if (keptOnTheRight) {
        const int wanted = free.left() + size.width() - kept.left();
        const int shift = std::clamp(wanted, 0, std::max(0, free.right() - main.right()));
        result.main.translate(shift, 0);
        kept.translate(shift, 0);
        size.setWidth(
            std::max(companionMinimum.width(), std::min(size.width(), kept.left() - free.left())));
        result.companion = at(free.left(), size.boundedTo(free.size()), result.main, free);
    } else {
        const int wanted = kept.right() + 1 - (free.right() + 1 - size.width());
        const int shift = std::clamp(wanted, 0, std::max(0, main.left() - free.left()));
        result.main.translate(-shift, 0);
        kept.translate(-shift, 0);
        size.setWidth(std::max(
            companionMinimum.width(), std::min(size.width(), free.right() - kept.right())));
        size = size.boundedTo(free.size());
        result.companion = at(free.right() + 1 - size.width(), size, result.main, free);
    }
    return result;
}

} // namespace window
