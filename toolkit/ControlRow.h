#pragma once

#include "Colour.h"

namespace toolkit {

class Drawing;

enum class Kind { PushButton, Label, PeriodicTimer, Picture, Rectangle, Ellipse, Line };
enum class Alignment { Left, Centre, Right };

// A place and size in twips; a line keeps its two end points here instead.
struct Box {
    float left = 0, top = 0, width = 0, height = 0;
};

// Every font of the board is "Times New Roman" with Cyrillic letters.
struct FontStyle {
    float points = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// One control of a window's layout: its kind, name and box, and the properties of its
// kind; a row of the layout table.
struct ControlRow {
    Kind kind = Kind::Label;
    const char *name = "";
    Box box;
    const char16_t *caption = u"";
    Colour backColour = 0;
    Colour foreColour = 0;
    bool opaque = false;        // labels and shapes: the back colour fills the box
    bool border = false;        // labels: a single line around the box
    Alignment alignment = Alignment::Left;
    FontStyle font;
    int tabIndex = -1;
    const char16_t *toolTip = nullptr;
    int interval = 0;           // timers, in milliseconds
    bool enabled = true;        // timers: running; pictures: taking mouse input
    const Drawing &(*picture)() = nullptr;
    Colour borderColour = 0;    // shapes
    int borderWidth = 0;        // shapes and lines, in pixels
    bool filled = false;        // shapes: solid fill in the fill colour
    Colour fillColour = 0;
};

// The window's own properties.
struct WindowProperties {
    const char16_t *caption = u"";
    Colour backColour = 0;
    float clientWidth = 0, clientHeight = 0;
    const char *icon = nullptr;
};

} // namespace toolkit
