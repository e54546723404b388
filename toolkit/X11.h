#pragma once

#include <QMargins>

class QWidget;

// The few X11 window properties that Qt has no API for.
namespace toolkit::x11 {

bool available();

// Asks the window manager which frame it will put around the window, before the window
// is first shown; false where it does not offer to say.
bool requestFrameExtents(QWidget &window);
// The answer to that request; no margins where none comes within a short wait.
QMargins awaitFrameExtents(QWidget &window);

// Keeps the window out of the taskbar; must be set before the window is first shown.
void skipTaskbar(QWidget &window);

} // namespace toolkit::x11
