#pragma once

#include "Control.h"
#include "Prerender.h"

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <utility>

namespace toolkit {

class Drag;
class Drawing;

// A drawing stretched over the control's frame. Only an enabled picture takes the
// mouse; a disabled one looks the same. The drawing is rendered once for each frame
// size and device pixel ratio; a repaint only copies the pixels.
class Picture final : private QWidget, public Control
{
public:
    // Button: 1 left, 2 right, 4 middle; shift: 1 Shift, 2 Ctrl, 4 Alt; x, y in twips
    // from the frame's top-left corner.
    using MouseDownHandler = std::function<void(std::int16_t Button, std::int16_t shift, float x, float y)>;

    Picture(const char *name, const PictureRow &row, QWidget *parent, toolkit::Drag &drag);

    void onMouseDown(MouseDownHandler handler) { m_mouseDown = std::move(handler); }

    // Manual dragging; the action code kBeginDrag begins a drag, which goes on until
    // the mouse button is released.
    static constexpr int kBeginDrag = 1;
    void Drag(int action);

    bool takesMouse() const override { return m_enabled; }
    QWidget *widget() override { return this; }
    void prerender(Prerender &renders) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    toolkit::Drag &m_drag;
    const Drawing &(*m_drawingOf)();
    bool m_enabled;
    // For a frame of this many logical pixels at this ratio.
    using Key = std::pair<QSize, qreal>;
    Prerender::Cache<Key, QImage> m_rendered;
    MouseDownHandler m_mouseDown;
    QPointF m_pressedAt;
};

} // namespace toolkit
