#pragma once

#include <QRgb>

#include <algorithm>
#include <cmath>

namespace art {

// The colour t of the way from one opaque colour to another, each channel rounded.
inline QRgb mix(QRgb from, QRgb to, double t)
{
    const auto channel = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return qRgb(channel(qRed(from), qRed(to)), channel(qGreen(from), qGreen(to)), channel(qBlue(from), qBlue(to)));
}

// 0 up to from, 1 from to on, and between them an S-curve that leaves and meets both
// ends flat.
inline double smoothstep(double from, double to, double x)
{
    const double t = std::clamp((x - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

} // namespace art
