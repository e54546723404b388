#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <utility>
#include <vector>

class QFont;
class QString;

namespace art {

// The outline of one element of a vector picture, in its canvas's units.
class Shape
{
public:
    enum Edge { Straight, Curved };
    // Only matters where a curved edge meets a straight one: a smooth join carries the
    // straight edge's direction on into the curve, a corner leaves the curve free.
    enum Join { Corner, Smooth };

    // One point of a closed outline and the edge that leaves it for the next point.
    // Curved edges pass smoothly through every point between them.
    struct Node {
        double x = 0, y = 0;
        Edge next = Straight;
        Join join = Corner;
    };

    static Shape outline(const std::vector<Node> &nodes);
    static Shape polygon(const std::vector<QPointF> &corners);
    static Shape rectangle(const QPointF &corner, const QPointF &oppositeCorner);
    static Shape ellipse(const QRectF &bounds);
    static Shape line(const QPointF &from, const QPointF &to);
    // The glyphs of a text in a font whose pixel size is its em height in units,
    // set from the left end of its baseline.
    static Shape text(const QString &text, const QFont &font, const QPointF &baseline);

    Shape united(const Shape &other) const;

    const QPainterPath &path() const { return m_path; }

private:
    explicit Shape(QPainterPath path) : m_path(std::move(path)) {}

    QPainterPath m_path;
};

} // namespace art
