#pragma once

#include "Control.h"

#include <QImage>
#include <QWidget>

#include <vector>

namespace toolkit {

// A rectangle or an ellipse with a border inside its box and an opaque or solid-filled
// interior. Shapes take no mouse input. The shape is rendered once for each visible
// part and device pixel ratio; a repaint only copies the pixels.
class Shape final : private QWidget, public Control
{
public:
    Shape(const char *name, const ShapeRow &row, QWidget *parent);

    bool takesMouse() const override { return false; }
    QWidget *widget() override { return this; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // One of the shape's two paints, interior or border, in device pixels, kept sparse:
    // runs of one opaque colour are filled, the other painted pixels copied, and the
    // untouched ones left out. Painted in turn, the two blend onto the board exactly as
    // the interior and then the border would be drawn there.
    struct Layer {
        struct Fill {
            QRect rect;
            QColor colour;
        };
        struct Piece {
            QPoint at;
            QImage pixels;
        };
        // Takes rows top to top + rows of a rendered slice whose first pixel lies at
        // origin.
        void add(const QImage &slice, int top, int rows, QPoint origin);
        void paint(QPainter &p) const;

        std::vector<Fill> fills;
        std::vector<Piece> pieces;
    };

    void render(const QRect &visible, qreal ratio);
    void draw(QPainter &p, bool border) const;

    QColor m_border;
    int m_borderWidth;
    QColor m_interior;
    bool m_hasInterior;

    QRect m_renderedPart;
    qreal m_renderedRatio = 0;
    bool m_strokesBorder = false;
    Layer m_layers[2];
};

} // namespace toolkit
