#pragma once

#include "ControlRow.h"

#include <QFont>

namespace toolkit {

// The board's face; fontconfig stands in its metric twin, Liberation Serif, where it is
// missing. Sizes go by pixels, 20 twips to the point, so they do not depend on the
// screen's logical DPI.
QFont boardFont(const FontStyle &row);

} // namespace toolkit
