#pragma once

#include "support/LayoutRows.h"
#include "board/Messages.h"
#include "toolkit/ControlRow.h"

#include <QPointF>
#include <QRect>
#include <QSize>

#include <cstddef>
#include <iterator>

namespace storm {

// What the storm knows of the board besides its layout table.

inline constexpr int kSecondsPerDay = 24 * 60 * 60;
inline const QRect kClientArea(0, 0, 1061, 775);
inline const QSize kFlagPixels(67, 100);

// The buttons in their tab order, and the box each one opens ("Время" opens none).
struct TabStop {
    const char *name;
    const board::Message *message;
};
inline const TabStop kTabOrder[] = {
    {"Command2", &board::kBaseMessages[0]}, {"Command3", &board::kBaseMessages[1]},
    {"Command4", &board::kBaseMessages[2]}, {"Command5", &board::kBaseMessages[3]},
    {"Command6", &board::kBaseMessages[4]}, {"Command7", &board::kBaseMessages[5]},
    {"Command8", &board::kBaseMessages[6]}, {"Command19", &board::kSummitMessage},
    {"Command21", &board::kRulesMessage},   {"Cmd1", nullptr},
};
inline constexpr int kButtons = int(std::size(kTabOrder));

// Where Form_Load puts the flags.
struct FlagStart {
    const char *name;
    QPointF start;
};
inline const FlagStart kFlagStarts[] = {{"Img2", {4020, 10200}}, {"Img1", {4140, 9720}}, {"Img3", {4020, 9000}}};

QRect pixelsOf(const toolkit::Box &box);
std::size_t layoutIndexOf(const char *name);

} // namespace storm
