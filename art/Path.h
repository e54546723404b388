#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>

#include <utility>
#include <vector>

class QFont;
class QString;

namespace art {

// The path of one element of a vector picture, open or closed, in its canvas's units.
class Path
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

    static Path outline(const std::vector<Node> &nodes);
    static Path polygon(const std::vector<QPointF> &corners);
    static Path rectangle(const QPointF &corner, const QPointF &oppositeCorner);
    static Path ellipse(const QRectF &bounds);
    static Path line(const QPointF &from, const QPointF &to);
    // The glyphs of a text in a font whose pixel size is its em height in units,
    // set from the left end of its baseline.
    static Path text(const QString &text, const QFont &font, const QPointF &baseline);

    Path united(const Path &other) const;

    const QPainterPath &painterPath() const { return m_path; }

private:
    explicit Path(QPainterPath path) : m_path(std::move(path)) {}

    QPainterPath m_path;
};

} // namespace art
