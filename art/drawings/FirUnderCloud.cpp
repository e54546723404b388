/*
 * Draws a three-tiered fir on its trunk, with a speech bubble painted last so that it covers the
 * tree's tip. Uniting the ellipse with its tail leaves one outline, without a line across the
 * tail's base.
 */
#include "art/Pictures.h"
#include "art/VectorDrawing.h"

namespace art {

const toolkit::Drawing &firUnderCloud()
{
    // A speech bubble: the ellipse and a pointed tail that leaves it on its rim.
    static const Path bubble = Path::ellipse(QRectF(230, 1, 750, 263))
                                   .united(Path::polygon({{304, 211}, {410, 245}, {166, 301}}));
    // The gradient's rectangle is smaller than the bubble; beyond its sides the fill keeps the
    // second colour.
    static const VectorDrawing drawing({985, 795}, {
        {Path::rectangle({155, 714}, {230, 789}), 0x00003399, {0x00003399, 3}},
        {Path::polygon({{343, 76}, {230, 339}, {455, 339}}), 0x00008000, {0x00008000, 3}},
        {Path::polygon({{305, 264}, {155, 526}, {455, 526}}), 0x00008000, {0x00008000, 3}},
        {Path::polygon({{249, 451}, {5, 714}, {493, 714}}), 0x00008000, {0x00008000, 3}},
        {bubble,
         Gradient(QRectF(QPointF(295, 22.5), QPointF(915, 242.5)), 0x00EA9068, 0x00FFDCB9,
                  Gradient::Rule::LargerFromCentre),
         {}},
        {bubble, {}, {0x00EA9068, 3}},
    });
    return drawing;
}

} // namespace art
