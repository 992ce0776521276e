#pragma once

#include <wx/string.h>

#include "MessageRecorder.h"
#include "TempDir.h"
#include "app/AppSettings.h"
#include "catalogue/Catalogue.h"
#include "document/Commessa.h"
#include "window/WindowContext.h"

// A small catalogue made for the test, and what the window editor reads
// (job header, LanguageID, catalogue, French flag). Messages are recorded,
// never shown.
class EditorContext {
public:
    // sql: INSERTs into the tables of a minimal catalogue schema.
    explicit EditorContext(const wxString& sql, int estrusore = 3, int profilo = 30);
    ~EditorContext();

    CCommessa job;
    CAppSettings settings;
    Catalogue catalogue;
    MessageRecorder messages;
    bool french = false;

    // What an editor opened now for the job would be given.
    WindowContext Context() { return {catalogue, settings.LanguageID, french, job.Estrusore, job.Profilo}; }

private:
    TempDir m_dir;
};

// Rows for T_ARTICLES with every flag 'T': "(id, 'code')" entries.
wxString Articles(std::initializer_list<std::pair<int, const char*>> articles);
