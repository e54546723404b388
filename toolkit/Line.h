#pragma once

#include "Control.h"

#include <QImage>
#include <QPointF>
#include <QWidget>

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

protected:
    void boxChanged() override;
    void paintEvent(QPaintEvent *event) override;

private:
    void render(const QSize &pixels, qreal ratio);

    QColor m_colour;
    int m_width;
    bool m_startsLeft; // which corners of the box the two end points hold
    bool m_startsTop;

    // The rendered line in device pixels, band by band of rows, each cut to the columns
    // that it paints: a slanting line leaves most of its box untouched.
    struct Piece {
        QPoint at;
        QImage pixels;
    };
    QSize m_renderedSize;
    qreal m_renderedRatio = 0;
    std::vector<Piece> m_pieces;
};

} // namespace toolkit
