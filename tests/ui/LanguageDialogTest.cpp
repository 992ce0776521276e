/*
 * Runs the language dialog through ChooseLanguage and checks what is offered, what ends up in the
 * configuration and what the user is told. Most tests answer the dialog with a helper that is set
 * up before the call and afterwards holds what was shown; the last one lets the real dialog appear
 * and closes it from a timer. Store, recorder and helper are created afresh for each case, and
 * they must exist before ChooseLanguage, which returns only once the dialog has been answered.
 */
#include <gtest/gtest.h>
#include <wx/choicdlg.h>
#include <wx/config.h>
#include <wx/listbox.h>
#include <wx/timer.h>

#include <string>

#include "MessageRecorder.h"
#include "UiHelpers.h"
#include "app/LanguageDialog.h"

TEST(LanguageDialog, StoresTheChoiceAndAsksForARestart)
{
    const struct {
        int choice;
        const char* stored;
    } cases[] = {{0, "default"}, {1, "en_GB"}, {4, "it_IT"}, {5, "ru_RU"}, {6, "es_ES"}};
    for (const auto& c : cases) {
        ScopedStore store;
        MessageRecorder messages;
        AnswerLanguageDialog answer(c.choice);
        ChooseLanguage();
        EXPECT_EQ(answer.shownTitle, "Language selection");
        EXPECT_EQ(answer.shownChoices.size(), 7u);
        EXPECT_TRUE(answer.allChoicesVisible);
        // "absent" is what Read returns when the key is missing, so a value that was never written
        // can be told from a wrong one.
        EXPECT_EQ(wxConfigBase::Get()->Read("/Settings/ui_language", "absent"), c.stored);
        EXPECT_EQ(messages.Transcript(), "info: You must restart the program for this change to take effect.\n");
    }
}

// Each language in its own name, whatever the interface speaks, and the
// dialog starts on the choice in force.
TEST(LanguageDialog, NamesEachLanguageInItselfAndStartsOnTheStoredChoice)
{
    const wxArrayString own = [] {
        // The names are spelled as UTF-8 bytes. The French one is cut in two because a hexadecimal
        // escape takes in every hexadecimal digit after it, and "ais" begins with one.
        wxArrayString names;
        for (const char* name : {"English",
                 "Fran\xC3\xA7"
                 "ais",
                 "Deutsch", "Italiano", "\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9", "Espa\xC3\xB1ol"})
            names.push_back(wxString::FromUTF8(name));
        return names;
    }();
    // A stored code selects its own entry, such as "de_DE" entry 3; with nothing stored, or a code
    // not in the list, the selection falls back to entry 0.
    const struct {
        const char* interface;
        const char* stored; // nullptr: nothing stored
        int selected;
    } cases[] = {
        {"ru", nullptr, 0},
        {"ru", "default", 0},
        {"de", "de_DE", 3},
        {"fr", "ru_RU", 5},
        {"it", "es_ES", 6},
        {"en", "xx_NOPE", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.interface) + " " + (c.stored ? c.stored : "nothing"));
        Translated interface(c.interface);
        ScopedStore store;
        if (c.stored)
            wxConfigBase::Get()->Write("/Settings/ui_language", c.stored);
        MessageRecorder messages;
        // -1 cancels the dialog, so the case only looks at it.
        AnswerLanguageDialog answer(-1);
        ChooseLanguage();
        ASSERT_EQ(answer.shownChoices.size(), 7u);
        // Entry 0 is the default, so the languages start at 1.
        for (std::size_t i = 0; i < own.size(); ++i)
            EXPECT_EQ(answer.shownChoices[i + 1], own[i]) << i;
        EXPECT_EQ(answer.shownSelection, c.selected);
    }
}

TEST(LanguageDialog, CancellingChangesNothingAndSaysNothing)
{
    ScopedStore store;
    wxConfigBase::Get()->Write("/Settings/ui_language", "fr_FR");
    MessageRecorder messages;
    AnswerLanguageDialog answer(-1);
    ChooseLanguage();
    EXPECT_EQ(wxConfigBase::Get()->Read("/Settings/ui_language", "absent"), "fr_FR");
    EXPECT_EQ(messages.Transcript(), "");
}

// Shown for real: once on screen the list shows all seven entries, none
// below the fold, and the program's small default size does not hide one.
TEST(LanguageDialog, ShowsEveryEntryWithoutScrolling)
{
    ScopedStore store;
    MessageRecorder messages;
    // Both start at -1, so the test fails if the timer never finds the dialog.
    int rowsShown = -1;
    int entries = -1;
    wxTimer timer;
    // Fires inside the modal loop of ChooseLanguage, the only time the dialog is on screen. Ending
    // the dialog here is what lets that call return.
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        for (wxWindow* window : wxTopLevelWindows) {
            auto* dialog = dynamic_cast<wxSingleChoiceDialog*>(window);
            if (!dialog || !dialog->IsModal())
                continue;
            for (wxWindow* child : dialog->GetChildren())
                if (auto* list = dynamic_cast<wxListBox*>(child)) {
                    rowsShown = list->GetCountPerPage();
                    entries = static_cast<int>(list->GetCount());
                }
            dialog->EndModal(wxID_CANCEL);
        }
    });
    // Must be started before ChooseLanguage, which blocks.
    timer.StartOnce(700);
    ChooseLanguage();
    EXPECT_EQ(entries, 7);
    EXPECT_GE(rowsShown, entries);
    EXPECT_EQ(messages.Transcript(), "");
}
