#include "art/Pictures.h"
#include "art/VectorDrawing.h"

namespace art {

const toolkit::Drawing &tent()
{
    // The side, leaning left under the ridge, covers all of the end but a triangle.
    static const VectorDrawing drawing({873, 420}, {
        {Path::polygon({{191, 1}, {698, 1}, {866, 414}, {360, 414}}), 0x000099FF, {0x000099FF, 3}},
        {Path::polygon({{173, 1}, {679, 1}, {510, 414}, {4, 414}}), 0x00336666, {0x00336666, 3}},
    });
    return drawing;
}

} // namespace art
