#include "Application.h"

#include "Window.h"

#include <QStyle>
#include <QStyleFactory>

#include <cstdlib>

namespace toolkit {

Application::Application(int &argc, char **argv)
    : m_app(argc, argv)
{
    useBoardStyle();
}

void Application::useBoardStyle()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
}

int Application::run(Window &window)
{
    // The window's icon is the program's, so its message boxes carry it too.
    QApplication::setWindowIcon(window.widget()->windowIcon());
    window.start();
    // A Load that failed asked to quit before the loop ran, and exec forgets that request.
    if (window.hasFailed())
        return EXIT_FAILURE;
    return QApplication::exec();
}

} // namespace toolkit
