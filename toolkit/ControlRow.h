#pragma once

#include "Colour.h"

#include <variant>

class QIcon;

namespace toolkit {

class Drawing;

enum class Kind { PushButton, Label, PeriodicTimer, Picture, Rectangle, Ellipse, Line };
enum class Alignment { Left, Centre, Right };
// A label's or a shape's back: painted in its back colour, or letting through what lies behind.
enum class BackStyle { Transparent, Opaque };
enum class BorderStyle { None, Single };
// A shape's interior may be filled solid in its fill colour, over the back.
enum class FillStyle { None, Solid };
enum class ShapeForm { Rectangle, Ellipse };

// A place and size in twips.
struct Box {
    float left = 0, top = 0, width = 0, height = 0;
};

struct Point {
    float x = 0, y = 0;
};

// Every font of the board is "Times New Roman" with Cyrillic letters.
struct FontStyle {
    float points = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The properties of each kind of control, as a row of the layout table gives them.
struct ButtonRow {
    Box box;
    const char16_t *caption = u"";
    Colour face = 0;
    FontStyle font;
    int tabIndex = 0;
    const char16_t *toolTip = nullptr;
};

struct LabelRow {
    Box box;
    const char16_t *caption = u"";
    BackStyle back = BackStyle::Transparent;
    Colour backColour = 0;
    Colour textColour = 0;
    BorderStyle border = BorderStyle::None;
    Alignment alignment = Alignment::Left;
    FontStyle font;
    int tabIndex = 0;
};

struct TimerRow {
    int interval = 0; // milliseconds
    bool running = false;
};

struct PictureRow {
    Box box;
    const Drawing &(*drawing)() = nullptr;
    bool takesMouse = false; // an enabled picture
};

struct ShapeRow {
    ShapeForm form = ShapeForm::Rectangle;
    Box box;
    Colour borderColour = 0;
    int borderWidth = 0; // pixels
    BackStyle back = BackStyle::Transparent;
    Colour backColour = 0;
    FillStyle fill = FillStyle::None;
    Colour fillColour = 0;
};

struct LineRow {
    Point from, to; // twips
    Colour colour = 0;
    int width = 0; // pixels
};

// One control of a window's layout: its name and the properties of its kind.
struct ControlRow {
    const char *name = "";
    std::variant<ButtonRow, LabelRow, TimerRow, PictureRow, ShapeRow, LineRow> properties;

    constexpr Kind kind() const;
    template<typename T>
    constexpr const T &as() const
    {
        return std::get<T>(properties);
    }
};

constexpr Kind kindOf(const ButtonRow &) { return Kind::PushButton; }
constexpr Kind kindOf(const LabelRow &) { return Kind::Label; }
constexpr Kind kindOf(const TimerRow &) { return Kind::PeriodicTimer; }
constexpr Kind kindOf(const PictureRow &) { return Kind::Picture; }
constexpr Kind kindOf(const ShapeRow &row) { return row.form == ShapeForm::Ellipse ? Kind::Ellipse : Kind::Rectangle; }
constexpr Kind kindOf(const LineRow &) { return Kind::Line; }

constexpr Kind ControlRow::kind() const
{
    return std::visit([](const auto &row) { return kindOf(row); }, properties);
}

// The window's own properties.
struct WindowProperties {
    const char16_t *caption = u"";
    Colour backColour = 0;
    float clientWidth = 0, clientHeight = 0;
    QIcon (*icon)() = nullptr;
};

} // namespace toolkit
