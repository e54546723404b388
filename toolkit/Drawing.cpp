/*
 * Renders a drawing to a transparent image, with the painter scaled so that paint() works in twips
 * at any pixel ratio.
 */
#include "Drawing.h"

#include "Twips.h"

#include <QImage>
#include <QPainter>

namespace toolkit {

QImage Drawing::render(const QSize &frame, qreal ratio) const
{
    // A 100 by 50 frame at ratio 1.5 gets 150 by 75 pixels.
    QImage image((QSizeF(frame) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(1.0 / kTwipsPerPixel, 1.0 / kTwipsPerPixel);
    paint(painter, QSizeF(frame) * kTwipsPerPixel);
    return image;
}

} // namespace toolkit
