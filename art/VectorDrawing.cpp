/*
 * Replays a fixed list of elements in order through a Renderer made afresh for each paint, so one
 * drawing can serve frames of different sizes.
 */
#include "VectorDrawing.h"

#include "Renderer.h"

#include <QPainter>

namespace art {

VectorDrawing::VectorDrawing(const QSizeF &canvas, std::vector<Element> elements)
    : m_canvas(canvas),
      m_elements(std::move(elements))
{
}

void VectorDrawing::paint(QPainter &painter, const QSizeF &frameTwips) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    Renderer renderer(painter, m_canvas, frameTwips);
    for (const Element &element : m_elements)
        renderer.draw(element);
    painter.restore();
}

} // namespace art
