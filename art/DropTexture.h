#pragma once

class QImage;

namespace art {

// The water-drop texture of the river band: 148 × 446 texels of drops of many sizes,
// each with a darker rim and a bright highlight, on pale cyan. Made once, the same on
// every run.
const QImage &dropTexture();

} // namespace art
