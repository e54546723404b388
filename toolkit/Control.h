#pragma once

#include "ControlRow.h"

#include <optional>
#include <string>

class QWidget;

namespace toolkit {

class Prerender;
class Window;

// What every control of a window offers, whatever its kind: a name, a box in twips
// that Move changes, and whether it takes mouse input.
class Control
{
public:
    Control(const char *name, Kind kind, const Box &box);
    virtual ~Control() = default;
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    const std::string &name() const { return m_name; }
    Kind kind() const { return m_kind; }

    float Left() const { return m_box.left; }
    float Top() const { return m_box.top; }
    float Width() const { return m_box.width; }
    float Height() const { return m_box.height; }
    // Width and height stay where they are left out; nothing is rounded or clamped here.
    void Move(float left, std::optional<float> top = std::nullopt,
              std::optional<float> width = std::nullopt, std::optional<float> height = std::nullopt);

    // Buttons, labels and enabled pictures take the mouse over their whole frames.
    virtual bool takesMouse() const = 0;
    // The Qt widget that shows the control; none for a timer.
    virtual QWidget *widget() = 0;
    // Queues the renders that the control's first paint will want.
    virtual void prerender(Prerender &) {}

protected:
    // Places the widget on its whole pixels after the box changed.
    virtual void boxChanged();

private:
    std::string m_name;
    Kind m_kind;
    Box m_box;
};

} // namespace toolkit
