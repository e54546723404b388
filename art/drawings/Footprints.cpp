#include "art/Pictures.h"
#include "art/VectorDrawing.h"

namespace art {

namespace {

// A shoe print: the heel, then the sole with its rounded toe and arched bottom edge,
// both light blue.
VectorDrawing footprint(const QSizeF &canvas, const Shape &heel, const Shape &sole)
{
    return VectorDrawing(canvas, {
        {heel, 0x00FFCC99, {0x00FFCC99, 3}},
        {sole, 0x00FFCC99, {0x00FFCC99, 3}},
    });
}

} // namespace

const toolkit::Drawing &footprintUpright()
{
    static const VectorDrawing drawing = footprint({226, 645},
        Shape::outline({
            {25, 456, Shape::Straight},
            {212, 446, Shape::Straight},
            {217, 540, Shape::Curved, Shape::Smooth},
            {119, 638, Shape::Curved},
            {30, 550, Shape::Straight, Shape::Smooth},
        }),
        Shape::outline({
            {3, 69, Shape::Curved, Shape::Smooth},
            {98, 2, Shape::Curved},
            {191, 59, Shape::Straight, Shape::Smooth},
            {208, 371, Shape::Curved},
            {111, 314, Shape::Curved},
            {20, 381, Shape::Straight},
        }));
    return drawing;
}

const toolkit::Drawing &footprintTilted()
{
    static const VectorDrawing drawing = footprint({338, 638},
        Shape::outline({
            {114, 465, Shape::Straight},
            {294, 412, Shape::Straight},
            {320, 502, Shape::Curved, Shape::Smooth},
            {229, 622, Shape::Curved},
            {141, 555, Shape::Straight, Shape::Smooth},
        }),
        Shape::outline({
            {3, 94, Shape::Curved, Shape::Smooth},
            {110, 3, Shape::Curved},
            {183, 41, Shape::Straight, Shape::Smooth},
            {272, 340, Shape::Curved},
            {200, 303, Shape::Curved},
            {93, 394, Shape::Straight},
        }));
    return drawing;
}

} // namespace art
