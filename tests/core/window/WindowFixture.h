#pragma once

#include <gtest/gtest.h>
#include <wx/string.h>

#include <string>
#include <vector>

#include "MessageRecorder.h"
#include "TempDir.h"
#include "app/AppSettings.h"
#include "catalogue/Catalogue.h"
#include "document/Articolo.h"
#include "document/Commessa.h"
#include "window/WindowContext.h"

class WindowEditor;

// What the window editor reads (catalogue, LanguageID, job header, French
// flag) over a small catalogue built for the test. Messages are recorded,
// never shown.
//
// The catalogue holds one selection row per family for a typical window,
// every fixed article the bill names, descriptions "it <code>" in language
// 1 and "fr <code>" in language 2. Article identifiers listed in FAIL_IDS
// make their description look-up fail with a database error while the
// rows are read, so a test can break one look-up among many.
class WindowFixture : public ::testing::Test {
protected:
    WindowFixture();
    ~WindowFixture() override;

    // Builds and opens the catalogue: the standard content without the
    // table named by missingTable (if any), then extraSql.
    void OpenCatalogue(const wxString& extraSql = wxString(), const wxString& missingTable = wxString());

    TempDir dir;
    Catalogue catalogue;
    CAppSettings settings;
    CCommessa job;
    MessageRecorder messages;
    bool french = false;

    // What an editor opened now for the job would be given.
    WindowContext Context() { return {catalogue, settings.LanguageID, french, job.Estrusore, job.Profilo}; }

private:
    int m_opened = 0;
};

// A complete single window: left-hand, 800 x 1200 mm, glass 24 mm,
// hinge type 1 (feasible, 53 mm at most) in finish "RAL9010", espagnolette
// 1117 in finish "F9", standard pack, traditional operation, vertical
// pivot. The second-sash choices hold keeper 1796 and bolt 1760, selected,
// and the second-sash width is 700, so switching Tipologia makes a
// complete double window.
void MakeCompleteWindow(WindowEditor& editor);

// Replaces the hinge-type choice by one selected item.
void SelectHingeType(WindowEditor& editor, int code, bool feasible = true, int maxGlass = 50);

// "Codice|Finitura|NPezzi|Quantita|DescrCorta", one line each.
std::string Lines(const std::vector<CArticolo>& articles);

// The data-error box text for a database message.
std::string DataError(const std::string& databaseMessage);

// The data-error box of a look-up broken through FAIL_IDS.
std::string FailedLookUp();
