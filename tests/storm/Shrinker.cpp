#include "Shrinker.h"

#include "Session.h"

#include <algorithm>

namespace storm {

namespace {

// Shrinking stops once it has replayed this many events in all, a fresh board counted as
// a hundred.
constexpr long kShrinkBudget = 400000;
constexpr long kFreshBoardCost = 100;

} // namespace

Replay Shrinker::shrink(Replay failing)
{
    // Most faults need only the last few events: try ever longer tails first.
    for (std::size_t tail = 1; tail < failing.steps.size(); tail *= 2) {
        Replay shorter{failing.clock, {failing.steps.end() - long(tail), failing.steps.end()}};
        if (fails(shorter)) {
            failing = std::move(shorter);
            break;
        }
    }
    // Then drop ever smaller runs of events, down to single ones.
    for (std::size_t run = std::max<std::size_t>(1, failing.steps.size() / 2); run >= 1 && withinBudget();
         run /= 2) {
        for (std::size_t from = 0; from < failing.steps.size() && withinBudget();) {
            Replay shorter = failing;
            shorter.steps.erase(shorter.steps.begin() + long(from),
                                shorter.steps.begin() + long(std::min(from + run, shorter.steps.size())));
            if (!shorter.steps.empty() && fails(shorter))
                failing = std::move(shorter);
            else
                from += run;
        }
        if (run == 1)
            break;
    }
    // And boxes that need not wait.
    for (std::size_t i = 0; i < failing.steps.size() && withinBudget(); ++i) {
        if (failing.steps[i].whileBoxOpen.empty())
            continue;
        Replay simpler = failing;
        simpler.steps[i].whileBoxOpen.clear();
        if (fails(simpler))
            failing = std::move(simpler);
    }
    return failing;
}

bool Shrinker::withinBudget() const
{
    return m_replayed < kShrinkBudget;
}

// Cuts the replay after the step that breaks the invariant, if one does.
bool Shrinker::fails(Replay &replay)
{
    m_replayed += kFreshBoardCost;
    Session session(replay.clock);
    for (std::size_t i = 0; i < replay.steps.size(); ++i) {
        ++m_replayed;
        const std::optional<Broken> broken = session.play(replay.steps[i]);
        if (broken && broken->invariant == m_invariant) {
            replay.steps.resize(i + 1);
            return true;
        }
        if (broken)
            return false;
    }
    return false;
}

} // namespace storm
