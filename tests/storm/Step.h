#pragma once

#include <QPoint>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace storm {

// One event of the storm. A drag is no single event: its press, its moves and its release
// are events of their own, so that any other event can fall between them.
enum class Action { Click, DoubleClick, Press, Move, Release, Key, Clock, Tick };

// A pixel of the client area, or one of a flag's frame wherever the flag stands, so that
// a shrunk replay still hits the flag when it leaves out the drops that moved it.
struct Aim {
    std::optional<std::size_t> flag; // its index in the layout table
    QPoint pixel;
};

struct Step {
    Action action = Action::Tick;
    Aim at;                      // where the pointer is for a click, press, move or release
    Qt::MouseButton button = Qt::LeftButton;
    Qt::KeyboardModifiers shift = Qt::NoModifier;
    Qt::Key key = Qt::Key_unknown;
    int seconds = 0;             // how far the clock jumps
    // Inside the wait of a box that the event opens: the clock jumps by each of these
    // and the timer ticks after each, as the event loop of a real modal box lets it.
    std::vector<int> whileBoxOpen;
};

std::string pointText(QPoint p);
std::string stepText(const Step &step);
std::string clockText(int seconds);

} // namespace storm
