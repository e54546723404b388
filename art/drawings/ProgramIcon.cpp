/*
 * Gathers the baked images into one icon, from which Qt picks by size.
 */
#include "art/BakedImages.h"
#include "art/Pictures.h"

#include <QIcon>
#include <QPixmap>

namespace art {

QIcon programIcon()
{
    QIcon icon;
    for (const QImage &image : iconImages())
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

} // namespace art
