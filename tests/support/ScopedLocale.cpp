#include "ScopedLocale.h"

#include <wx/translation.h>

#include <clocale>

ScopedLocale::ScopedLocale() : m_cLocale(std::setlocale(LC_ALL, nullptr)), m_translations(wxTranslations::Get())
{
    const char* const names[] = {"LANGUAGE", "LANG", "LC_ALL", "LC_MESSAGES", "LC_CTYPE", "LC_NUMERIC"};
    static_assert(std::size(names) == std::tuple_size<decltype(m_environment)>::value);
    for (std::size_t i = 0; i < m_environment.size(); ++i)
        m_environment[i] = std::make_unique<ScopedEnv>(names[i]);
}

ScopedLocale::~ScopedLocale()
{
    // Translations installed over earlier ones have already deleted those:
    // only the state "none installed" can be put back.
    if (!m_translations && wxTranslations::Get())
        wxTranslations::Set(nullptr);
    for (auto& variable : m_environment)
        variable.reset();
    std::locale::global(m_cppLocale);
    std::setlocale(LC_ALL, m_cLocale.c_str());
}
