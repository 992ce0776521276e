#pragma once

#include <array>
#include <locale>
#include <memory>
#include <string>

#include "ScopedEnv.h"

class wxTranslations;

// Keeps a test's language and locale changes inside the test. When the object
// goes it puts back the C library's locale (every category, so the UTF-8
// character set the test main chose survives), the C++ global locale, the
// environment variables that name a language, and drops the toolkit's
// translations installed meanwhile when there were none before.
//
// Restoring a named C++ locale calls setlocale(LC_ALL) itself, which is why
// the C library's locale is put back last.
class ScopedLocale {
public:
    ScopedLocale();
    ~ScopedLocale();
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    std::string m_cLocale;
    std::locale m_cppLocale;
    std::array<std::unique_ptr<ScopedEnv>, 6> m_environment;
    wxTranslations* m_translations;
};
