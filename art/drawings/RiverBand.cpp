#include "art/DropTexture.h"
#include "art/Pictures.h"
#include "art/VectorDrawing.h"

namespace art {

const toolkit::Drawing &riverBand()
{
    // Two straight long sides joined by the same S-shaped wave at both ends.
    static const Shape band = Shape::outline({
        {158, 226, Shape::Straight},
        {9, 614, Shape::Curved},
        {62, 555, Shape::Curved},
        {79, 598, Shape::Straight, Shape::Smooth},
        {79, 685, Shape::Curved, Shape::Smooth},
        {93, 728, Shape::Curved},
        {148, 669, Shape::Straight},
        {300, 281, Shape::Curved},
        {245, 340, Shape::Curved},
        {230, 292, Shape::Straight, Shape::Smooth},
        {230, 210, Shape::Curved, Shape::Smooth},
        {215, 167, Shape::Curved},
    });
    static const VectorDrawing drawing({313, 898}, {
        {band, Element::Texture{dropTexture(), QRectF(7, 2, 295, 892)}, {}},
        {band, {}, {0x00FFFFCC, 3}},
    });
    return drawing;
}

} // namespace art
