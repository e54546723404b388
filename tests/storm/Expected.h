#pragma once

#include "BoardFacts.h"

#include "toolkit/Text.h"

#include <QPointF>
#include <QRect>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace storm {

// What the board must show after each event, worked out from the layout table, the rules
// of the game and the way Qt hands the mouse to the widgets: the first press of a button
// picks the widget that gets every move, press and release until the last button is up,
// and a box that blocks the window makes Qt forget it.
class Expected
{
public:
    struct Flag {
        std::size_t index; // in the layout table
        QPointF place;     // left and top in twips
    };
    struct Figures {
        long dropsThatMoved = 0, dropsRefused = 0, clicks = 0, boxes = 0, starts = 0, stops = 0, boxesMidDrag = 0;
    };

    explicit Expected(int clock);

    // The pixels that a control covers; a flag's follow its place.
    QRect box(std::size_t index) const;
    // The frontmost control under a pixel that takes the mouse; none where the pixel
    // reaches the window itself.
    std::optional<std::size_t> takerAt(QPoint pixel) const;

    Qt::MouseButtons held() const { return m_held; }

    // The mouse, in pixels of the client area. A press or release away from the last
    // place of the pointer comes after a move there, as Qt makes one. note, if given,
    // gathers what the model saw under the pointer.
    void move(QPoint pixel);
    void press(QPoint pixel, Qt::MouseButton button, std::string *note);
    // Returns the button clicked, if any.
    int release(QPoint pixel, Qt::MouseButton button, std::string *note);

    void key(Qt::Key key, Qt::KeyboardModifiers shift, const std::vector<int> &whileBoxOpen);
    void click(int button, const std::vector<int> &whileBoxOpen);
    void advance(int seconds);
    void tick();

    const toolkit::Text &caption() const { return m_caption; }
    int focus() const { return m_focus; }
    const std::array<Flag, 3> &flags() const { return m_flags; }
    const std::vector<const board::Message *> &messages() const { return m_messages; }
    int dragged() const { return m_dragged; }
    QRect outline() const { return m_outline; }
    std::size_t buttonIndex(int b) const { return m_buttonIndex[b]; }
    const Figures &figures() const { return m_figures; }

private:
    // Who gets the mouse: a control of the layout table, the window itself, or nobody.
    static constexpr int kTheWindow = -1;
    static constexpr int kNobody = -2;

    int widgetAt(QPoint pixel) const;
    std::string nameOf(int receiver) const;
    int buttonOf(int receiver) const;
    int flagOf(int receiver) const;
    void focusOn(int button);
    void boxOpens();

    std::vector<QRect> m_boxes;
    std::array<Flag, 3> m_flags;
    std::array<std::size_t, kButtons> m_buttonIndex;
    int m_clock;
    int m_start = 0;
    toolkit::Text m_caption;
    bool m_counting = false;
    int m_focus = 0;

    Qt::MouseButtons m_held;
    std::optional<QPoint> m_pointer;
    int m_grab = kNobody;
    // The button that the left mouse button went down on, and whether it shows pressed.
    int m_pressedButton = -1;
    bool m_down = false;
    int m_dragged = -1; // the flag's index in flags()
    QPoint m_grabbedAt;
    QRect m_outline;

    std::vector<const board::Message *> m_messages;
    Figures m_figures;
};

} // namespace storm
