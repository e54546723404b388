#pragma once

#include <QObject>
#include <QPointF>
#include <QRect>

#include <functional>

class QWidget;

namespace toolkit {

class Control;
class DragOutline;

// The manual drag of a control inside its window. An outline of its frame follows the
// pointer at the place where it was grabbed, from the window's own mouse events, so
// whichever widget Qt would give them to. The release drops the control on the frontmost control
// that takes the mouse there, which handles none, or where there is none on the window
// itself. A modal box that opens meanwhile takes the mouse, so it ends the drag at once
// with no drop.
class Drag final : public QObject
{
public:
    using ControlAt = std::function<Control *(QPointF clientPixels)>;
    using DropHandler = std::function<void(Control &source, float x, float y)>;

    Drag(QWidget &window, ControlAt controlAt);

    // The window's DragDrop: the dropped control and the point in client twips.
    void onWindowDrop(DropHandler handler) { m_windowDrop = std::move(handler); }

    // grabbedAt: in the control's own pixels, where the pointer pressed it.
    void begin(Control &source, QPointF grabbedAt);

    // Puts the outline in front of every control made since the drag.
    void raiseOutline();

    Control *source() const { return m_source; }
    // The outline's frame in client pixels; empty between drags.
    QRect outline() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void moveTo(QPointF clientPixels);
    void release(QPointF clientPixels);
    void end();

    QWidget &m_window;
    ControlAt m_controlAt;
    DragOutline *m_outline;
    DropHandler m_windowDrop;
    Control *m_source = nullptr;
    QPointF m_grabbedAt;
};

} // namespace toolkit
