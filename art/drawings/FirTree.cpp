#include "art/Pictures.h"
#include "art/VectorDrawing.h"

namespace art {

const toolkit::Drawing &firTree()
{
    // Each tier is painted over the one above it.
    static const VectorDrawing drawing({463, 726}, {
        {Path::rectangle({192, 644}, {267, 719}), 0x00003399, {0x00003399, 3}},
        {Path::polygon({{230, 6}, {118, 269}, {343, 269}}), 0x00008000, {0x00008000, 3}},
        {Path::polygon({{230, 194}, {80, 457}, {380, 457}}), 0x00008000, {0x00008000, 3}},
        {Path::polygon({{230, 382}, {5, 644}, {455, 644}}), 0x00008000, {0x00008000, 3}},
    });
    return drawing;
}

} // namespace art
