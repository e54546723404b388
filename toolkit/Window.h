#pragma once

#include "Clock.h"
#include "Control.h"
#include "ControlRow.h"
#include "Desktop.h"
#include "Drag.h"
#include "MessageBox.h"
#include "Picture.h"
#include "Prerender.h"
#include "Text.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace toolkit {

// The one top-level window: a fixed dialog frame with a close box only, no taskbar
// entry, never minimised, a client area of a fixed size, and the controls of its layout
// table in their stacking order. It raises the events that the game binds and offers the
// platform's services in twips: the screen, the clock, the message box. Its Qt side is
// reached only through widget(), so that game code cannot call a Qt member by mistake.
class Window : private QWidget
{
public:
    // rows: the layout table, front of the stacking order first.
    Window(const WindowProperties &window, const ControlRow *rows, std::size_t count);
    ~Window() override;

    QWidget *widget() { return this; }
    const QWidget *widget() const { return this; }

    // The controls, front of the stacking order first; the timer has no widget.
    const std::vector<Control *> &controls() const { return m_stack; }
    Control &control(std::string_view name) const;
    template<typename T>
    T &control(std::string_view name) const
    {
        if (auto *typed = dynamic_cast<T *>(&control(name)))
            return *typed;
        throw std::logic_error("control of another kind: " + std::string(name));
    }

    // The frontmost control under a point of the client area that takes the mouse, or
    // none where the point reaches the window itself.
    Control *controlAt(QPointF clientPixels) const;
    Control *controlAtTwips(float x, float y) const;

    // The window's place on the screen (its frame's top-left) and outer size, in twips.
    float Left() const { return m_left; }
    float Top() const { return m_top; }
    void Move(float left, std::optional<float> top = std::nullopt);
    float Width() const;
    float Height() const;
    float ScreenWidth() const;
    float ScreenHeight() const;

    TimeValue Now() const { return m_clock->now(); }
    // Returns once the box is dismissed, with the window active again.
    int MsgBox(const Text &prompt, int buttons, const Text &title);

    // Event binding: each raised event runs its handler on the user-interface thread.
    void onLoad(std::function<void()> handler);
    void onDragDrop(std::function<void(Control &source, float x, float y)> handler);
    void onClick(std::string_view button, std::function<void()> handler);
    void onTimer(std::string_view timer, std::function<void()> handler);
    void onMouseDown(std::string_view picture, Picture::MouseDownHandler handler);

    // Raises Load once, then shows the window, asks for it to be active, and puts the
    // focus on the first tab stop.
    void start();
    // Whether a handler has failed, so that the program ends with a failure status.
    bool hasFailed() const { return m_failed; }

    // The platform's services; tests put in their own.
    void setClock(std::unique_ptr<Clock> clock) { m_clock = std::move(clock); }
    void setMessageBox(std::unique_ptr<MessageBox> box) { m_messageBox = std::move(box); }
    void setDesktop(std::unique_ptr<Desktop> desktop)
    {
        m_desktop = std::move(desktop);
        m_frameMargins.reset();
    }

    // The manual drag of the window's controls.
    const Drag &drag() const { return *m_drag; }

protected:
    bool event(QEvent *event) override;

private:
    std::function<void()> guarded(std::function<void()> handler);
    QMargins frameMargins() const;

    std::vector<std::unique_ptr<Control>> m_owned;
    // Ends before the controls do: a worker may still be rendering with copies of their
    // text and fonts, which it lets go before the widgets that share them are freed.
    std::unique_ptr<Prerender> m_prerender;
    std::vector<Control *> m_stack;
    std::unordered_map<std::string_view, Control *> m_byName;
    std::unordered_map<const QWidget *, Control *> m_byWidget;
    std::unique_ptr<Drag> m_drag;
    QWidget *m_firstTabStop = nullptr;

    std::unique_ptr<Clock> m_clock = std::make_unique<SystemClock>();
    std::unique_ptr<MessageBox> m_messageBox = std::make_unique<SystemMessageBox>();
    std::unique_ptr<Desktop> m_desktop = std::make_unique<SystemDesktop>();
    mutable std::optional<QMargins> m_frameMargins;

    bool m_failed = false;
    std::function<void()> m_load;

    float m_left = 0;
    float m_top = 0;
};

} // namespace toolkit
