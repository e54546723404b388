#pragma once

#include <QApplication>

namespace toolkit {

class Window;

// The program's start: the application object with the board's one style, then the
// window's Load, its show and the event loop until the window closes or a handler fails.
class Application
{
public:
    Application(int &argc, char **argv);

    int run(Window &window);

    // Fusion with its own palette, so the board looks the same on every desktop and on
    // the offscreen platform.
    static void useBoardStyle();

private:
    QApplication m_app;
};

} // namespace toolkit
