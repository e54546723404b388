/*
 * Gives the board's code one set of colour constants with red in the lowest byte, so 0x000000C0 is
 * red 192 without green or blue.
 */
#pragma once

#include "toolkit/Colour.h"

// The board's named colours, 0x00BBGGRR.
namespace board {

inline constexpr toolkit::Colour kWhite = 0x00FFFFFF;
inline constexpr toolkit::Colour kBlack = 0x00000000;
inline constexpr toolkit::Colour kBlue = 0x00E17A42;
inline constexpr toolkit::Colour kMaroon = 0x00000080;
inline constexpr toolkit::Colour kDarkRed = 0x000000C0;
inline constexpr toolkit::Colour kDarkBlue = 0x00800000;
inline constexpr toolkit::Colour kVeryPaleBlue = 0x00FBF2E6;

} // namespace board
