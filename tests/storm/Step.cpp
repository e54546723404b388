/*
 * Words the events of a session as plain text for a reader of a replay. stepText chooses the
 * phrase by the step's action and puts in only the fields which that action uses, with aimText,
 * buttonText and keyText supplying the parts. It then adds what happens during a box's wait,
 * whatever the action was. The functions keep no state, so equal steps give equal text.
 */
#include "Step.h"

#include "board/LayoutTable.h"

#include <cstdio>

namespace storm {

namespace {

// For a flag the pixel counts from its frame, so the result reads as the flag's name, then " + (3,
// 4)". The index goes into kLayout unchecked and must be a valid row.
std::string aimText(const Aim &aim)
{
    return aim.flag ? std::string(board::kLayout[*aim.flag].name) + " + " + pointText(aim.pixel)
                    : pointText(aim.pixel);
}

std::string buttonText(Qt::MouseButton button, Qt::KeyboardModifiers shift)
{
    // Modifiers follow in a fixed order, whichever was pressed first: "left+Shift+Ctrl".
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

} // namespace

std::string pointText(QPoint p)
{
    return "(" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")";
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
    case Action::Press:
        text = buttonText(step.button, step.shift) + " button goes down at " + aimText(step.at);
        break;
    case Action::Move:
        text = "pointer moves to " + aimText(step.at);
        break;
    case Action::Release:
        text = buttonText(step.button, step.shift) + " button goes up at " + aimText(step.at);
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
    if (!step.whileBoxOpen.empty()) {
        text += "; should it open a box, while it is open:";
        for (int s : step.whileBoxOpen)
            text += " clock +" + std::to_string(s) + " s and a tick,";
        // Drops the comma after the last tick. The list is not empty here, so there is one to
        // drop.
        text.pop_back();
    }
    return text;
}

std::string clockText(int seconds)
{
    // Hours do not wrap at midnight: 86399 gives 23:59:59, 86400 gives 24:00:00.
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return text;
}

} // namespace storm
