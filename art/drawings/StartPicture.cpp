#include "art/BitmapDrawing.h"
#include "art/Pictures.h"

#include <QString>

namespace art {

const toolkit::Drawing &startPicture()
{
    static const BitmapDrawing drawing(QStringLiteral(":/art/start.bmp"));
    return drawing;
}

} // namespace art
