/*
 * Draws an ellipse shaded from white near its top left to light blue, the outline a second element
 * so that it covers the fill's edge.
 */
#include "art/Pictures.h"
#include "art/VectorDrawing.h"

namespace art {

const toolkit::Drawing &ball()
{
    static const Path ellipse = Path::ellipse(QRectF(QPointF(2, 2), QPointF(602, 527)));
    static const VectorDrawing drawing({607, 532}, {
        {ellipse,
         Gradient(QRectF(QPointF(1, 1), QPointF(602, 527)), 0x00FFFFFF, 0x00FFDCB9, Gradient::Rule::LargerOfUV),
         {}},
        {ellipse, {}, {0x00FFDCB9, 3}},
    });
    return drawing;
}

} // namespace art
