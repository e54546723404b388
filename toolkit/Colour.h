#pragma once

#include <QColor>
#include <cstdint>

namespace toolkit {

// Colours are 0x00BBGGRR; a value with the top bit set is the platform's system colour
// of that number.
using Colour = std::uint32_t;

inline constexpr Colour kSystemWindowBackground = 0x80000005;

QColor toQColor(Colour colour);

} // namespace toolkit
