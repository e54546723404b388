/*
 * Holds times of day as seconds since midnight and extracts the second: 3725 gives 5.
 */
#include "Clock.h"

#include <QTime>

namespace toolkit {

int Second(TimeValue time)
{
    return time.isEmpty() ? 0 : time.secondsSinceMidnight % 60;
}

TimeValue SystemClock::now() const
{
    return TimeValue{QTime(0, 0).secsTo(QTime::currentTime())};
}

} // namespace toolkit
