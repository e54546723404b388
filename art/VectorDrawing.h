#pragma once

#include "Element.h"

#include "toolkit/Drawing.h"

#include <QSizeF>

#include <vector>

namespace art {

// A picture drawn on a canvas of units as a list of elements, each painted over those
// before it; transparent wherever none lies.
class VectorDrawing final : public toolkit::Drawing
{
public:
    VectorDrawing(const QSizeF &canvas, std::vector<Element> elements);

    void paint(QPainter &painter, const QSizeF &frameTwips) const override;

private:
    QSizeF m_canvas;
    std::vector<Element> m_elements;
};

} // namespace art
