#include "Gradient.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

int mix(int from, int to, double t)
{
    return int(std::lround(from + (to - from) * t));
}

} // namespace

Gradient::Gradient(const QRectF &rect, toolkit::Colour from, toolkit::Colour to, Rule rule)
    : m_rect(rect),
      m_from(toolkit::toQColor(from).rgb()),
      m_to(toolkit::toQColor(to).rgb()),
      m_rule(rule)
{
}

QRgb Gradient::colourAt(const QPointF &canvasPoint) const
{
    const double u = std::clamp((canvasPoint.x() - m_rect.left()) / m_rect.width(), 0.0, 1.0);
    const double v = std::clamp((canvasPoint.y() - m_rect.top()) / m_rect.height(), 0.0, 1.0);
    double t = 0;
    switch (m_rule) {
    case Rule::LargerOfUV:
        t = std::max(u, v);
        break;
    case Rule::SmallerOfUV:
        t = std::min(u, v);
        break;
    case Rule::LargerFromCentre:
        t = std::max(std::abs(2 * u - 1), std::abs(2 * v - 1));
        break;
    }
    // Smoothstep: the colour changes most slowly near both ends.
    t = t * t * (3 - 2 * t);
    return qRgb(mix(qRed(m_from), qRed(m_to), t), mix(qGreen(m_from), qGreen(m_to), t),
                mix(qBlue(m_from), qBlue(m_to), t));
}

} // namespace art
