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

} // namespace reference_frame
