#include "reference_frame/outer_height.h"

#include "reference_frame/twips.h"

namespace reference_frame {

float outerHeightTwips(int clientHeightTwips)
{
    return static_cast<float>(clientHeightTwips + frameAboveTwips + frameBelowTwips);
}

QSize outerSizePixels(QSize clientPixels)
{
    return {clientPixels.width() + 2 * pixelsFromTwips(frameSideTwips),
        clientPixels.height() + pixelsFromTwips(frameAboveTwips + frameBelowTwips)};
}

QSize outerSizeAt(QSize clientTwips, int zoomPercent)
{
    const auto pixels = [zoomPercent](int twips) { return pixelsFromTwipsAt(twips, zoomPercent); };
    return {pixels(clientTwips.width()) + 2 * pixels(frameSideTwips),
        pixels(clientTwips.height()) + pixels(frameAboveTwips + frameBelowTwips)};
}

} // namespace reference_frame
