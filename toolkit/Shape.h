#pragma once

#include "Control.h"
#include "Prerender.h"

#include <QImage>
#include <QWidget>

#include <tuple>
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
    void prerender(Prerender &renders) override;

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

    // What the pixels depend on but the place.
    struct Style {
        QColor border;
        int borderWidth = 0;
        QColor interior;
        bool hasInterior = false;
        bool ellipse = false;
    };
    // The frame's size and its part inside the window, and the device pixel ratio.
    using Key = std::tuple<QSize, QRect, qreal>;
    struct Rendered {
        // Qt strokes a border of one device pixel with its cosmetic stroker, which blends
        // some pixels twice where its segments meet: kept apart, such a border would come
        // out a shade off. It is cheap to stroke each time.
        bool strokesBorder = false;
        Layer layers[2];
    };

    Key key(qreal ratio) const;
    static Rendered render(const Style &style, const Key &key);
    static void draw(QPainter &p, const Style &style, const QSize &frame, bool border);

    Style m_style;
    Prerender::Cache<Key, Rendered> m_rendered;
};

} // namespace toolkit
