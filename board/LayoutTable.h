#pragma once

#include "toolkit/ControlRow.h"

#include <cstddef>

// The board: the window's own properties and its 48 controls in stacking order,
// the front first.
namespace board {

extern const toolkit::WindowProperties kWindow;
extern const toolkit::ControlRow kLayout[];
extern const std::size_t kLayoutSize;

} // namespace board
