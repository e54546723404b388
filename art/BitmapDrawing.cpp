#include "BitmapDrawing.h"

#include <QPainter>
#include <QString>

namespace art {

BitmapDrawing::BitmapDrawing(const QString &resource)
    : m_image(resource)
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
