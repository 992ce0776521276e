/*
 * Parses a decimal integer with one template over iterators, so that toolkit text and raw bytes
 * follow the same rules without either being converted into the other.
 */
#include "document/IntegerText.h"

#include <climits>
#include <cstdint>

namespace {

template <typename Char> bool IsCSpace(Char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

template <typename Iterator> int ParseCIntFrom(Iterator it, Iterator end)
{
    while (it != end && IsCSpace(*it))
        ++it;
    bool negative = false;
    if (it != end && (*it == '+' || *it == '-')) {
        negative = *it == '-';
        ++it;
    }
    // The magnitude is kept in 64 bits because 2147483648, the limit for a negative number, does
    // not fit an int; "-2147483649" is held there and gives INT_MIN.
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(INT_MIN) : INT_MAX;
    std::int64_t value = 0;
    for (; it != end && *it >= '0' && *it <= '9'; ++it) {
        value = value * 10 + (static_cast<int>(*it) - '0');
        if (value > limit)
            value = limit; // saturates; later digits cannot bring it back
    }
    return static_cast<int>(negative ? -value : value);
}

} // namespace

int ParseCInt(const wxString& text) { return ParseCIntFrom(text.begin(), text.end()); }

int ParseCInt(const char* text, std::size_t length) { return ParseCIntFrom(text, text + length); }
