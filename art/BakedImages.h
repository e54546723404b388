#pragma once

#include <QImage>
#include <QList>

// Images decoded at build time by make/bake_art.cpp and compiled in as static pixel
// tables, which each image wraps without a copy: reading them loads no image plugin.
namespace art {

// start.bmp, the one bitmap among the pictures.
const QImage &startBitmap();

// skalorost.ico's images, in the file's order.
const QList<QImage> &iconImages();

} // namespace art
