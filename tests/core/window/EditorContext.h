#pragma once

#include <wx/string.h>

#include "MessageRecorder.h"
#include "ScopedAppContext.h"
#include "TempDir.h"
#include "app/AppSettings.h"
#include "catalogue/Catalogue.h"
#include "document/Commessa.h"

// A small catalogue made for the test, and the application context the
// window editor reads (job, settings, catalogue, French flag), restored
// when the test ends. Messages are recorded, never shown.
class EditorContext {
public:
    // sql: INSERTs into the tables of a minimal catalogue schema.
    explicit EditorContext(const wxString& sql, int estrusore = 3, int profilo = 30);
    ~EditorContext();

    CCommessa job;
    CAppSettings settings;
    Catalogue catalogue;
    MessageRecorder messages;

private:
    TempDir m_dir;
    ScopedAppContext m_context{catalogue, settings, job};
};

// Rows for T_ARTICLES with every flag 'T': "(id, 'code')" entries.
wxString Articles(std::initializer_list<std::pair<int, const char*>> articles);
