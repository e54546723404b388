#include "Text.h"

#include <QLocale>
#include <QStringView>

#include <string>

namespace toolkit {

double Val(const Text &text)
{
    // Find the longest leading run that can form a decimal number, then read it in the
    // C locale: the user's locale may write the decimal point as a comma.
    std::size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    const std::size_t start = i;
    auto skip = [&](auto accepts) {
        while (i < text.size() && accepts(text[i]))
            ++i;
    };
    auto digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    skip(digit);
    if (i < text.size() && text[i] == u'.') {
        ++i;
        skip(digit);
    }
    if (i + 1 < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        const std::size_t mark = i;
        ++i;
        if (text[i] == u'+' || text[i] == u'-')
            ++i;
        if (i < text.size() && digit(text[i]))
            skip(digit);
        else
            i = mark;
    }
    // A run with no digits reads as 0; one too large as an infinity, as strtod has it.
    return QLocale::c().toDouble(QStringView(text).mid(qsizetype(start), qsizetype(i - start)));
}

Text CStr(long long number)
{
    const std::string digits = std::to_string(number);
    return Text(digits.begin(), digits.end());
}

} // namespace toolkit
