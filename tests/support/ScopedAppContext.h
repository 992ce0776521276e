#pragma once

#include "app/AppContext.h"

// Points the application context at a test's catalogue, settings and job
// (Italian interface) and puts the previous context back afterwards.
class ScopedAppContext {
public:
    ScopedAppContext(Catalogue& catalogue, CAppSettings& settings, CCommessa& job) : m_saved(CurrentApp())
    {
        AppContext& context = CurrentApp();
        context.catalogue = &catalogue;
        context.settings = &settings;
        context.commessa = &job;
        context.frenchInterface = false;
    }
    ~ScopedAppContext() { CurrentApp() = m_saved; }
    ScopedAppContext(const ScopedAppContext&) = delete;
    ScopedAppContext& operator=(const ScopedAppContext&) = delete;

private:
    AppContext m_saved;
};
