/*
 * Builds two shoe prints from closed outlines, each on a canvas of its own, through one helper
 * that sets the colours and strokes. Each print is made on its first request and then shared.
 */
#include "art/Pictures.h"
#include "art/VectorDrawing.h"

namespace art {

namespace {

// A shoe print: the heel, then the sole with its rounded toe and arched bottom edge,
// both light blue.
VectorDrawing footprint(const QSizeF &canvas, const Path &heel, const Path &sole)
{
    return VectorDrawing(canvas, {
        {heel, 0x00FFCC99, {0x00FFCC99, 3}},
        {sole, 0x00FFCC99, {0x00FFCC99, 3}},
    });
}

} // namespace

const toolkit::Drawing &footprintUpright()
{
    // Smooth carries a straight side into the rounding: at (217, 540) the side's direction (5, 94)
    // is scaled to the next chord's length, about 138.6, and a third of that puts the control
    // point near (219.5, 586).
    static const VectorDrawing drawing = footprint({226, 645},
        Path::outline({
            {25, 456, Path::Straight},
            {212, 446, Path::Straight},
            {217, 540, Path::Curved, Path::Smooth},
            {119, 638, Path::Curved},
            {30, 550, Path::Straight, Path::Smooth},
        }),
        Path::outline({
            {3, 69, Path::Curved, Path::Smooth},
            {98, 2, Path::Curved},
            {191, 59, Path::Straight, Path::Smooth},
            {208, 371, Path::Curved},
            {111, 314, Path::Curved},
            {20, 381, Path::Straight},
        }));
    return drawing;
}

const toolkit::Drawing &footprintTilted()
{
    // Has its own coordinates rather than a rotation of the upright print, but the same sequence
    // of edges and joins.
    static const VectorDrawing drawing = footprint({338, 638},
        Path::outline({
            {114, 465, Path::Straight},
            {294, 412, Path::Straight},
            {320, 502, Path::Curved, Path::Smooth},
            {229, 622, Path::Curved},
            {141, 555, Path::Straight, Path::Smooth},
        }),
        Path::outline({
            {3, 94, Path::Curved, Path::Smooth},
            {110, 3, Path::Curved},
            {183, 41, Path::Straight, Path::Smooth},
            {272, 340, Path::Curved},
            {200, 303, Path::Curved},
            {93, 394, Path::Straight},
        }));
    return drawing;
}

} // namespace art
