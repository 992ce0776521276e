#include <gtest/gtest.h>
#include <wx/choicdlg.h>
#include <wx/fileconf.h>
#include <wx/listbox.h>
#include <wx/modalhook.h>

#include "MessageRecorder.h"
#include "TempDir.h"
#include "app/LanguageDialog.h"

namespace {

// Answers the language dialog without showing it: picks an entry, or cancels.
class AnswerLanguageDialog : public wxModalDialogHook {
public:
    explicit AnswerLanguageDialog(int choice) : m_choice(choice) { Register(); }
    ~AnswerLanguageDialog() override { Unregister(); }

    wxArrayString shownChoices;
    wxString shownTitle;

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* choose = wxDynamicCast(dialog, wxSingleChoiceDialog);
        if (!choose)
            return wxID_CANCEL;
        shownTitle = choose->GetTitle();
        for (wxWindow* child : choose->GetChildren())
            if (auto* list = wxDynamicCast(child, wxListBox))
                shownChoices = list->GetStrings();
        if (m_choice < 0)
            return wxID_CANCEL;
        choose->SetSelection(m_choice);
        return wxID_OK;
    }
    void Exit(wxDialog*) override { }

private:
    int m_choice;
};

} // namespace

TEST(LanguageDialog, StoresTheChoiceAndAsksForARestart)
{
    const struct {
        int choice;
        const char* stored;
    } cases[] = {{0, "default"}, {1, "en_GB"}, {4, "it_IT"}, {5, "ru_RU"}, {6, "es_ES"}};
    for (const auto& c : cases) {
        TempDir dir;
        delete wxConfigBase::Set(
            new wxFileConfig("Corvane", "Zorvath", dir.File("Corvane.conf"), wxEmptyString, wxCONFIG_USE_LOCAL_FILE));
        MessageRecorder messages;
        AnswerLanguageDialog answer(c.choice);
        ChooseLanguage();
        EXPECT_EQ(answer.shownTitle, "Language selection");
        EXPECT_EQ(answer.shownChoices.size(), 7u);
        EXPECT_EQ(wxConfigBase::Get()->Read("/Settings/ui_language", "absent"), c.stored);
        EXPECT_EQ(messages.Transcript(), "info: You must restart the program for this change to take effect.\n");
        delete wxConfigBase::Set(nullptr);
    }
}

TEST(LanguageDialog, CancellingChangesNothingAndSaysNothing)
{
    TempDir dir;
    delete wxConfigBase::Set(
        new wxFileConfig("Corvane", "Zorvath", dir.File("Corvane.conf"), wxEmptyString, wxCONFIG_USE_LOCAL_FILE));
    wxConfigBase::Get()->Write("/Settings/ui_language", "fr_FR");
    MessageRecorder messages;
    AnswerLanguageDialog answer(-1);
    ChooseLanguage();
    EXPECT_EQ(wxConfigBase::Get()->Read("/Settings/ui_language", "absent"), "fr_FR");
    EXPECT_EQ(messages.Transcript(), "");
    delete wxConfigBase::Set(nullptr);
}
