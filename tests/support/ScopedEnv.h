#pragma once

#include <optional>
#include <string>

// One environment variable as a test wants it, put back (or removed again)
// when the object goes, also when an assertion leaves the test early.
class ScopedEnv {
public:
    explicit ScopedEnv(const char* name);
    ScopedEnv(const char* name, const char* value); // nullptr removes it
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

    void Set(const char* value); // nullptr removes it

private:
    std::string m_name;
    std::optional<std::string> m_saved;
};
