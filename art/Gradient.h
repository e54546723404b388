#pragma once

#include "toolkit/Colour.h"

#include <QRectF>
#include <QRgb>

#include <array>

class QImage;
class QSize;
class QTransform;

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

    // An opaque image of the gradient, each pixel coloured at its centre's place on
    // the canvas.
    QImage image(const QSize &size, const QTransform &pixelToCanvas) const;

private:
    static constexpr int kSteps = 1024;

    QRgb colourAt(double u, double v) const;

    QRectF m_rect;
    Rule m_rule;
    std::array<QRgb, kSteps + 1> m_ramp;
};

} // namespace art
