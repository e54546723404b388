#pragma once

#include "Gradient.h"
#include "Shape.h"

#include "toolkit/Colour.h"

#include <QImage>
#include <QRectF>

#include <utility>
#include <variant>

namespace art {

// One element of a vector picture: a shape, what fills it, and the line along its
// edge, painted over the fill.
struct Element {
    // An image laid over the canvas; the shape shows the part of it that it covers.
    struct Texture {
        QImage image;
        QRectF placement;
    };

    struct Fill {
        // Implicit, so that a table row can name just a colour.
        Fill() = default;
        Fill(toolkit::Colour colour) : paint(colour) {}
        Fill(Gradient gradient) : paint(std::move(gradient)) {}
        Fill(Texture texture) : paint(std::move(texture)) {}

        std::variant<std::monostate, toolkit::Colour, Gradient, Texture> paint;
    };

    // Width in canvas units; an element with width 0 has no line.
    struct Line {
        toolkit::Colour colour = 0;
        double width = 0;
    };

    Shape shape;
    Fill fill;
    Line line;
};

} // namespace art
