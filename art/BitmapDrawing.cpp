/*
 * Stretches one stored image over the frame with smoothing off, and gives the painter its own
 * settings back afterwards.
 */
#include "BitmapDrawing.h"

#include <QPainter>

namespace art {

BitmapDrawing::BitmapDrawing(const QImage &image)
    : m_image(image)
{
}

void BitmapDrawing::paint(QPainter &painter, const QSizeF &frameTwips) const
{
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(QRectF(QPointF(), frameTwips), m_image);
    painter.restore();
}

} // namespace art
