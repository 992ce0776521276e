/*
 * Saves a variable's value on construction and writes it back, or unsets it, on destruction.
 */
#include "ScopedEnv.h"

#include <cstdlib>

ScopedEnv::ScopedEnv(const char* name) : m_name(name)
{
    // Copied, because a later setenv may invalidate the pointer.
    if (const char* value = std::getenv(name))
        m_saved = value;
}

ScopedEnv::ScopedEnv(const char* name, const char* value) : ScopedEnv(name) { Set(value); }

ScopedEnv::~ScopedEnv() { Set(m_saved ? m_saved->c_str() : nullptr); }

void ScopedEnv::Set(const char* value)
{
    if (value)
        setenv(m_name.c_str(), value, 1);
    else
        unsetenv(m_name.c_str());
}
