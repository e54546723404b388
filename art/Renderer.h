#pragma once

#include "Element.h"

#include <QSizeF>
#include <QTransform>

class QBrush;
class QPainter;
class QPainterPath;

namespace art {

// Draws the elements of a canvas of units stretched over a frame of twips: a point
// (x, y) lands at (x·fx, y·fy), while a stroke w units wide is w·fx twips wide in every
// direction, and never thinner than one pixel.
class Renderer
{
public:
    Renderer(QPainter &painter, const QSizeF &canvas, const QSizeF &frameTwips);

    void draw(const Element &element);

private:
    QBrush gradientBrush(const Gradient &gradient, const QPainterPath &framePath) const;
    QBrush textureBrush(const Element::Texture &texture) const;

    QPainter &m_painter;
    QTransform m_canvasToFrame;
    double m_lineFactor;
};

} // namespace art
