#include "Text.h"

#include <cstdlib>
#include <string>

namespace toolkit {

double Val(const Text &text)
{
    // Copy the longest leading run that can form a decimal number, then let strtod read it.
    std::string number;
    std::size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    auto take = [&](auto accepts) {
        while (i < text.size() && accepts(text[i]))
            number.push_back(static_cast<char>(text[i++]));
    };
    auto digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        number.push_back(static_cast<char>(text[i++]));
    take(digit);
    if (i < text.size() && text[i] == u'.') {
        number.push_back('.');
        ++i;
        take(digit);
    }
    if (i + 1 < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        const std::size_t mark = i;
        std::string exponent(1, 'e');
        ++i;
        if (text[i] == u'+' || text[i] == u'-')
            exponent.push_back(static_cast<char>(text[i++]));
        if (i < text.size() && digit(text[i])) {
            number += exponent;
            take(digit);
        } else {
            i = mark;
        }
    }
    return number.empty() ? 0.0 : std::strtod(number.c_str(), nullptr);
}

Text CStr(long long number)
{
    const std::string digits = std::to_string(number);
    return Text(digits.begin(), digits.end());
}

} // namespace toolkit
