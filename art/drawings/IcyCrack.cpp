#include "art/Pictures.h"
#include "art/VectorDrawing.h"

namespace art {

const toolkit::Drawing &icyCrack()
{
    // A long thin sliver with jagged edges, sharp at (2, 30) and at (1802, 153).
    static const VectorDrawing drawing({1807, 163}, {
        {Path::polygon({{708, 3}, {2, 30}, {635, 62}, {420, 71}, {1020, 100}, {836, 107}, {1802, 153},
                         {1233, 93}, {1383, 87}, {923, 51}, {1074, 46}}),
         0x00FFF5EB, {0x00EA9068, 3}},
    });
    return drawing;
}

} // namespace art
