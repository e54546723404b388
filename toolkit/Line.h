#pragma once

#include "Control.h"
#include "Prerender.h"

#include <QImage>
#include <QPointF>
#include <QWidget>

#include <utility>
#include <vector>

namespace toolkit {

// A straight line between two points, a whole number of pixels wide. Its widget covers
// the line's bounding box and a margin for the width; lines take no mouse input. The
// line is rendered once for each widget size and device pixel ratio; a repaint only
// copies the pixels near it.
class Line final : private QWidget, public Control
{
public:
    Line(const char *name, const LineRow &row, QWidget *parent);

    QPointF start() const; // in twips of the window
    QPointF end() const;

    bool takesMouse() const override { return false; }
    QWidget *widget() override { return this; }
    void prerender(Prerender &renders) override;

protected:
    void boxChanged() override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The rendered line in device pixels, band by band of rows, each cut to the columns
    // that it paints: a slanting line leaves most of its box untouched.
    struct Piece {
        QPoint at;
        QImage pixels;
    };
    using Pieces = std::vector<Piece>;
    // What the pixels depend on: the pen and the end points in the widget.
    struct Stroke {
        QColor colour;
        int width = 0;
        QPointF from;
        QPointF to;
    };
    // The widget's size in device pixels and the ratio.
    using Key = std::pair<QSize, qreal>;

    Stroke stroke() const;
    static Pieces render(const Stroke &stroke, const Key &key);

    QColor m_colour;
    int m_width;
    bool m_startsLeft; // which corners of the box the two end points hold
    bool m_startsTop;

    Prerender::Cache<Key, Pieces> m_rendered;
};

} // namespace toolkit
