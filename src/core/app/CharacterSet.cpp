/*
 * Adopts the environment's character set, then asks for its name; only a name other than UTF-8
 * brings in the fallback.
 */
#include "app/CharacterSet.h"

#include <langinfo.h>

#include <clocale>
#include <cstring>

void UseUtf8CharacterSet()
{
    std::setlocale(LC_CTYPE, "");
    const char* codeset = nl_langinfo(CODESET);
    if (!codeset || std::strcmp(codeset, "UTF-8") != 0)
        std::setlocale(LC_CTYPE, "C.UTF-8");
}
