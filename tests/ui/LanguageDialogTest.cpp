#include <gtest/gtest.h>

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
