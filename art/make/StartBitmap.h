#pragma once

#include <QImage>

// The start picture: a 125 × 191 opaque bitmap, as start.bmp keeps it.
QImage startPicture();
