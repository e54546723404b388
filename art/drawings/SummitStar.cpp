/*
 * Draws a four-pointed star that is white along its gradient's top and left sides and turns light
 * blue towards the bottom right, with the outline painted last.
 */
#include "art/Pictures.h"
#include "art/VectorDrawing.h"

namespace art {

const toolkit::Drawing &summitStar()
{
    static const Path star = Path::polygon({{386, 283}, {232, 236}, {198, 20}, {165, 236}, {11, 283},
                                              {165, 329}, {198, 545}, {232, 329}});
    static const VectorDrawing drawing({404, 551}, {
        {star,
         Gradient(QRectF(QPointF(10, 20), QPointF(386, 546)), 0x00FFFFFF, 0x00FFCC99, Gradient::Rule::SmallerOfUV),
         {}},
        {star, {}, {0x00EA9068, 5}},
    });
    return drawing;
}

} // namespace art
