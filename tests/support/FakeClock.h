#pragma once

#include "toolkit/Clock.h"

// A clock that stands still until the test sets it.
class FakeClock final : public toolkit::Clock
{
public:
    explicit FakeClock(int *secondsSinceMidnight)
        : m_seconds(secondsSinceMidnight)
    {
    }
    toolkit::TimeValue now() const override { return toolkit::TimeValue{*m_seconds}; }

private:
    int *m_seconds;
};
