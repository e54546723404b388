#pragma once

#include "toolkit/Colour.h"

#include <QApplication>
#include <QPalette>
#include <QPoint>

// Pixels of the client area inside plain areas of the board, and the colour each shows
// on a screen of any density.
struct ColourProbe {
    const char *where;
    QPoint pixel;
    toolkit::Colour colour;
};

inline const ColourProbe kColourProbes[] = {
    {"sky above the mountain's edge", {30, 30}, 0x00F8B583},
    {"mountain below it", {266, 466}, toolkit::kSystemWindowBackground},
    {"blue panel", {833, 533}, 0x00E17A42},
    {"maroon inside the timer area", {246, 740}, 0x00000080},
    {"blue around it", {252, 740}, 0x00E17A42},
    {"count label", {140, 765}, 0x00FFFFFF},
    {"white button face", {926, 560}, 0x00FFFFFF},
    {"blue button face", {10, 766}, 0x00E17A42},
    {"white ellipse on the river", {600, 400}, 0x00FFFFFF},
};

// The colour a probe must show; the system's own is read from the palette, not decoded.
inline QColor expectedColour(const ColourProbe &probe)
{
    if (probe.colour == toolkit::kSystemWindowBackground)
        return QApplication::palette().color(QPalette::Base);
    return toolkit::toQColor(probe.colour);
}
