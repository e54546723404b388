#pragma once

#include <QByteArray>

// The program's icon file: its 32 × 32 image in two and in 16 colours and its 16 × 16
// image in 16 colours, each with its transparency mask.
QByteArray iconFile();
