#pragma once

#include "board/toolkit/ControlSpec.h"

#include <cstddef>

// The board: the window's own properties and its 48 controls in stacking order,
// the front first.
namespace board {

extern const toolkit::WindowSpec kWindow;
extern const toolkit::ControlSpec kLayout[];
extern const std::size_t kLayoutSize;

} // namespace board
