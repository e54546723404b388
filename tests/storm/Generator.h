#pragma once

#include "Expected.h"
#include "Random.h"
#include "Step.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace storm {

// Random events, aimed where faults hide: at the flags and their edges, the buttons, the
// labels, the corners and a little past the window's edges. It alternates between a
// frenzy of input and a timed answer, in which the clock mostly runs on by the second
// and the count gets to 59 and 60. A button that goes down stays down for a few events
// while the pointer moves, and any other event may come in between: a key, a tick, a
// box, another button.
class Generator
{
public:
    explicit Generator(std::uint64_t seed) : m_random(seed) {}

    Step next(const Expected &board);

private:
    // A mouse button that is down, and what is left of its drag.
    struct Hold {
        Qt::MouseButton button;
        Qt::KeyboardModifiers shift;
        Aim pressedAt;
        int movesLeft;
    };

    Step anyEvent(const Expected &board);
    Step goOnWithADrag(const Expected &board);
    Step press(const Expected &board);
    Step move(const Expected &board);
    Step click(const Expected &board, Action action);
    Step clickOn(const Expected &board, std::size_t index);
    Step key();
    Step clockJump(std::initializer_list<int> jumps);
    Step tick();
    void mouseButton(Step &step);
    void boxWait(Step &step);
    Aim onFlag(const Expected &board, bool edge);
    Aim pointNear(const Expected &board, bool releasing);
    QPoint pixelNear(const Expected &board, bool releasing);
    QPoint inside(const QRect &r);
    QPoint nearEdge(const QRect &r);

    Random m_random;
    int m_phaseLeft = 0;
    bool m_answering = true;
    std::vector<Hold> m_holds;
};

} // namespace storm
