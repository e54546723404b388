/*
 * Plays random input on the real form and on a small model of it side by side, and compares the
 * two after each press, move, release, key, clock jump and tick. Generator makes up a Step from
 * the model's present state, Session sends it to the board and to Expected, and the first
 * difference comes back as a Broken. Shrinker then replays ever smaller parts of the recorded
 * steps on fresh boards, and replayText prints the result. All of it depends on replays being
 * repeatable, so the clock, the timer ticks and Qt's event times are supplied by the test and no
 * event loop runs during a session.
 */
#include "support/LayoutRows.h"
#include "support/StartedForm.h"

#include "board/LayoutTable.h"
#include "board/Messages.h"
#include "toolkit/Application.h"
#include "toolkit/Line.h"
#include "toolkit/Twips.h"

#include <QElapsedTimer>
#include <QTest>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

// A long random session on the real board, checked after every event against a model
// that knows only the layout table and the rules of the game. A failure is shrunk to the
// shortest replay that still shows it.
//
// SKALOROST_STORM_SEED picks the session (decimal or 0x hex), SKALOROST_STORM_EVENTS its
// length, so that a slower build can play a shorter one.

namespace {

using toolkit::ControlRow;
using toolkit::Kind;
using toolkit::toPixels;

constexpr std::uint64_t kDefaultSeed = 0x5ca1ab1e;
constexpr long kDefaultEvents = 100000;
// The clock of the board and that of the model both wrap at this value. It is a multiple of 60, so
// passing midnight does not disturb the seconds within the minute that the count uses.
constexpr int kSecondsPerDay = 24 * 60 * 60;
// Paint the window every so many events, in the middle of a drag if one runs; painting
// after every event would cost far more than the events themselves.
constexpr int kEventsBetweenPaints = 500;
// Shrinking stops once it has replayed this many events in all, a fresh board counted as
// a hundred; a replay longer than the longest printed is cut to its last events.
constexpr long kShrinkBudget = 400000;
constexpr long kFreshBoardCost = 100;
constexpr std::size_t kLongestPrinted = 300;

// Valid pixels run from 0 to 1060 across and from 0 to 774 down; the generator's edge values are
// written out to match and must change with this size.
const QRect kClientArea(0, 0, 1061, 775);
// A flag of 1005 × 1500 twips at 15 twips to the pixel: 1005 / 15 = 67 and 1500 / 15 = 100.
const QSize kFlagPixels(67, 100);

// splitmix64: small, fast, and the same sequence on every platform.
class Random
{
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    // The state only moves on by a constant; the shifts and multiplications mix a copy of it into
    // the result. Unsigned overflow wraps by definition, and the sequence relies on that.
    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // Gives 0 to n - 1, so n must be at least 1.
    int below(int n) { return int(next() % std::uint64_t(n)); }
    // Both ends are included: between(1, 3) is 1 + below(3), thus 1, 2 or 3.
    int between(int low, int high) { return low + below(high - low + 1); }
    bool percent(int p) { return below(100) < p; }
    // Repeating an entry makes it more likely, which is how the tables below set their weights.
    // The result refers into the array, and a braced list passed here lives only until the end of
    // the full expression, so callers copy the value at once.
    template<typename T, std::size_t N>
    const T &pick(const T (&items)[N]) { return items[below(int(N))]; }

private:
    std::uint64_t m_state;
};

// --- The events -------------------------------------------------------------------------

enum class Action { Click, DoubleClick, Drag, Hover, Key, Clock, Tick };

// A pixel of the client area, or one of a flag's frame wherever the flag stands, so that
// a shrunk replay still hits the flag when it leaves out the drops that moved it.
struct Aim {
    std::optional<std::size_t> flag; // its index in the layout table
    // Counted from the top left of the flag's frame if flag is set, otherwise from that of the
    // client area. It may be negative or lie past the far edge.
    QPoint pixel;
};

struct Step {
    Action action = Action::Tick;
    Aim at;                      // press, click or hover
    // Must hold at least one point for a drag, since playing and printing both take the last one
    // as the place of release.
    std::vector<Aim> path;       // a drag's moves; the button goes up at the last one
    Qt::MouseButton button = Qt::LeftButton;
    // Holds all the keyboard modifiers of the event, not just Shift.
    Qt::KeyboardModifiers shift = Qt::NoModifier;
    Qt::Key key = Qt::Key_unknown;
    int seconds = 0;             // how far the clock jumps
    // Inside the wait of a box that the event opens: the clock jumps by each of these
    // and the timer ticks after each, as the event loop of a real modal box lets it.
    std::vector<int> whileBoxOpen;
};

std::string pointText(QPoint p)
{
    return "(" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")";
}

std::string aimText(const Aim &aim)
{
    // A point tied to a flag prints as the flag's name and the offset, such as "Img1 + (10, 20)",
    // because its absolute pixel depends on where the flag stands at that moment.
    return aim.flag ? std::string(board::kLayout[*aim.flag].name) + " + " + pointText(aim.pixel)
                    : pointText(aim.pixel);
}

std::string buttonText(Qt::MouseButton button, Qt::KeyboardModifiers shift)
{
    std::string text;
    switch (button) {
    case Qt::LeftButton: text = "left"; break;
    case Qt::RightButton: text = "right"; break;
    case Qt::MiddleButton: text = "middle"; break;
    default: text = "back"; break;
    }
    if (shift & Qt::ShiftModifier) text += "+Shift";
    if (shift & Qt::ControlModifier) text += "+Ctrl";
    if (shift & Qt::AltModifier) text += "+Alt";
    return text;
}

std::string keyText(Qt::Key key, Qt::KeyboardModifiers shift)
{
    std::string text = shift & Qt::ShiftModifier ? "Shift+" : "";
    switch (key) {
    case Qt::Key_Tab: return text + "Tab";
    case Qt::Key_Backtab: return text + "Backtab";
    case Qt::Key_Space: return text + "Space";
    case Qt::Key_Return: return text + "Return";
    case Qt::Key_Enter: return text + "Enter";
    case Qt::Key_Escape: return text + "Escape";
    default: return text + "key " + std::to_string(int(key));
    }
}

std::string stepText(const Step &step)
{
    std::string text;
    switch (step.action) {
    case Action::Click:
        text = buttonText(step.button, step.shift) + " click at " + aimText(step.at);
        break;
    case Action::DoubleClick:
        text = buttonText(step.button, step.shift) + " double click at " + aimText(step.at);
        break;
    case Action::Drag:
        text = buttonText(step.button, step.shift) + " drag from " + aimText(step.at);
        // Prints all points but the last, which follows after "to". With points a, b and c the
        // text ends in "via a b to c". Writing i + 1 < size avoids subtracting from an unsigned
        // size.
        for (std::size_t i = 0; i + 1 < step.path.size(); ++i)
            text += (i ? " " : " via ") + aimText(step.path[i]);
        text += " to " + aimText(step.path.back());
        break;
    case Action::Hover:
        text = "pointer moves to " + aimText(step.at);
        break;
    case Action::Key:
        text = "key " + keyText(step.key, step.shift);
        break;
    case Action::Clock:
        text = "clock +" + std::to_string(step.seconds) + " s";
        break;
    case Action::Tick:
        text = "Timer1 ticks (if enabled)";
        break;
    }
    // The step cannot know whether it will open a box, hence the conditional wording.
    if (!step.whileBoxOpen.empty()) {
        text += "; should it open a box, while it is open:";
        for (int s : step.whileBoxOpen)
            text += " clock +" + std::to_string(s) + " s and a tick,";
        // Drops the comma that the last jump left behind.
        text.pop_back();
    }
    return text;
}

std::string clockText(int seconds)
{
    char text[16];
    // Expects seconds since midnight: 86101 gives 23 hours, 55 minutes and 1 second, printed as
    // 23:55:01.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

// --- The model --------------------------------------------------------------------------

// The buttons in their tab order, and the box each one opens ("Время" opens none).
const struct {
    const char *name;
    // Null marks the button that starts the count instead of opening a box; Expected::click
    // branches on it.
    const board::Message *message;
} kTabOrder[] = {
    {"Command2", &board::kBaseMessages[0]}, {"Command3", &board::kBaseMessages[1]},
    {"Command4", &board::kBaseMessages[2]}, {"Command5", &board::kBaseMessages[3]},
    {"Command6", &board::kBaseMessages[4]}, {"Command7", &board::kBaseMessages[5]},
    {"Command8", &board::kBaseMessages[6]}, {"Command19", &board::kSummitMessage},
    {"Command21", &board::kRulesMessage},   {"Cmd1", nullptr},
};
// The generator takes button kButtons - 1 for the one that starts the count, so "Cmd1" must stay
// last in the table.
constexpr int kButtons = int(std::size(kTabOrder));

// Where Form_Load puts the flags.
const struct {
    const char *name;
    // In twips, like the place that the model keeps for each flag.
    QPointF start;
} kFlagStarts[] = {{"Img2", {4020, 10200}}, {"Img1", {4140, 9720}}, {"Img3", {4020, 9000}}};

QRect pixelsOf(const toolkit::Box &box)
{
    // Each of the four values is converted by itself; the size does not come from the difference
    // of two rounded edges.
    return QRect(toPixels(box.left), toPixels(box.top), toPixels(box.width), toPixels(box.height));
}

std::size_t layoutIndexOf(const char *name)
{
    for (std::size_t i = 0; i < board::kLayoutSize; ++i)
        if (std::string(board::kLayout[i].name) == name)
            return i;
    // qFatal ends the process, so callers may use the returned index without a check. A misspelt
    // name in one of the tables shows up as soon as a model is built.
    qFatal("no control named %s in the layout table", name);
}

// What the board must show after each event, worked out from the layout table and the
// rules of the game alone.
class Expected
{
public:
    struct Flag {
        std::size_t index; // in the layout table
        QPointF place;     // left and top in twips
    };
    struct Figures {
        // Only gathered for the report printed after the session; no check depends on these
        // counts.
        long dropsThatMoved = 0, dropsRefused = 0, clicks = 0, boxes = 0, starts = 0, stops = 0;
    };

    // Works out the fixed pixel boxes once, as only flags ever move. A row for which boxOf gives
    // nothing keeps an empty rectangle, which contains no pixel. The flags start where the form's
    // loading code puts them, not at their place in the table.
    explicit Expected(int clock) : m_clock(clock)
    {
        for (std::size_t i = 0; i < board::kLayoutSize; ++i)
            if (const toolkit::Box *box = boxOf(board::kLayout[i]))
                m_boxes[i] = pixelsOf(*box);
        for (std::size_t f = 0; f < m_flags.size(); ++f)
            m_flags[f] = {layoutIndexOf(kFlagStarts[f].name), kFlagStarts[f].start};
        for (int b = 0; b < kButtons; ++b)
            m_buttonIndex[b] = layoutIndexOf(kTabOrder[b].name);
    }

    // The pixels that a control covers; a flag's follow its place.
    QRect box(std::size_t index) const
    {
        // Flags are looked up first, because m_boxes still holds the box that the layout table
        // gives them.
        for (const Flag &flag : m_flags)
            if (flag.index == index)
                return QRect(QPoint(toPixels(float(flag.place.x())), toPixels(float(flag.place.y()))), kFlagPixels);
        return m_boxes[index];
    }

    // The frontmost control under a pixel that takes the mouse; none where the pixel
    // reaches the window itself.
    std::optional<std::size_t> takerAt(QPoint pixel) const
    {
        if (!kClientArea.contains(pixel))
            return std::nullopt;
        // The first match wins, so the table has to run from front to back. The stacking check
        // holds the form's controls to the same order.
        for (std::size_t i = 0; i < board::kLayoutSize; ++i)
            if (takesMouse(board::kLayout[i]) && box(i).contains(pixel))
                return i;
        return std::nullopt;
    }

    std::string nameAt(QPoint pixel) const
    {
        const auto taker = takerAt(pixel);
        // Also answers "Form1" for a pixel outside the client area; release() therefore tests for
        // the outside before it asks for a name.
        return taker ? board::kLayout[*taker].name : "Form1";
    }

    // Follows a press of any mouse button. A press on a label or on the window itself changes
    // nothing in the model, and note, which may be null, only collects text.
    void press(QPoint pixel, Qt::MouseButton button, std::string *note)
    {
        const auto taker = takerAt(pixel);
        if (note)
            *note += "press on " + nameAt(pixel);
        if (!taker)
            return;
        // Any mouse button moves the focus to the pressed button, but only the left one prepares a
        // click. A right press and release thus changes the focus and nothing else.
        if (const int b = buttonOf(*taker); b >= 0) {
            m_focus = b;
            if (button == Qt::LeftButton)
                m_pressedButton = b;
        }
        for (std::size_t f = 0; f < m_flags.size(); ++f)
            if (m_flags[f].index == *taker) {
                // Any mouse button starts a drag. The offset of the pointer within the flag is
                // kept so that the outline does not jump when the pointer moves.
                m_dragged = int(f);
                m_grabbedAt = pixel - box(*taker).topLeft();
                m_outline = box(*taker);
            }
    }

    void move(QPoint pixel)
    {
        // With the flag grabbed at (10, 20) and the pointer now at (300, 200), the outline's top
        // left is (290, 180). The flag itself keeps its place until the drop.
        if (m_dragged >= 0)
            m_outline = QRect(pixel - m_grabbedAt, kFlagPixels);
    }

    // Returns the button clicked, if any.
    int release(QPoint pixel, std::string *note)
    {
        // Ends a drag first, then decides about a click. The two never meet in one release, since
        // a press lands either on a flag or on a button.
        if (m_dragged >= 0) {
            Flag &flag = m_flags[std::size_t(m_dragged)];
            if (note)
                *note += ", release over " + (kClientArea.contains(pixel) ? nameAt(pixel) : std::string("the outside"));
            // A drop counts only on bare window. The dragged flag still stands at its old place
            // here, so letting go over its own frame finds a taker and is refused.
            if (kClientArea.contains(pixel) && !takerAt(pixel)) {
                // The flag is placed around the pointer, at half its width and a quarter of its
                // height; where it was grabbed plays no part. A drop at pixel (400, 300) gives
                // 6000 - 502.5 = 5497.5 and 4500 - 375 = 4125 twips. The arithmetic is in float
                // because the board's values are compared exactly.
                flag.place = QPointF(float(pixel.x() * 15) - 1005.0f / 2, float(pixel.y() * 15) - 1500.0f / 4);
                ++m_figures.dropsThatMoved;
                if (note)
                    *note += ": " + std::string(board::kLayout[flag.index].name) + " moves to "
                             + QString::number(flag.place.x()).toStdString() + ", "
                             + QString::number(flag.place.y()).toStdString();
            } else {
                ++m_figures.dropsRefused;
            }
            m_dragged = -1;
            m_outline = QRect();
        }
        // Asks only whether the pointer is within the button's own box, not what stands in front
        // there: the button that took the press keeps the pointer until the release.
        const int clicked = m_pressedButton >= 0 && box(m_buttonIndex[m_pressedButton]).contains(pixel)
                                ? m_pressedButton
                                : -1;
        // Cleared even when the pointer left the button, so that a later release cannot click it.
        m_pressedButton = -1;
        return clicked;
    }

    void key(Qt::Key key, Qt::KeyboardModifiers shift, const std::vector<int> &whileBoxOpen)
    {
        // Moving back adds kButtons - 1 instead of subtracting 1, which keeps the value from going
        // negative: from button 0 it gives 9 of 10. Backtab goes back with or without Shift.
        if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && (shift & Qt::ShiftModifier)))
            m_focus = (m_focus + kButtons - 1) % kButtons;
        else if (key == Qt::Key_Tab)
            m_focus = (m_focus + 1) % kButtons;
        else if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
            click(m_focus, whileBoxOpen);
    }

    // Shared by mouse and keyboard. The message is noted first; then the jumps and ticks that pass
    // while its box is open are played in the same order as Session::boxWait plays them on the
    // board.
    void click(int button, const std::vector<int> &whileBoxOpen)
    {
        ++m_figures.clicks;
        if (const board::Message *message = kTabOrder[button].message) {
            m_messages.push_back(message);
            ++m_figures.boxes;
            for (int seconds : whileBoxOpen) {
                advance(seconds);
                tick();
            }
            return;
        }
        // "Время": a new start, and its first tick at once.
        m_counting = true;
        // The caption is not cleared. If it shows "59" at this moment, the tick below turns it
        // into "60" and the new count ends at once, counted as both a start and a stop.
        m_start = m_clock;
        ++m_figures.starts;
        tick();
    }

    // Takes jumps of zero or more seconds; 86399 plus 1 becomes 0.
    void advance(int seconds) { m_clock = (m_clock + seconds) % kSecondsPerDay; }

    void tick()
    {
        if (!m_counting)
            return;
        // What ends the count is the caption last shown, not the time passed. The tick after "59"
        // shows "60" whatever the clock says, and a jump that skips 59 lets the count go on around
        // the minute.
        if (m_caption == u"59") {
            m_caption = u"60";
            m_counting = false;
            ++m_figures.stops;
            return;
        }
        // Only the seconds within the minute are compared. Started at second 50, the clock at
        // second 5 gives 5 - 50 + 60 = 15, and at second 49 gives 59. After 70 seconds the count
        // shows 10.
        const int t = m_clock % 60, s = m_start % 60;
        const std::string digits = std::to_string(t < s ? t - s + 60 : t - s);
        // The digits are plain ASCII, so widening each one yields the UTF-16 text that the caption
        // holds.
        m_caption.assign(digits.begin(), digits.end());
    }

    const toolkit::Text &caption() const { return m_caption; }
    int focus() const { return m_focus; }
    const std::array<Flag, 3> &flags() const { return m_flags; }
    // Grows over the whole session and is never cut, so that a caller can compare just the part
    // added since its last look.
    const std::vector<const board::Message *> &messages() const { return m_messages; }
    int dragged() const { return m_dragged; }
    QRect outline() const { return m_outline; }
    std::size_t buttonIndex(int b) const { return m_buttonIndex[b]; }
    const Figures &figures() const { return m_figures; }

private:
    int buttonOf(std::size_t index) const
    {
        for (int b = 0; b < kButtons; ++b)
            if (m_buttonIndex[b] == index)
                return b;
        // Says that the control is not a button, which is the usual case for labels and flags.
        return -1;
    }

    std::vector<QRect> m_boxes = std::vector<QRect>(board::kLayoutSize);
    // In the order of kFlagStarts; dragged() is an index into this array, not into the layout
    // table.
    std::array<Flag, 3> m_flags;
    std::array<std::size_t, kButtons> m_buttonIndex;
    int m_clock;
    // Has no meaning before the first start, since tick() returns early while m_counting is false.
    int m_start = 0;
    // Empty until the first start. "60" stays in place after a count has stopped, until the next
    // one begins.
    toolkit::Text m_caption;
    bool m_counting = false;
    // An index into kTabOrder, as is m_pressedButton; the session begins with the first button
    // focused.
    int m_focus = 0;
    int m_pressedButton = -1;
    int m_dragged = -1;
    QPoint m_grabbedAt;
    // Null while nothing is dragged, which must match the outline that the form's drag reports.
    QRect m_outline;
    std::vector<const board::Message *> m_messages;
    Figures m_figures;
};

// --- Playing the events on the real board -----------------------------------------------

struct Broken {
    std::string invariant; // which one, so that a shrunk replay must break the same
    std::string detail;
};

// One board and its model; plays events on both and compares them after each.
class Session
{
public:
    // The board comes first because the form, and then its window, are taken from it. The callback
    // runs when a box opens and uses members set up after m_board, so no box may open while the
    // board is being built. windowHandle() gives null until the native window exists.
    explicit Session(int clock)
        : m_board([this] { boxWait(); }), m_form(*m_board.form), m_window(m_form.widget()->windowHandle()),
          m_expected(clock)
    {
        m_board.seconds = clock;
        // Controls without a widget get an empty entry, so that index i means the same control
        // here, in controls() and in the layout table.
        for (toolkit::Control *c : m_form.controls())
            m_geometry.push_back(c->widget() ? c->widget()->geometry() : QRect());
        // Qt keeps the stacking of sibling widgets in the order of this list: raising or lowering
        // a child reorders it. Comparing it later finds changes that geometry would not show.
        m_children = m_form.widget()->children();
        m_windowGeometry = m_form.widget()->geometry();
        m_windowPlace = QPointF(m_form.Left(), m_form.Top());
    }

    // Plays one event; the first invariant that it breaks, if any. note, if given,
    // gathers what the model saw under the pointer.
    std::optional<Broken> play(const Step &step, std::string *note = nullptr)
    {
        // Forgets the result of the previous step. From here the first difference is kept and the
        // rest of the step is skipped, since a board that has left its model would only yield
        // follow-up errors.
        m_broken.reset();
        // Points into the caller's step, which must outlive this call; the pointer is taken back
        // at the end.
        m_whileBoxOpen = &step.whileBoxOpen;
        switch (step.action) {
        case Action::Click:
            pressAt(step.at, step.button, step.shift, note);
            releaseAt(step.at, step.button, step.shift, step.whileBoxOpen, note);
            break;
        case Action::DoubleClick:
            pressAt(step.at, step.button, step.shift, note);
            releaseAt(step.at, step.button, step.shift, step.whileBoxOpen, note);
            // Close in time and place: Qt makes the second press a double click.
            m_time -= 1000 - 50;
            if (note)
                *note += "; ";
            // From a first press at 100000 the release comes at 100001 and leaves the time at
            // 101002. Taking off 950 puts this press at 100052, 52 ms after the first. Its release
            // gets no waits, because the first box of the step has used them up.
            pressAt(step.at, step.button, step.shift, note);
            releaseAt(step.at, step.button, step.shift, {}, note);
            break;
        case Action::Drag:
            pressAt(step.at, step.button, step.shift, note);
            for (const Aim &aim : step.path) {
                if (m_broken)
                    break;
                // Worked out anew for each point, though a flag's frame stays where it is until
                // the release.
                const QPoint p = pixelOf(aim);
                send(QEvent::MouseMove, p, step.button, Qt::NoButton, step.shift);
                m_expected.move(p);
                verify("a move of the drag");
            }
            // Painting here, before the button goes up, lets the paint code run while the outline
            // is showing. Nothing painted is compared; it only has to run.
            if (paintsNow())
                m_form.widget()->repaint();
            releaseAt(step.path.back(), step.button, step.shift, step.whileBoxOpen, note);
            break;
        case Action::Hover:
            // The model is told nothing: without a drag, a moving pointer must leave all that is
            // checked as it was.
            send(QEvent::MouseMove, pixelOf(step.at), Qt::NoButton, Qt::NoButton, step.shift);
            verify("a move of the pointer");
            break;
        case Action::Key:
            key(step, note);
            break;
        case Action::Clock:
            m_board.seconds = (m_board.seconds + step.seconds) % kSecondsPerDay;
            // Neither side redraws the count on a jump. Only the next tick may change the caption,
            // and the check that follows would notice an earlier change.
            m_expected.advance(step.seconds);
            verify("a jump of the clock");
            break;
        case Action::Tick:
            // As the event loop: only an enabled timer ticks.
            if (m_form.Timer1.Enabled())
                m_form.Timer1.tick();
            // Called whether or not the real timer was enabled; the model ignores the tick by
            // itself when it is not counting.
            m_expected.tick();
            verify("a tick");
            break;
        }
        m_whileBoxOpen = nullptr;
        if (paintsNow() && step.action != Action::Drag)
            m_form.widget()->repaint();
        // Counted last, so paintsNow() gives one answer for the whole step.
        ++m_played;
        return m_broken;
    }

    const Expected &expected() const { return m_expected; }
    long inputEvents() const { return m_inputEvents; }

private:
    // The mouse as the window system reports it: through the window, so that Qt's own
    // routing and implicit grab pick the widget. No event loop runs meanwhile, so the
    // real Timer1 never ticks behind the model's back.
    void send(QEvent::Type type, QPoint pixel, Qt::MouseButtons held, Qt::MouseButton button,
              Qt::KeyboardModifiers shift)
    {
        // Hands the event to Qt with a time chosen by the test, so whether two presses make a
        // double click never depends on how fast the machine is.
        qt_handleMouseEvent(m_window, pixel, m_window->mapToGlobal(QPointF(pixel)), held, button, type, shift,
                            int(m_time));
        ++m_time;
        ++m_inputEvents;
    }

    // True for the step that starts with 499 steps played, then with 999, and so on.
    bool paintsNow() const { return m_played % kEventsBetweenPaints == kEventsBetweenPaints - 1; }

    QPoint pixelOf(const Aim &aim) const
    {
        // The flag's frame comes from the model. The last check found the board equal to it, so
        // the point hits the same spot on the real flag.
        return aim.flag ? m_expected.box(*aim.flag).topLeft() + aim.pixel : aim.pixel;
    }

    void pressAt(const Aim &aim, Qt::MouseButton button, Qt::KeyboardModifiers shift, std::string *note)
    {
        if (m_broken)
            return;
        const QPoint pixel = pixelOf(aim);
        if (note && aim.flag)
            *note += "at " + pointText(pixel) + ", ";
        // The real board goes first, then the model, then the comparison; the other event methods
        // keep this order too.
        send(QEvent::MouseButtonPress, pixel, button, button, shift);
        m_expected.press(pixel, button, note);
        verify("a press");
    }

    void releaseAt(const Aim &aim, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                   const std::vector<int> &whileBoxOpen, std::string *note)
    {
        if (m_broken)
            return;
        // Has to be settled before the model handles the release, which may move the very flag
        // that the point is tied to.
        const QPoint pixel = pixelOf(aim);
        if (note && aim.flag)
            *note += ", at " + pointText(pixel);
        // A click may open a box inside this call. boxWait() then runs before it returns, and the
        // model catches up below with the same jumps and ticks.
        send(QEvent::MouseButtonRelease, pixel, Qt::NoButton, button, shift);
        // Far apart in time from the next press, so that it is never a double click.
        m_time += 1000;
        if (const int clicked = m_expected.release(pixel, note); clicked >= 0) {
            m_expected.click(clicked, whileBoxOpen);
            if (note)
                *note += std::string(", clicks ") + kTabOrder[clicked].name;
        }
        verify("a release");
    }

    void key(const Step &step, std::string *note)
    {
        static const struct {
            Qt::Key key;
            const char *text;
        } kTexts[] = {{Qt::Key_Tab, "\t"}, {Qt::Key_Backtab, ""}, {Qt::Key_Space, " "},
                      {Qt::Key_Return, "\r"}, {Qt::Key_Enter, "\r"}, {Qt::Key_Escape, "\x1b"}};
        // Stays empty for a key that the table lacks, so a new key for the generator needs its
        // text added here.
        QString text;
        for (const auto &k : kTexts)
            if (k.key == step.key)
                text = QString::fromLatin1(k.text);
        // Names the button that gets the key, so it has to be read before the model moves the
        // focus.
        if (note)
            *note += std::string("to ") + kTabOrder[m_expected.focus()].name;
        // Straight to the window as the keyboard does; QTest's helpers would run the
        // event loop after each key.
        qt_handleKeyEvent(m_window, QEvent::KeyPress, step.key, step.shift, text);
        // Both halves are sent before the model hears of the key, so it makes no difference on
        // which of them the board acts.
        qt_handleKeyEvent(m_window, QEvent::KeyRelease, step.key, step.shift, text);
        m_inputEvents += 2;
        m_expected.key(step.key, step.shift, step.whileBoxOpen);
        verify("a key");
    }

    // Inside the wait of a box: the clock goes on and the timer ticks, and no other box
    // can open over this one.
    void boxWait()
    {
        // Reached when a tick during the wait opens a second box. The failure is stored at once,
        // and the checks that follow leave it in place.
        if (m_boxOpen) {
            fail("one box at a time", "a box opened while another was open");
            return;
        }
        m_boxOpen = true;
        if (m_whileBoxOpen) {
            for (int seconds : *m_whileBoxOpen) {
                m_board.seconds = (m_board.seconds + seconds) % kSecondsPerDay;
                if (m_form.Timer1.Enabled())
                    m_form.Timer1.tick();
            }
            // Only the first box that an event opens waits.
            m_whileBoxOpen = &kNoWait;
        }
        m_boxOpen = false;
    }

    void fail(const char *invariant, const std::string &detail)
    {
        // Keeps the first failure, which lies closest to the cause; play() clears it before the
        // next step.
        if (!m_broken)
            m_broken = Broken{invariant, detail};
    }

    void verify(const char *after)
    {
        if (m_broken)
            return;
        const std::string when = std::string(" after ") + after;
        if (std::optional<Broken> broken = firstBroken()) {
            // Only the detail gets the event's name. The invariant stays the same text whatever
            // event broke it, as the shrinker compares it to recognise the failure.
            broken->detail += when;
            m_broken = broken;
        }
    }

    // Runs from the general to the particular: once number, names and kinds agree, the later
    // checks can use layout indexes on controls() and cast by kind.
    std::optional<Broken> firstBroken()
    {
        const std::vector<toolkit::Control *> &controls = m_form.controls();
        if (controls.size() != board::kLayoutSize)
            return Broken{"48 controls", std::to_string(controls.size()) + " controls"};
        for (std::size_t i = 0; i < board::kLayoutSize; ++i) {
            const ControlRow &row = board::kLayout[i];
            toolkit::Control &c = *controls[i];
            // Besides finding a changed order, this makes the cast to toolkit::Line below sound,
            // as the control's kind then matches its row.
            if (c.name() != row.name || c.kind() != row.kind())
                return Broken{"stacking", "position " + std::to_string(i + 1) + " holds " + c.name()};
            if (c.widget() && c.widget()->geometry() != m_geometry[i] && !isFlag(i))
                return Broken{"nothing but the flags moves", c.name() + " stands elsewhere"};
            const toolkit::Box *box = boxOf(row);
            // Lines are compared by their end points instead of by a box. Exact comparison of the
            // numbers is right here, because nothing should have touched them since loading.
            if (const auto *ends = std::get_if<toolkit::LineRow>(&row.properties)) {
                const auto &line = static_cast<const toolkit::Line &>(c);
                if (line.start() != QPointF(ends->from.x, ends->from.y) || line.end() != QPointF(ends->to.x, ends->to.y))
                    return Broken{"nothing but the flags moves", c.name() + " has other end points"};
            } else if (box && !isFlag(i) && (c.Left() != box->left || c.Top() != box->top
                                             || c.Width() != box->width || c.Height() != box->height)) {
                return Broken{"nothing but the flags moves", c.name() + " has another box"};
            }
        }
        if (m_form.widget()->children() != m_children)
            return Broken{"stacking", "the window's children changed or changed order"};
        if (m_form.widget()->geometry() != m_windowGeometry || m_form.Left() != float(m_windowPlace.x())
            || m_form.Top() != float(m_windowPlace.y()))
            return Broken{"nothing but the flags moves", "the window moved"};

        for (const Expected::Flag &flag : m_expected.flags()) {
            const toolkit::Control &c = *controls[flag.index];
            // A drop may change a flag's place but not its size, which is held to the twips that
            // kFlagPixels was worked out from.
            if (c.Width() != 1005 || c.Height() != 1500)
                return Broken{"flag size", c.name() + " is " + QString::number(c.Width()).toStdString() + " × "
                                               + QString::number(c.Height()).toStdString()};
            // Checks the twips and the widget's pixels separately: a correct place could still be
            // drawn at a wrongly rounded spot.
            if (c.Left() != float(flag.place.x()) || c.Top() != float(flag.place.y())
                || m_form.controls()[flag.index]->widget()->geometry() != m_expected.box(flag.index))
                return Broken{"flag place", c.name() + " stands at " + QString::number(c.Left()).toStdString()
                                                + ", " + QString::number(c.Top()).toStdString() + " instead of "
                                                + QString::number(flag.place.x()).toStdString() + ", "
                                                + QString::number(flag.place.y()).toStdString()};
        }

        const int dragged = m_expected.dragged();
        const toolkit::Control *shouldDrag = dragged >= 0 ? controls[m_expected.flags()[std::size_t(dragged)].index]
                                                          : nullptr;
        // Between a press on a flag and its release both sides must name the same flag and
        // outline; at other times, both must have none.
        if (m_form.drag().source() != shouldDrag || m_form.drag().outline() != m_expected.outline())
            return Broken{"drag", std::string("dragging ") + (m_form.drag().source() ? m_form.drag().source()->name() : "nothing")
                                      + " with its outline at " + rectText(m_form.drag().outline()) + " instead of "
                                      + (shouldDrag ? shouldDrag->name() : "nothing") + " at "
                                      + rectText(m_expected.outline())};

        const toolkit::Text caption = m_form.Lbl1.Caption();
        const bool stopped = caption == u"60";
        const bool white = m_form.Lbl1.BackColor() == 0x00FFFFFF && m_form.Lbl1.ForeColor() == 0x00000000;
        const bool darkRed = m_form.Lbl1.BackColor() == 0x000000C0 && m_form.Lbl1.ForeColor() == 0x00FFFFFF;
        // Three states are allowed: no caption yet, with black on white and the timer off; a
        // running count, with black on white and the timer on; and "60", with white on dark red
        // and the timer off.
        if (caption != m_expected.caption() || (stopped ? !darkRed : !white)
            || m_form.Timer1.Enabled() != (!stopped && !caption.empty()))
            return Broken{"count", "Lbl1 shows \"" + QString::fromStdU16String(caption).toStdString() + "\" ("
                                       + (white ? "black on white" : darkRed ? "white on dark red" : "other colours")
                                       + ", Timer1 " + (m_form.Timer1.Enabled() ? "on" : "off") + ") instead of \""
                                       + QString::fromStdU16String(m_expected.caption()).toStdString() + "\""};

        // May be null if no widget has the focus, which the message prints as "nothing".
        QWidget *focus = QApplication::focusWidget();
        QWidget *shouldFocus = controls[m_expected.buttonIndex(m_expected.focus())]->widget();
        if (focus != shouldFocus)
            return Broken{"focus", "the focus is on " + (focus ? focus->objectName().toStdString() : std::string("nothing"))
                                       + " instead of " + shouldFocus->objectName().toStdString()};

        const std::vector<const board::Message *> &messages = m_expected.messages();
        if (m_board.boxes.size() != messages.size())
            return Broken{"boxes", std::to_string(m_board.boxes.size()) + " boxes opened instead of "
                                       + std::to_string(messages.size())};
        // Goes on from the first box not yet compared, so the cost of a check does not grow with
        // the boxes of a long session. The sizes were found equal just before, so both lists can
        // be indexed.
        for (; m_boxesChecked < messages.size(); ++m_boxesChecked) {
            const RecordingMessageBox::Call &call = m_board.boxes[m_boxesChecked];
            const board::Message &message = *messages[m_boxesChecked];
            if (call.text != message.text || call.style != message.style || call.title != message.title)
                return Broken{"boxes", "box " + std::to_string(m_boxesChecked + 1) + " titled \""
                                           + QString::fromStdU16String(call.title).toStdString()
                                           + "\" instead of \"" + QString::fromUtf16(message.title).toStdString()
                                           + "\", or with another text or style"};
        }
        return std::nullopt;
    }

    bool isFlag(std::size_t index) const
    {
        for (const Expected::Flag &flag : m_expected.flags())
            if (flag.index == index)
                return true;
        return false;
    }

    static std::string rectText(const QRect &r)
    {
        if (r.isNull())
            return "none";
        return pointText(r.topLeft()) + " " + std::to_string(r.width()) + " × " + std::to_string(r.height());
    }

    // Static, so m_whileBoxOpen can point to it at any time without concern for its lifetime.
    static inline const std::vector<int> kNoWait;

    // Must stay declared before m_form and m_window, which are initialised from it in this order.
    StartedForm m_board;
    Form1 &m_form;
    QWindow *m_window;
    Expected m_expected;
    std::vector<QRect> m_geometry;
    QObjectList m_children;
    QRect m_windowGeometry;
    QPointF m_windowPlace;
    std::size_t m_boxesChecked = 0;
    const std::vector<int> *m_whileBoxOpen = nullptr;
    bool m_boxOpen = false;
    std::optional<Broken> m_broken;
    long m_played = 0;
    long m_inputEvents = 0;
    // Qt's event times, in milliseconds; it finds double clicks by them.
    long m_time = 100000;
};

// --- Making up the session --------------------------------------------------------------

// Random events, aimed where faults hide: at the flags and their edges, the buttons, the
// labels, the corners and a little past the window's edges. It alternates between a
// frenzy of input and a timed answer, in which the clock mostly runs on by the second
// and the count gets to 59 and 60.
class Generator
{
public:
    explicit Generator(std::uint64_t seed) : m_random(seed) {}

    // Only reads the model, so the same seed and clock lead to the same steps as long as the board
    // agrees with the model.
    Step next(const Expected &board)
    {
        // The call that changes the phase yields an event too, so a phase with 40 left makes 41
        // events in all. With the starting values the first call switches to the frenzy.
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
            // Jumps and ticks come equally often, and six jumps of nine are a single second, so
            // the count usually passes through each number. A jump of 59 puts the seconds back by
            // one, and one of 2 can step over 59. The other 15 percent are ordinary events that
            // disturb the answer.
            if (m_random.percent(85))
                return m_random.percent(50) ? tick() : clockJump({1, 1, 1, 1, 1, 1, 0, 2, 59});
        }
        return anyEvent(board);
    }

private:
    Step anyEvent(const Expected &board)
    {
        // The limits add up to shares of 22 clicks, 3 double clicks, 30 drags, 3 hovers, 20 keys,
        // 11 clock jumps and 11 ticks in a hundred.
        const int roll = m_random.below(100);
        if (roll < 22)
            return click(board, Action::Click);
        if (roll < 25)
            return click(board, Action::DoubleClick);
        if (roll < 55)
            return drag(board);
        if (roll < 58) {
            Step step;
            step.action = Action::Hover;
            step.at = pointNear(board, false);
            return step;
        }
        if (roll < 78)
            return key();
        if (roll < 89)
            return clockJump({0, 1, 2, 59});
        return tick();
    }

    Step click(const Expected &board, Action action)
    {
        Step step;
        step.action = action;
        step.at = pointNear(board, false);
        mouseButton(step);
        boxWait(step);
        return step;
    }

    Step clickOn(const Expected &board, std::size_t index)
    {
        Step step;
        step.action = Action::Click;
        // Aims at a pixel of the button, but a flag lying in front of it may take the press
        // instead; the model works that out in the same way.
        step.at = {std::nullopt, inside(board.box(index))};
        return step;
    }

    Step drag(const Expected &board)
    {
        Step step;
        step.action = Action::Drag;
        step.at = m_random.percent(60) ? onFlag(board, false) : pointNear(board, false);
        mouseButton(step);
        // The loop adds one point fewer than this and the end is added last, so the path has one
        // to four points and is never empty.
        const int moves = m_random.between(1, 4);
        for (int i = 1; i < moves; ++i)
            step.path.push_back(pointNear(board, true));
        Aim end;
        // Of eight equal chances, one ends at a flag's edge, one where the drag began, three
        // anywhere on the board and three near something of interest.
        switch (m_random.below(8)) {
        case 0: // just past or just inside a flag's frame, where a short drag ends
            end = onFlag(board, true);
            break;
        case 1: // back where it was pressed
            end = step.at;
            break;
        case 2:
        case 3:
        case 4: // anywhere on the board
            end = {std::nullopt, inside(kClientArea)};
            break;
        default:
            end = pointNear(board, true);
        }
        step.path.push_back(end);
        boxWait(step);
        return step;
    }

    Step key()
    {
        // Out of ten keys, three go forward and two back. Going back comes both as Tab with Shift
        // and as Backtab, which the board must treat alike.
        static const struct {
            Qt::Key key;
            Qt::KeyboardModifiers shift;
        } kKeys[] = {{Qt::Key_Tab, Qt::NoModifier},     {Qt::Key_Tab, Qt::NoModifier},
                     {Qt::Key_Tab, Qt::NoModifier},     {Qt::Key_Tab, Qt::ShiftModifier},
                     {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Space, Qt::NoModifier},
                     {Qt::Key_Space, Qt::NoModifier},   {Qt::Key_Return, Qt::NoModifier},
                     {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Escape, Qt::NoModifier}};
        const auto &k = m_random.pick(kKeys);
        Step step;
        step.action = Action::Key;
        step.key = k.key;
        step.shift = k.shift;
        boxWait(step);
        return step;
    }

    Step clockJump(std::initializer_list<int> jumps)
    {
        Step step;
        step.action = Action::Clock;
        // The list must not be empty; repeated values raise their chance.
        step.seconds = *(jumps.begin() + m_random.below(int(jumps.size())));
        return step;
    }

    Step tick()
    {
        Step step;
        step.action = Action::Tick;
        return step;
    }

    void mouseButton(Step &step)
    {
        // The left button comes up in five cases of nine, as only it clicks; the others still move
        // the focus and drag flags. Half of the modifier entries below are plain.
        static const Qt::MouseButton kMouseButtons[] = {Qt::LeftButton,  Qt::LeftButton,   Qt::LeftButton,
                                                        Qt::LeftButton,  Qt::LeftButton,   Qt::RightButton,
                                                        Qt::RightButton, Qt::MiddleButton, Qt::BackButton};
        static const Qt::KeyboardModifiers kShifts[] = {
            Qt::NoModifier, Qt::NoModifier,      Qt::NoModifier,  Qt::NoModifier,
            Qt::NoModifier, Qt::ShiftModifier,   Qt::ControlModifier, Qt::AltModifier,
            Qt::ShiftModifier | Qt::ControlModifier, Qt::ControlModifier | Qt::AltModifier};
        step.button = m_random.pick(kMouseButtons);
        step.shift = m_random.pick(kShifts);
    }

    // Some boxes wait while the clock goes on, as a team reads the message.
    void boxWait(Step &step)
    {
        // Four steps in five get no jumps, so a box they open closes without the clock moving. The
        // others get one to three.
        if (m_random.percent(20))
            for (int i = m_random.between(1, 3); i > 0; --i)
                step.whileBoxOpen.push_back(m_random.pick({0, 1, 1, 2, 59}));
    }

    // Inside a flag's frame, or on, just inside or just outside one of its edges.
    Aim onFlag(const Expected &board, bool edge)
    {
        const std::size_t flag = board.flags()[std::size_t(m_random.below(3))].index;
        const QRect frame = board.box(flag);
        // Turned into an offset from the flag's frame, which is what an Aim with a flag holds. An
        // offset of -1 or -2 lies just outside the left or top edge.
        return {flag, (edge ? nearEdge(frame) : inside(frame)) - frame.topLeft()};
    }

    Aim pointNear(const Expected &board, bool releasing)
    {
        // Three points in twelve are tied to a flag; the others are plain pixels.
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

    QPoint pixelNear(const Expected &board, bool releasing)
    {
        static const char *const kLabels[] = {"Lbl1", "Label1", "Label2", "Label39"};
        // Of twelve chances, three fall inside a button, one at a button's edge, two inside a
        // label and one at the rim of the window. The rest spread over the client area and about
        // ten pixels around it.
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
            // 774 is the last row inside and 775 the first one outside, as 1060 and 1061 are for
            // the columns.
            const int y = m_random.pick({-3, -1, 0, 1, 773, 774, 775, 777});
            return m_random.percent(50) ? QPoint(x, m_random.between(0, 774)) : QPoint(m_random.between(0, 1060), y);
        }
        case 7:
            // Meant for moves and releases of a drag. All four heights lie outside the window, so
            // a drop there must be refused; for a press the case falls through to the ordinary
            // pixels.
            if (releasing) // well outside the window, where only a grab sees the pointer
                return QPoint(m_random.between(-200, 1260), m_random.pick({-150, -20, 800, 900}));
            [[fallthrough]];
        default:
            return QPoint(m_random.between(-10, 1070), m_random.between(-10, 785));
        }
    }

    QPoint inside(const QRect &r)
    {
        const QRect visible = r & kClientArea;
        // Keeps to the part within the client area, since a flag can be dropped partly outside. If
        // nothing of the box is visible, the whole box is used, so the ranges below are never
        // empty.
        const QRect area = visible.isEmpty() ? r : visible;
        // QRect's right() and bottom() are the last pixels inside, so they fit between(), which
        // includes both ends.
        return QPoint(m_random.between(area.left(), area.right()), m_random.between(area.top(), area.bottom()));
    }

    // A pixel on, just inside or just outside one of the box's edges.
    QPoint nearEdge(const QRect &r)
    {
        // Added at the left and top, subtracted at the right and bottom: -2 and -1 lie outside, 0
        // is the outermost pixel of the frame and 1 is the next one in.
        const int d = m_random.between(-2, 1);
        switch (m_random.below(4)) {
        case 0: return QPoint(r.left() + d, m_random.between(r.top(), r.bottom()));
        case 1: return QPoint(r.right() - d, m_random.between(r.top(), r.bottom()));
        case 2: return QPoint(m_random.between(r.left(), r.right()), r.top() + d);
        default: return QPoint(m_random.between(r.left(), r.right()), r.bottom() - d);
        }
    }

    Random m_random;
    int m_phaseLeft = 0;
    bool m_answering = true;
};

// --- Shrinking a failure ----------------------------------------------------------------

struct Replay {
    // Each shortened replay starts at this same time, although the steps it keeps were first
    // played later. It counts only if it fails again under these conditions.
    int clock;
    std::vector<Step> steps;
};

class Shrinker
{
public:
    explicit Shrinker(std::string invariant) : m_invariant(std::move(invariant)) {}

    // The shortest replay found that breaks the same invariant; its last step breaks it.
    Replay shrink(Replay failing)
    {
        // Most faults need only the last few events: try ever longer tails first.
        for (std::size_t tail = 1; tail < failing.steps.size(); tail *= 2) {
            // Tails of 1, 2, 4, 8 and more steps are tried on a fresh board. State built up by
            // earlier steps is gone, so a tail may well pass, and then the next one is twice as
            // long.
            Replay shorter{failing.clock, {failing.steps.end() - long(tail), failing.steps.end()}};
            if (fails(shorter)) {
                failing = std::move(shorter);
                break;
            }
        }
        // Then drop ever smaller runs of events, down to single ones.
        for (std::size_t run = std::max<std::size_t>(1, failing.steps.size() / 2); run >= 1 && withinBudget();
             run /= 2) {
            // After a successful cut, from stays where it is, because the following steps have
            // moved into the gap. With 12 steps the runs are 6, then 3, then 1.
            for (std::size_t from = 0; from < failing.steps.size() && withinBudget();) {
                Replay shorter = failing;
                // The last run may reach past the end, so it is cut to the steps that are left.
                shorter.steps.erase(shorter.steps.begin() + long(from),
                                    shorter.steps.begin() + long(std::min(from + run, shorter.steps.size())));
                // fails() may also cut the end of its argument, so it works on a copy and failing
                // is replaced only after success.
                if (!shorter.steps.empty() && fails(shorter))
                    failing = std::move(shorter);
                else
                    from += run;
            }
            if (run == 1)
                break;
        }
        // And drags that need no detour, boxes that need not wait.
        for (std::size_t i = 0; i < failing.steps.size() && withinBudget(); ++i) {
            Replay simpler = failing;
            Step &step = simpler.steps[i];
            if (step.path.size() > 1)
                step.path = {step.path.back()};
            step.whileBoxOpen.clear();
            // A step with nothing to simplify is not replayed, which saves the budget. Path and
            // waits are simplified together: if the failure needs either of them, both stay.
            if ((step.path.size() != failing.steps[i].path.size() || !failing.steps[i].whileBoxOpen.empty())
                && fails(simpler))
                failing = std::move(simpler);
        }
        return failing;
    }

    long replayed() const { return m_replayed; }

private:
    // Looked at between replays, so the one under way is always finished and the total can end
    // somewhat above the limit.
    bool withinBudget() const { return m_replayed < kShrinkBudget; }

    // Cuts the replay after the step that breaks the invariant, if one does.
    bool fails(Replay &replay)
    {
        m_replayed += kFreshBoardCost;
        // A new board and model for each try, so nothing left by an earlier replay can cause or
        // hide the failure.
        Session session(replay.clock);
        for (std::size_t i = 0; i < replay.steps.size(); ++i) {
            ++m_replayed;
            const std::optional<Broken> broken = session.play(replay.steps[i]);
            // Breaking the same invariant counts as the same failure, even if another control or
            // another event is involved.
            if (broken && broken->invariant == m_invariant) {
                replay.steps.resize(i + 1);
                return true;
            }
            // A different failure comes first, and what the board does after it no longer proves
            // anything about the one being sought.
            if (broken)
                return false;
        }
        return false;
    }

    std::string m_invariant;
    long m_replayed = 0;
};

std::string replayText(const Replay &replay)
{
    std::string text = "  the clock starts at " + clockText(replay.clock) + "\n";
    // With 350 steps the first 50 are left out of the text. They are still played below, as the
    // later ones depend on the state they leave.
    const std::size_t first = replay.steps.size() > kLongestPrinted ? replay.steps.size() - kLongestPrinted : 0;
    if (first > 0)
        text += "  (events 1 to " + std::to_string(first) + " left out here; the seed replays them)\n";
    Session session(replay.clock);
    for (std::size_t i = 0; i < replay.steps.size(); ++i) {
        std::string note;
        // Plays the replay once more just to collect the notes, which tell what the model saw
        // under the pointer at each step.
        const std::optional<Broken> broken = session.play(replay.steps[i], &note);
        if (i < first)
            continue;
        text += "  " + std::to_string(i + 1) + ". " + stepText(replay.steps[i]);
        if (!note.empty())
            text += "   [" + note + "]";
        text += "\n";
        if (broken)
            text += "     breaks \"" + broken->invariant + "\": " + broken->detail + "\n";
    }
    return text;
}

std::uint64_t seedFromEnvironment()
{
    const QByteArray seed = qgetenv("SKALOROST_STORM_SEED");
    // Base 0 lets strtoull read the 0x prefix. It also takes a leading 0 as octal, and text
    // without a number gives seed 0.
    return seed.isEmpty() ? kDefaultSeed : std::strtoull(seed.constData(), nullptr, 0);
}

long eventsFromEnvironment()
{
    bool ok = false;
    const long events = qEnvironmentVariable("SKALOROST_STORM_EVENTS").toLong(&ok);
    // An unset variable, text that is not a number, zero and negative values all lead to the
    // default length.
    return ok && events > 0 ? events : kDefaultEvents;
}

} // namespace

class StormTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before the test function, so the style is in place when the first board
    // is built.
    void initTestCase() { toolkit::Application::useBoardStyle(); }

    // Stops at the first broken invariant or after the wanted number of events. Only a failure
    // leads on to shrinking and to the report.
    void randomSessionKeepsEveryInvariantOfTheBoard()
    {
        const std::uint64_t seed = seedFromEnvironment();
        const long events = eventsFromEnvironment();
        std::printf("storm: seed %llu (SKALOROST_STORM_SEED), %ld events (SKALOROST_STORM_EVENTS)\n",
                    static_cast<unsigned long long>(seed), events);
        // Flushed at once, so the seed is on record even if the process dies during the session.
        std::fflush(stdout);

        Random random(seed);
        // A few minutes before midnight, so that every session sees the day turn.
        const int clock = kSecondsPerDay - 60 - random.below(240);
        // Gets a seed of its own, drawn after the clock. The order of these two draws is part of
        // what a seed means; swapping them would give another session for the same number.
        Generator generator(random.next());
        std::vector<Step> played;
        played.reserve(std::size_t(events));
        std::optional<Broken> broken;
        {
            // Lives only within this block, so its board is gone before the shrinker builds new
            // ones.
            Session session(clock);
            QElapsedTimer timer;
            timer.start();
            while (!broken && long(played.size()) < events) {
                // Recorded before it is played, so a step that fails is the last one in the list,
                // as the shrinker's first short tails expect. The generator sees the model as the
                // previous step left it.
                played.push_back(generator.next(session.expected()));
                broken = session.play(played.back());
            }
            const double seconds = double(timer.nsecsElapsed()) / 1e9;
            // Refers into the session, so the figures have to be printed before the block ends.
            const Expected::Figures &f = session.expected().figures();
            std::printf("storm: seed %llu, %zu events (%ld input events to Qt) in %.1f s, %.0f events/s\n"
                        "storm: %ld drops moved a flag, %ld left it; %ld clicks, %ld boxes, %ld counts started, "
                        "%ld stopped at 60\n",
                        static_cast<unsigned long long>(seed), played.size(), session.inputEvents(), seconds,
                        double(played.size()) / seconds, f.dropsThatMoved, f.dropsRefused, f.clicks, f.boxes,
                        f.starts, f.stops);
            std::fflush(stdout);
        }
        if (!broken)
            return;

        std::printf("storm: event %zu of seed %llu breaks \"%s\": %s\nstorm: shrinking...\n", played.size(),
                    static_cast<unsigned long long>(seed), broken->invariant.c_str(), broken->detail.c_str());
        std::fflush(stdout);
        Shrinker shrinker(broken->invariant);
        // Works on a copy of the recorded steps, so the number of the failing event in the
        // original session is still at hand for the report.
        const Replay shortest = shrinker.shrink({clock, played});
        const std::string report = "seed " + std::to_string(seed) + ", event " + std::to_string(played.size())
                                   + " breaks \"" + broken->invariant + "\": " + broken->detail
                                   + "\nshortest replay found (" + std::to_string(shortest.steps.size())
                                   + " events; " + std::to_string(shrinker.replayed())
                                   + " events replayed to find it):\n" + replayText(shortest);
        // Comes last because QFAIL returns from the test function.
        QFAIL(report.c_str());
    }
};

// Creates a QApplication, which the form's widgets need, so this test requires a usable Qt
// platform.
QTEST_MAIN(StormTest)
#include "tst_storm.moc"
