/*
 * Blends two colours once, at construction, into an eased table of 1025 entries, and fills images
 * by lookup in it. For each pixel, image() maps the centre to the fractions u and v; colourAt()
 * reduces these to one t by the rule and takes the nearest entry.
 */
#include "Gradient.h"

#include "Blend.h"

#include <QImage>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace art {

Gradient::Gradient(const QRectF &rect, toolkit::Colour from, toolkit::Colour to, Rule rule)
    : m_rect(rect),
      m_rule(rule)
{
    const QRgb first = toolkit::toQColor(from).rgb();
    const QRgb second = toolkit::toQColor(to).rgb();
    // The colour changes most slowly near both ends.
    for (int i = 0; i <= kSteps; ++i)
        m_ramp[std::size_t(i)] = mix(first, second, smoothstep(0, 1, double(i) / kSteps));
}

QRgb Gradient::colourAt(double u, double v) const
{
    u = std::clamp(u, 0.0, 1.0);
    v = std::clamp(v, 0.0, 1.0);
    double t = 0;
    switch (m_rule) {
    case Rule::LargerOfUV:
        t = std::max(u, v);
        break;
    case Rule::SmallerOfUV:
        t = std::min(u, v);
        break;
    case Rule::LargerFromCentre:
        // 0 at the centre and 1 at the sides: u = 0.25, v = 0.5 give max(0.5, 0) = 0.5.
        t = std::max(std::abs(2 * u - 1), std::abs(2 * v - 1));
        break;
    }
    // With t held to 0 to 1, the index stays within 0 to kSteps; t = 0.5 gives 512.
    return m_ramp[std::size_t(t * kSteps + 0.5)];
}

// Both sides of the rectangle are divisors, so neither may be 0.
QImage Gradient::image(const QSize &size, const QTransform &pixelToCanvas) const
{
    // u and v change by the same step from pixel to pixel along a row.
    const QTransform toFractions = pixelToCanvas * QTransform::fromTranslate(-m_rect.left(), -m_rect.top())
                                   * QTransform::fromScale(1 / m_rect.width(), 1 / m_rect.height());
    const QPointF step = toFractions.map(QPointF(1, 0)) - toFractions.map(QPointF(0, 0));
    QImage result(size, QImage::Format_RGB32);
    for (int y = 0; y < result.height(); ++y) {
        const QPointF first = toFractions.map(QPointF(0.5, y + 0.5));
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            line[x] = colourAt(first.x() + x * step.x(), first.y() + x * step.y());
    }
    return result;
}

} // namespace art
