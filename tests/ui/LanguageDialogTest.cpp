#include <gtest/gtest.h>
#include <wx/choicdlg.h>
#include <wx/listbox.h>
#include <wx/timer.h>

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
        EXPECT_EQ(wxConfigBase::Get()->Read("/Settings/ui_language", "absent"), c.stored);
        EXPECT_EQ(messages.Transcript(), "info: You must restart the program for this change to take effect.\n");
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
    int rowsShown = -1;
    int entries = -1;
    wxTimer timer;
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
    timer.StartOnce(700);
    ChooseLanguage();
    EXPECT_EQ(entries, 7);
    EXPECT_GE(rowsShown, entries);
    EXPECT_EQ(messages.Transcript(), "");
}
