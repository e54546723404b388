#pragma once

#include <cmath>

namespace toolkit {

// One logical pixel is always 15 twips; Qt's own high-DPI scaling takes it from there.
inline constexpr float kTwipsPerPixel = 15.0f;

// The nearest whole logical pixel, halves rounding up, so a shift by whole pixels
// never changes how a fraction rounds.
inline int toPixels(float twips)
{
    return static_cast<int>(std::floor(static_cast<double>(twips) / kTwipsPerPixel + 0.5));
}

inline float toTwips(double pixels)
{
    return static_cast<float>(pixels * kTwipsPerPixel);
}

} // namespace toolkit
