#pragma once

class QImage;

namespace art {

// The water-drop texture of the river band: 148 × 446 texels of drops of many sizes,
// each with a darker rim and a bright highlight, on pale cyan. The same on every run.
// drawDropTexture() draws it; make/bake_art.cpp runs that at build time, and
// dropTexture() is the baked result.
const QImage &dropTexture();
QImage drawDropTexture();

} // namespace art
