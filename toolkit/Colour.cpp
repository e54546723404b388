#include "Colour.h"

#include <QGuiApplication>
#include <QPalette>

namespace toolkit {

QColor toQColor(Colour colour)
{
    if (colour & 0x80000000u) {
        const QPalette palette = QGuiApplication::palette();
        // System colour 5 is the window background, where documents and lists are drawn:
        // the palette's base. The board uses no other.
        return (colour & 0xFFu) == 5 ? palette.color(QPalette::Base) : palette.color(QPalette::Window);
    }
    return QColor(int(colour & 0xFFu), int((colour >> 8) & 0xFFu), int((colour >> 16) & 0xFFu));
}

} // namespace toolkit
