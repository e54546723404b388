/*
 * Picks the next random event from the model's present state: the buttons held, the caption and
 * the boxes of the controls. next() gives a running drag its turn, then follows the phase, frenzy
 * or timed answer, and leaves the rest to anyEvent(), whose weights choose the kind of event.
 * press() records a mouse button in m_holds; goOnWithADrag() uses up its moves and then releases
 * it. The aiming helpers turn boxes into pixels. Every draw comes from m_random, so the seed and
 * the state of the board settle the sequence.
 */
#include "Generator.h"

#include <algorithm>

namespace storm {

// Each step must be played on the board before the next call: press() records its hold at once,
// and a hold whose button is not yet in held() would be dropped here.
Step Generator::next(const Expected &board)
{
    // A button that some other event let go of has no drag left.
    m_holds.erase(std::remove_if(m_holds.begin(), m_holds.end(),
                                 [&](const Hold &hold) { return !(board.held() & hold.button); }),
                  m_holds.end());
    if (!m_holds.empty() && m_random.percent(65))
        return goOnWithADrag(board);
    // A phase of N lasts N more calls after the one that starts it, not counting those that a drag
    // took above. As m_phaseLeft starts at 0 and m_answering at true, the first call switches to
    // the frenzy.
    if (m_phaseLeft-- <= 0) {
        m_answering = !m_answering;
        m_phaseLeft = m_answering ? m_random.between(40, 160) : m_random.between(10, 200);
        if (m_answering)
            return clickOn(board, board.buttonIndex(kButtons - 1));
    }
    if (m_answering) {
        // A click just as 59 shows ends the count instead of starting it again.
        if (board.caption() == u"59" && m_random.percent(20))
            return clickOn(board, board.buttonIndex(kButtons - 1));
        // Repeated values are weights: six of the nine jumps are a single second. The other 15
        // percent go on to anyEvent(), so that clicks, presses and keys also fall within a count.
        if (m_random.percent(85))
            return m_random.percent(50) ? tick() : clockJump({1, 1, 1, 1, 1, 1, 0, 2, 59});
    }
    return anyEvent(board);
}

Step Generator::anyEvent(const Expected &board)
{
    // The limits are running totals: 20 clicks in 100, 3 double clicks, 20 presses, 4 moves, 18
    // keys, 12 clock jumps and 23 ticks.
    const int roll = m_random.below(100);
    if (roll < 20)
        return click(board, Action::Click);
    if (roll < 23)
        return click(board, Action::DoubleClick);
    if (roll < 43)
        return press(board);
    if (roll < 47)
        return move(board);
    if (roll < 65)
        return key();
    if (roll < 77)
        return clockJump({0, 1, 2, 59});
    return tick();
}

// The next move of one of the drags that run, or its release.
Step Generator::goOnWithADrag(const Expected &board)
{
    const std::size_t which = std::size_t(m_random.below(int(m_holds.size())));
    // This reference is good only until the erase below; move() leaves m_holds alone.
    Hold &hold = m_holds[which];
    if (hold.movesLeft > 0) {
        --hold.movesLeft;
        Step step = move(board);
        step.shift = hold.shift;
        return step;
    }
    Step step;
    step.action = Action::Release;
    step.button = hold.button;
    step.shift = hold.shift;
    switch (m_random.below(8)) {
    case 0: // just past or just inside a flag's frame, where a short drag ends
        step.at = onFlag(board, true);
        break;
    case 1: // back where it was pressed
        // If the press was aimed at a flag, this is an offset in its frame, so it follows the flag
        // to wherever it stands now.
        step.at = hold.pressedAt;
        break;
    case 2:
    case 3:
    case 4: // anywhere on the board
        step.at = {std::nullopt, inside(kClientArea)};
        break;
    default:
        step.at = pointNear(board, true);
    }
    boxWait(step);
    m_holds.erase(m_holds.begin() + long(which));
    return step;
}

// A button goes down, mostly on a flag; while another is down, it is a second press.
Step Generator::press(const Expected &board)
{
    Step step;
    step.action = Action::Press;
    mouseButton(step);
    // A button that is down can't go down again, so a move takes the place of the press. This also
    // keeps m_holds to one entry for a button.
    if (board.held() & step.button)
        return move(board);
    step.at = m_random.percent(60) ? onFlag(board, false) : pointNear(board, false);
    // With 0 moves left, the first turn of this drag is already its release.
    m_holds.push_back({step.button, step.shift, step.at, m_random.between(0, 3)});
    return step;
}

Step Generator::move(const Expected &board)
{
    Step step;
    step.action = Action::Move;
    step.at = pointNear(board, board.held() != Qt::NoButton);
    return step;
}

// The button drawn may be down from a drag. Session then skips the first press, and the release
// ends that drag, whose hold next() drops.
Step Generator::click(const Expected &board, Action action)
{
    Step step;
    step.action = action;
    step.at = pointNear(board, false);
    mouseButton(step);
    boxWait(step);
    return step;
}

Step Generator::clickOn(const Expected &board, std::size_t index)
{
    Step step;
    step.action = Action::Click;
    step.at = {std::nullopt, inside(board.box(index))};
    return step;
}

Step Generator::key()
{
    // Repeated rows are weights: plain Tab comes 3 times in 10 and Space twice.
    static const struct {
        Qt::Key key;
        Qt::KeyboardModifiers shift;
    } kKeys[] = {{Qt::Key_Tab, Qt::NoModifier},       {Qt::Key_Tab, Qt::NoModifier},
                 {Qt::Key_Tab, Qt::NoModifier},       {Qt::Key_Tab, Qt::ShiftModifier},
                 {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Space, Qt::NoModifier},
                 {Qt::Key_Space, Qt::NoModifier},     {Qt::Key_Return, Qt::NoModifier},
                 {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Escape, Qt::NoModifier}};
    const auto &k = m_random.pick(kKeys);
    Step step;
    step.action = Action::Key;
    step.key = k.key;
    step.shift = k.shift;
    boxWait(step);
    return step;
}

Step Generator::clockJump(std::initializer_list<int> jumps)
{
    Step step;
    step.action = Action::Clock;
    // Indexed by hand, as Random::pick() takes only arrays; the list must not be empty.
    step.seconds = *(jumps.begin() + m_random.below(int(jumps.size())));
    return step;
}

Step Generator::tick()
{
    Step step;
    step.action = Action::Tick;
    return step;
}

void Generator::mouseButton(Step &step)
{
    // Weighted by repetition too: the left button comes 5 times in 9, and half of the draws have
    // no modifier.
    static const Qt::MouseButton kMouseButtons[] = {Qt::LeftButton,  Qt::LeftButton,  Qt::LeftButton,
                                                    Qt::LeftButton,  Qt::LeftButton,  Qt::RightButton,
                                                    Qt::RightButton, Qt::MiddleButton, Qt::BackButton};
    static const Qt::KeyboardModifiers kShifts[] = {
        Qt::NoModifier,    Qt::NoModifier,      Qt::NoModifier,  Qt::NoModifier,
        Qt::NoModifier,    Qt::ShiftModifier,   Qt::ControlModifier, Qt::AltModifier,
        Qt::ShiftModifier | Qt::ControlModifier, Qt::ControlModifier | Qt::AltModifier};
    step.button = m_random.pick(kMouseButtons);
    step.shift = m_random.pick(kShifts);
}

// Some boxes wait while the clock goes on, as a team reads the message.
void Generator::boxWait(Step &step)
{
    // Each number moves the clock by that many seconds, followed by a tick if the timer is on.
    if (m_random.percent(20))
        for (int i = m_random.between(1, 3); i > 0; --i)
            step.whileBoxOpen.push_back(m_random.pick({0, 1, 1, 2, 59}));
}

// Inside a flag's frame, or on, just inside or just outside one of its edges.
Aim Generator::onFlag(const Expected &board, bool edge)
{
    const std::size_t flag = board.flags()[std::size_t(m_random.below(3))].index;
    const QRect frame = board.box(flag);
    // Kept relative to the frame, for Session to add to the flag's place when it plays the step:
    // pixel 130, 70 on a frame at 100, 50 becomes 30, 20.
    return {flag, (edge ? nearEdge(frame) : inside(frame)) - frame.topLeft()};
}

Aim Generator::pointNear(const Expected &board, bool releasing)
{
    switch (m_random.below(12)) {
    case 0:
    case 1:
        return onFlag(board, false);
    case 2:
        return onFlag(board, true);
    default:
        return {std::nullopt, pixelNear(board, releasing)};
    }
}

QPoint Generator::pixelNear(const Expected &board, bool releasing)
{
    static const char *const kLabels[] = {"Lbl1", "Label1", "Label2", "Label39"};
    switch (m_random.below(12)) {
    case 0:
    case 1:
    case 2:
        return inside(board.box(board.buttonIndex(m_random.below(kButtons))));
    case 3:
        return nearEdge(board.box(board.buttonIndex(m_random.below(kButtons))));
    case 4:
    case 5:
        return inside(board.box(layoutIndexOf(m_random.pick(kLabels))));
    case 6: {
        // The client area's corners and edges, and a step past them.
        const int x = m_random.pick({-3, -1, 0, 1, 1059, 1060, 1061, 1063});
        const int y = m_random.pick({-3, -1, 0, 1, 773, 774, 775, 777});
        // One coordinate comes from its list and the other from the whole length of the side, so
        // the edges are met all along and the corners now and then.
        return m_random.percent(50) ? QPoint(x, m_random.between(0, 774)) : QPoint(m_random.between(0, 1060), y);
    }
    case 7:
        if (releasing) // well outside the window, where only a grab sees the pointer
            return QPoint(m_random.between(-200, 1260), m_random.pick({-150, -20, 800, 900}));
        [[fallthrough]];
    default:
        return QPoint(m_random.between(-10, 1070), m_random.between(-10, 785));
    }
}

QPoint Generator::inside(const QRect &r)
{
    // A box that sticks out of the client area is aimed at only where it shows; one wholly outside
    // is used as it is. QRect's right and bottom are its last pixels, so between() may return
    // them. The box must not be empty, or below() would get 0.
    const QRect visible = r & kClientArea;
    const QRect area = visible.isEmpty() ? r : visible;
    return QPoint(m_random.between(area.left(), area.right()), m_random.between(area.top(), area.bottom()));
}

// A pixel on, just inside or just outside one of the box's edges.
QPoint Generator::nearEdge(const QRect &r)
{
    // Negative is outside, 0 on the edge and 1 inside, hence the minus at the right and bottom: a
    // left edge at 100 gives 98 to 101, a right edge at 199 gives 201 down to 198.
    const int d = m_random.between(-2, 1);
    switch (m_random.below(4)) {
    case 0: return QPoint(r.left() + d, m_random.between(r.top(), r.bottom()));
    case 1: return QPoint(r.right() - d, m_random.between(r.top(), r.bottom()));
    case 2: return QPoint(m_random.between(r.left(), r.right()), r.top() + d);
    default: return QPoint(m_random.between(r.left(), r.right()), r.bottom() - d);
    }
}

} // namespace storm
