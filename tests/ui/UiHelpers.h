#pragma once

#include <wx/arrstr.h>
#include <wx/confbase.h>
#include <wx/modalhook.h>

#include <string>
#include <vector>

#include "ScopedLocale.h"
#include "TempDir.h"

class wxSizer;
class wxSizerItem;

// One item of a sizer as a dialog's layout should hold it.
struct SizerEntry {
    const char* kind; // the class of the window or sizer, or "spacer"
    int id;           // the window's id; wxID_ANY checks none (and sizers and spacers have none)
    int proportion;
    int flags;
    int border;
};

// The class name of the window or sizer an item holds, or "spacer".
std::string KindOf(const wxSizerItem* item);
// Checks the sizer's items, in order, against the entries.
void ExpectSizerHolds(wxSizer* sizer, const std::vector<SizerEntry>& expected);

// A private settings store, in a temporary folder, for the object's lifetime.
class ScopedStore {
public:
    ScopedStore();
    ~ScopedStore();
    ScopedStore(const ScopedStore&) = delete;
    ScopedStore& operator=(const ScopedStore&) = delete;

    wxConfigBase& Store() { return *wxConfigBase::Get(false); }

private:
    TempDir m_dir;
};

// The interface in one of the program's catalogues until the object goes.
class Translated {
public:
    explicit Translated(const wxString& language);
    ~Translated();
    Translated(const Translated&) = delete;
    Translated& operator=(const Translated&) = delete;

private:
    ScopedLocale m_untranslatedAfterwards;
};

// Answers the language dialog without showing it: picks an entry (or
// cancels for a negative choice) and remembers what the dialog offered.
class AnswerLanguageDialog : public wxModalDialogHook {
public:
    explicit AnswerLanguageDialog(int choice);
    ~AnswerLanguageDialog() override;

    int shown = 0; // every modal dialog that tried to open
    wxString shownTitle;
    wxArrayString shownChoices;
    int shownSelection = -1;        // the entry selected as the dialog opened
    bool allChoicesVisible = false; // the list is tall enough for every entry

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog*) override { }

private:
    int m_choice;
};
