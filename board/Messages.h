#pragma once

// The texts that the base, summit and rules buttons show, with their box's style and
// title.
namespace board {

struct Message {
    const char16_t *text;
    int style;
    const char16_t *title;
};

extern const Message kBaseMessages[7]; // base 1 first
extern const Message kSummitMessage;
extern const Message kRulesMessage;

} // namespace board
