/*
 * Paints one element at a time: its path is mapped from canvas units to frame twips, filled by the
 * kind of paint it holds, then stroked. Gradients and textures become image brushes, whose
 * transforms must end in frame coordinates because the painter applies its own transform after
 * them.
 */
#include "Renderer.h"

#include "toolkit/Twips.h"

#include <QBrush>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>

namespace art {

Renderer::Renderer(QPainter &painter, const QSizeF &canvas, const QSizeF &frameTwips)
    : m_painter(painter),
      m_canvasToFrame(QTransform::fromScale(frameTwips.width() / canvas.width(),
                                            frameTwips.height() / canvas.height())),
      m_lineFactor(frameTwips.width() / canvas.width())
{
}

void Renderer::draw(const Element &element)
{
    // The path is stretched before it is stroked, so that the pen keeps one width
    // however differently the two axes stretch.
    const QPainterPath path = m_canvasToFrame.map(element.path.painterPath());
    // An empty fill matches none of the branches, which leaves an element that is only a stroke.
    const auto &paint = element.fill.paint;
    if (const auto *colour = std::get_if<toolkit::Colour>(&paint)) {
        m_painter.fillPath(path, toolkit::toQColor(*colour));
    } else if (const auto *gradient = std::get_if<Gradient>(&paint)) {
        m_painter.fillPath(path, gradientBrush(*gradient, path));
    } else if (const auto *texture = std::get_if<Element::Texture>(&paint)) {
        m_painter.save();
        m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
        m_painter.fillPath(path, textureBrush(*texture));
        m_painter.restore();
    }
    if (element.stroke.width > 0) {
        // A 3-unit stroke on a 600-unit canvas in a 1200-twip frame comes to 6 twips, raised to
        // one pixel's worth if that is more.
        const double width = std::max(element.stroke.width * m_lineFactor, double(toolkit::kTwipsPerPixel));
        QPen pen(toolkit::toQColor(element.stroke.colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        m_painter.strokePath(path, pen);
    }
}

// The gradient is worked out for every device pixel under the path, so it stays
// smooth at any pixel ratio.
QBrush Renderer::gradientBrush(const Gradient &gradient, const QPainterPath &framePath) const
{
    const QTransform toDevice = m_painter.deviceTransform();
    const QTransform fromDevice = toDevice.inverted();
    const QRect pixels = toDevice.mapRect(framePath.boundingRect()).toAlignedRect();
    const QTransform pixelToDevice = QTransform::fromTranslate(pixels.left(), pixels.top());
    // The product applies left to right: image pixel, device pixel, frame twips, then the canvas
    // units that the gradient's rectangle is given in.
    const QImage image = gradient.image(pixels.size(), pixelToDevice * fromDevice * m_canvasToFrame.inverted());
    QBrush brush(image);
    // The painter's transform cancels fromDevice, so image pixels fall one to one on device
    // pixels.
    brush.setTransform(pixelToDevice * fromDevice);
    return brush;
}

QBrush Renderer::textureBrush(const Element::Texture &texture) const
{
    const QRectF &place = texture.placement;
    QBrush brush(texture.image);
    // Scaling must precede the shift: with 100 texels placed 200 units wide from x = 7, texel 50
    // lands at 50 · 2 + 7 = 107 units.
    brush.setTransform(QTransform::fromScale(place.width() / texture.image.width(),
                                             place.height() / texture.image.height())
                       * QTransform::fromTranslate(place.left(), place.top()) * m_canvasToFrame);
    return brush;
}

} // namespace art
