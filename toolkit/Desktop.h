#pragma once

#include <QMargins>
#include <QSize>

class QWidget;

namespace toolkit {

// What the window needs to know of the desktop it opens on, in logical pixels.
// A test replaces it to try screens and window frames of any size.
class Desktop
{
public:
    virtual ~Desktop() = default;
    // The whole of the main display.
    virtual QSize screenSize() const = 0;
    // Starts finding out what frameMargins() will answer, so that the answer can come
    // while the window is still being built.
    virtual void prepare(QWidget &) {}
    // The frame and caption bar that the window manager will put around a window
    // that is not shown yet.
    virtual QMargins frameMargins(QWidget &window) const = 0;
    // Keeps a window that is not shown yet out of the taskbar.
    virtual void keepOutOfTaskbar(QWidget &window) = 0;
};

class SystemDesktop final : public Desktop
{
public:
    QSize screenSize() const override;
    void prepare(QWidget &window) override;
    QMargins frameMargins(QWidget &window) const override;
    void keepOutOfTaskbar(QWidget &window) override;

private:
    const QWidget *m_asked = nullptr; // the window whose frame extents were asked for
};

} // namespace toolkit
