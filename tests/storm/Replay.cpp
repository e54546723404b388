/*
 * Plays the steps of a replay on a new Session and writes each as a numbered line, with the note
 * that the session made and the invariant broken, if any.
 */
#include "Replay.h"

#include "Session.h"

namespace storm {

namespace {

constexpr std::size_t kLongestPrinted = 300;

} // namespace

std::string replayText(const Replay &replay)
{
    std::string text = "  the clock starts at " + clockText(replay.clock) + "\n";
    // With 450 steps first is 150, so events 151 to 450 are printed.
    const std::size_t first = replay.steps.size() > kLongestPrinted ? replay.steps.size() - kLongestPrinted : 0;
    if (first > 0)
        text += "  (events 1 to " + std::to_string(first) + " left out here; the seed replays them)\n";
    Session session(replay.clock);
    for (std::size_t i = 0; i < replay.steps.size(); ++i) {
        std::string note;
        // Events left out of the text are played all the same, as the later ones depend on the
        // board they leave behind.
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

} // namespace storm
