#pragma once

#include <QtGlobal>

class QImage;
class QPainter;
class QSize;
class QSizeF;

namespace toolkit {

// A read-only picture that a picture control stretches over its whole frame.
// paint() works in the frame's own twips: (0, 0) is its top-left corner and
// frameTwips its size; one logical pixel is 15 twips. The painter's device may
// have a device pixel ratio above 1, and is transparent before paint() runs.
class Drawing
{
public:
    virtual ~Drawing() = default;
    virtual void paint(QPainter &painter, const QSizeF &frameTwips) const = 0;

    // The pixels a picture control shows for a frame of this many logical pixels on
    // a screen of this device pixel ratio: antialiased, clear wherever paint() puts
    // nothing.
    QImage render(const QSize &frame, qreal ratio) const;
};

} // namespace toolkit
