#pragma once

#include "Gradient.h"
#include "Path.h"

#include "toolkit/Colour.h"

#include <QImage>
#include <QRectF>

#include <utility>
#include <variant>

namespace art {

// One element of a vector picture: a path, what fills it, and the stroke along it,
// painted over the fill.
struct Element {
    // An image laid over the canvas; the path shows the part of it that it encloses.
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

    // Width in canvas units; an element with width 0 has no stroke.
    struct Stroke {
        toolkit::Colour colour = 0;
        double width = 0;
    };

    Path path;
    Fill fill;
    Stroke stroke;
};

} // namespace art
