#pragma once

#include "Replay.h"

#include <string>

namespace storm {

// Shrinks a failing session to the shortest replay it finds that breaks the same
// invariant. A lone press or release is a valid event, so any event may go.
class Shrinker
{
public:
    explicit Shrinker(std::string invariant) : m_invariant(std::move(invariant)) {}

    // Its last step breaks the invariant.
    Replay shrink(Replay failing);

    long replayed() const { return m_replayed; }

private:
    bool withinBudget() const;
    bool fails(Replay &replay);

    std::string m_invariant;
    long m_replayed = 0;
};

} // namespace storm
