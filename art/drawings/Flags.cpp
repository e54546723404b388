#include "art/Pictures.h"
#include "art/VectorDrawing.h"

namespace art {

namespace {

// The cloth flies from the upper part of the pole with one full wave across it; its
// top edge is its bottom edge 444 units higher. The pole comes last, over the cloth.
VectorDrawing flag(toolkit::Colour cloth)
{
    const Path band = Path::outline({
        {23, 279, Path::Straight},
        {23, 723, Path::Curved},
        {181, 643, Path::Curved},
        {398, 723, Path::Curved},
        {615, 803, Path::Curved},
        {773, 723, Path::Straight},
        {773, 279, Path::Curved},
        {615, 359, Path::Curved},
        {398, 279, Path::Curved},
        {181, 199, Path::Curved},
    });
    return VectorDrawing({779, 1007}, {
        {band, cloth, {}},
        {band, {}, {cloth, 3}},
        {Path::line({23, 201}, {23, 951}), {}, {0x00007DD2, 46}},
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
