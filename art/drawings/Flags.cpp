#include "art/Pictures.h"
#include "art/VectorDrawing.h"

namespace art {

namespace {

// The cloth flies from the upper part of the pole with one full wave across it; its
// top edge is its bottom edge 444 units higher. The pole comes last, over the cloth.
VectorDrawing flag(toolkit::Colour cloth)
{
    const Shape band = Shape::outline({
        {23, 279, Shape::Straight},
        {23, 723, Shape::Curved},
        {181, 643, Shape::Curved},
        {398, 723, Shape::Curved},
        {615, 803, Shape::Curved},
        {773, 723, Shape::Straight},
        {773, 279, Shape::Curved},
        {615, 359, Shape::Curved},
        {398, 279, Shape::Curved},
        {181, 199, Shape::Curved},
    });
    return VectorDrawing({779, 1007}, {
        {band, cloth, {}},
        {band, {}, {cloth, 3}},
        {Shape::line({23, 201}, {23, 951}), {}, {0x00007DD2, 46}},
    });
}

} // namespace

const toolkit::Drawing &flagBlue()
{
    static const VectorDrawing drawing = flag(0x00FF6633);
    return drawing;
}

const toolkit::Drawing &flagTurquoise()
{
    static const VectorDrawing drawing = flag(0x00B4DD3F);
    return drawing;
}

const toolkit::Drawing &flagRed()
{
    static const VectorDrawing drawing = flag(0x000000FF);
    return drawing;
}

} // namespace art
