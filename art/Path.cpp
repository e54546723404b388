#include "Path.h"

#include <QFont>
#include <QLineF>
#include <QString>

namespace art {

namespace {

QPointF pointOf(const Path::Node &node)
{
    return {node.x, node.y};
}

QPointF unit(const QPointF &vector)
{
    const double length = QLineF(QPointF(), vector).length();
    return length > 0 ? vector / length : QPointF();
}

// The tangents of a closed outline at each node, for the curved edges: Catmull-Rom
// between two curved edges, the straight edge's direction at a smooth join, and at a
// corner the natural end of a spline, which leaves the curve without bending.
std::vector<QPointF> tangents(const std::vector<Path::Node> &nodes)
{
    const std::size_t n = nodes.size();
    const auto at = [&](std::size_t i) { return pointOf(nodes[i % n]); };
    std::vector<QPointF> result(n);
    std::vector<bool> corner(n, false);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t before = (i + n - 1) % n;
        const bool curvedIn = nodes[before].next == Path::Curved;
        const bool curvedOut = nodes[i].next == Path::Curved;
        if (curvedIn && curvedOut) {
            result[i] = (at(i + 1) - at(before)) / 2;
        } else if (curvedIn != curvedOut && nodes[i].join == Path::Smooth) {
            const QPointF straight = curvedOut ? at(i) - at(before) : at(i + 1) - at(i);
            const QPointF curve = curvedOut ? at(i + 1) - at(i) : at(i) - at(before);
            result[i] = unit(straight) * QLineF(QPointF(), curve).length();
        } else {
            corner[i] = curvedIn || curvedOut;
        }
    }
    // The natural end needs the tangent at the edge's other end; a curved edge with a
    // corner at both ends is straight.
    for (std::size_t i = 0; i < n; ++i) {
        if (!corner[i])
            continue;
        const bool out = nodes[i].next == Path::Curved;
        const std::size_t other = out ? (i + 1) % n : (i + n - 1) % n;
        const QPointF chord = out ? at(i + 1) - at(i) : at(i) - at(other);
        result[i] = corner[other] ? chord : (3 * chord - result[other]) / 2;
    }
    return result;
}

} // namespace

Path Path::outline(const std::vector<Node> &nodes)
{
    const std::vector<QPointF> tangent = tangents(nodes);
    QPainterPath path(pointOf(nodes.front()));
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const std::size_t next = (i + 1) % nodes.size();
        const QPointF to = pointOf(nodes[next]);
        if (nodes[i].next == Curved)
            path.cubicTo(pointOf(nodes[i]) + tangent[i] / 3, to - tangent[next] / 3, to);
        else
            path.lineTo(to);
    }
    path.closeSubpath();
    return Path(path);
}

Path Path::polygon(const std::vector<QPointF> &corners)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(corners.begin(), corners.end())));
    path.closeSubpath();
    return Path(path);
}

Path Path::rectangle(const QPointF &corner, const QPointF &oppositeCorner)
{
    QPainterPath path;
    path.addRect(QRectF(corner, oppositeCorner).normalized());
    return Path(path);
}

Path Path::ellipse(const QRectF &bounds)
{
    QPainterPath path;
    path.addEllipse(bounds);
    return Path(path);
}

Path Path::line(const QPointF &from, const QPointF &to)
{
    QPainterPath path(from);
    path.lineTo(to);
    return Path(path);
}

Path Path::text(const QString &text, const QFont &font, const QPointF &baseline)
{
    QPainterPath path;
    path.addText(baseline, font, text);
    return Path(path);
}

Path Path::united(const Path &other) const
{
    return Path(m_path.united(other.m_path).simplified());
}

} // namespace art
