/*
 * Wraps the baked start bitmap in one drawing shared by all calls.
 */
#include "art/BakedImages.h"
#include "art/BitmapDrawing.h"
#include "art/Pictures.h"

namespace art {

const toolkit::Drawing &startPicture()
{
    static const BitmapDrawing drawing(startBitmap());
    return drawing;
}

} // namespace art
