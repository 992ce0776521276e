/*
 * Turns the text of a job file's lists into numbers: the index that ends an element name, and a
 * count read with the C library's integer rules.
 */
#include "document/CountedList.h"

#include <cstring>

#include "document/IntegerText.h"

bool IndexedName(const char* name, std::string_view prefix, long maxRecords, long& index)
{
    if (std::strncmp(name, prefix.data(), prefix.size()) != 0)
        return false;
    const char* digits = name + prefix.size();
    if (digits[0] == '\0' || (digits[0] == '0' && digits[1] != '\0'))
        return false;
    long value = 0;
    for (const char* p = digits; *p; ++p) {
        if (*p < '0' || *p > '9')
            return false;
        value = value * 10 + (*p - '0');
        // Tested at each digit, so a long run stops early: with maxRecords 100, "123456" fails at
        // 123.
        if (value >= maxRecords)
            return false;
    }
    index = value;
    return true;
}

long ReadCount(const std::string& text)
{
    const int value = ParseCInt(text.data(), text.size());
    return value < 0 ? 0 : value;
}
