#pragma once

#include "toolkit/Drawing.h"

#include <QImage>

namespace art {

// An opaque bitmap stretched over the whole frame, each of its pixels a sharp cell.
class BitmapDrawing final : public toolkit::Drawing
{
public:
    explicit BitmapDrawing(const QImage &image);

    void paint(QPainter &painter, const QSizeF &frameTwips) const override;

private:
    QImage m_image;
};

} // namespace art
