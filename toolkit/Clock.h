#pragma once

namespace toolkit {

// A time of day to the second, or the empty value that a time field holds before
// anything is stored in it.
struct TimeValue {
    int secondsSinceMidnight = -1;
    bool isEmpty() const { return secondsSinceMidnight < 0; }
};

// The second of the minute, 0 to 59; the empty value reads as 0, as the platform's
// date functions read it.
int Second(TimeValue time);

// The source of the current time; a test replaces it to set the time of day at will.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual TimeValue now() const = 0;
};

class SystemClock final : public Clock
{
public:
    TimeValue now() const override;
};

} // namespace toolkit
