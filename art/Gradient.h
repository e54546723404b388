#pragma once

#include "board/toolkit/Colour.h"

#include <QRectF>
#include <QRgb>

namespace art {

// A colour ramp over a rectangle of the canvas, from its first colour at t = 0 to its
// second at t = 1, t worked out from the point's fractions u and v of the way across
// and down the rectangle. Outside the rectangle u and v stop at its sides.
class Gradient
{
public:
    enum class Rule {
        LargerOfUV,        // bands are corners around the top-left corner
        SmallerOfUV,       // bands are corners around the bottom-right corner
        LargerFromCentre,  // bands are rectangles around the centre
    };

    Gradient(const QRectF &rect, toolkit::Colour from, toolkit::Colour to, Rule rule);

    QRgb colourAt(const QPointF &canvasPoint) const;

private:
    QRectF m_rect;
    QRgb m_from;
    QRgb m_to;
    Rule m_rule;
};

} // namespace art
