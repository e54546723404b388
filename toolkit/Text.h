#pragma once

#include <string>

namespace toolkit {

// Every text the user sees is Unicode, one 16-bit code unit a character.
using Text = std::u16string;

// A text's numeric value: its leading number, after any blanks; 0 where there is none,
// the empty text included.
double Val(const Text &text);

// A whole number's decimal digits, with a minus sign where it is negative and no blank.
Text CStr(long long number);

} // namespace toolkit
