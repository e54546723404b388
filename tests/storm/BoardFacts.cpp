/*
 * Turns layout boxes into pixels and control names into row indices for the storm tests.
 */
#include "BoardFacts.h"

#include "board/LayoutTable.h"
#include "toolkit/Twips.h"

#include <QtGlobal>

#include <string>

namespace storm {

QRect pixelsOf(const toolkit::Box &box)
{
    using toolkit::toPixels;
    return QRect(toPixels(box.left), toPixels(box.top), toPixels(box.width), toPixels(box.height));
}

std::size_t layoutIndexOf(const char *name)
{
    for (std::size_t i = 0; i < board::kLayoutSize; ++i)
        if (std::string(board::kLayout[i].name) == name)
            return i;
    // qFatal ends the program, so an unknown name yields no index.
    qFatal("no control named %s in the layout table", name);
}

} // namespace storm
