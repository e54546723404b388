#pragma once

#include "Step.h"

#include <string>
#include <vector>

namespace storm {

// A session to play again from a fresh board: the clock it starts at and its events.
struct Replay {
    int clock;
    std::vector<Step> steps;
};

// The replay as a numbered list of events, each with what the model saw under the
// pointer and the invariant that it breaks, if any; a long one shows only its last events.
std::string replayText(const Replay &replay);

} // namespace storm
