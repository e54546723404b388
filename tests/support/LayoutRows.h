#pragma once

#include "toolkit/ControlRow.h"

#include <type_traits>
#include <variant>

// What the tests read of a layout row, whatever its kind.

// The box of a row that has one: not the timer, not a line.
inline const toolkit::Box *boxOf(const toolkit::ControlRow &row)
{
    return std::visit(
        [](const auto &properties) -> const toolkit::Box * {
            using Properties = std::decay_t<decltype(properties)>;
            if constexpr (std::is_same_v<Properties, toolkit::TimerRow> || std::is_same_v<Properties, toolkit::LineRow>)
                return nullptr;
            else
                return &properties.box;
        },
        row.properties);
}

// Buttons and labels have a caption and a tab index; the others neither.
inline const char16_t *captionOf(const toolkit::ControlRow &row)
{
    if (const auto *button = std::get_if<toolkit::ButtonRow>(&row.properties))
        return button->caption;
    if (const auto *label = std::get_if<toolkit::LabelRow>(&row.properties))
        return label->caption;
    return nullptr;
}

inline int tabIndexOf(const toolkit::ControlRow &row)
{
    if (const auto *button = std::get_if<toolkit::ButtonRow>(&row.properties))
        return button->tabIndex;
    if (const auto *label = std::get_if<toolkit::LabelRow>(&row.properties))
        return label->tabIndex;
    return -1;
}

// Buttons, labels and enabled pictures take the mouse.
inline bool takesMouse(const toolkit::ControlRow &row)
{
    if (const auto *picture = std::get_if<toolkit::PictureRow>(&row.properties))
        return picture->takesMouse;
    return std::holds_alternative<toolkit::ButtonRow>(row.properties)
           || std::holds_alternative<toolkit::LabelRow>(row.properties);
}
