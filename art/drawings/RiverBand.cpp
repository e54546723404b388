/*
 * Draws a slanted band with wavy ends, filled with the drop texture and then outlined over it.
 */
#include "art/DropTexture.h"
#include "art/Pictures.h"
#include "art/VectorDrawing.h"

namespace art {

const toolkit::Drawing &riverBand()
{
    // Two straight long sides joined by the same S-shaped wave at both ends.
    static const Path band = Path::outline({
        {158, 226, Path::Straight},
        {9, 614, Path::Curved},
        {62, 555, Path::Curved},
        {79, 598, Path::Straight, Path::Smooth},
        {79, 685, Path::Curved, Path::Smooth},
        {93, 728, Path::Curved},
        {148, 669, Path::Straight},
        {300, 281, Path::Curved},
        {245, 340, Path::Curved},
        {230, 292, Path::Straight, Path::Smooth},
        {230, 210, Path::Curved, Path::Smooth},
        {215, 167, Path::Curved},
    });
    // The 148 × 446 texels cover 295 × 892 units, about two units each both ways, so the drops
    // stay nearly round on the canvas.
    static const VectorDrawing drawing({313, 898}, {
        {band, Element::Texture{dropTexture(), QRectF(7, 2, 295, 892)}, {}},
        {band, {}, {0x00FFFFCC, 3}},
    });
    return drawing;
}

} // namespace art
