// The toolkit's own texts follow the program's interface language: its
// stock buttons and its file and print dialogs through the system's message
// catalogues, the unsaved-changes question through labels of our own.

#include <gtest/gtest.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include <libintl.h>

#include "ModalAnswer.h"
#include "ScopedLocale.h"
#include "app/InterfaceLanguage.h"
#include "app/WxMessageSink.h"

TEST(ToolkitLanguage, ButtonsAndDialogsSpeakTheInterfaceLanguage)
{
    ScopedLocale restore;
    const struct {
        const char* language;
        const char* toolkitCancel; // the toolkit's own "_Cancel"
        // The box's labels, with the mnemonic marked the toolkit's way.
        const char* yes;
        const char* no;
        const char* cancel;
    } cases[] = {
        {"it_IT", "A_nnulla", "_Sì", "_No", "_Annulla"},
        {"de_DE", "_Abbrechen", "_Ja", "_Nein", "_Abbrechen"},
        {"ru_RU", "_Отмена", "_Да", "_Нет", "_Отмена"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        InterfaceLocale locale;
        locale.Init(LanguageForCanonicalName(c.language), CORVANE_OUTPUT_DIR "/languages");
        EXPECT_EQ(wxString::FromUTF8(dgettext("gtk30", "_Cancel")), wxString::FromUTF8(c.toolkitCancel));

        WxMessageSink sink;
        wxString yes, no, cancel;
        const struct {
            int button;
            YesNoCancel answer;
        } answers[] = {{wxID_YES, YesNoCancel::Yes}, {wxID_NO, YesNoCancel::No}, {wxID_CANCEL, YesNoCancel::Cancel}};
        for (const auto& a : answers) {
            ModalAnswer box([&](wxDialog* dialog) {
                auto* message = dynamic_cast<wxMessageDialog*>(dialog);
                if (message) {
                    yes = message->GetYesLabel();
                    no = message->GetNoLabel();
                    cancel = message->GetCancelLabel();
                }
                return a.button;
            });
            EXPECT_EQ(sink.AskYesNoCancel("?"), a.answer);
        }
        EXPECT_EQ(yes, wxString::FromUTF8(c.yes));
        EXPECT_EQ(no, wxString::FromUTF8(c.no));
        EXPECT_EQ(cancel, wxString::FromUTF8(c.cancel));
    }
}
