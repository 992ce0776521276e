/*
 * Drives the real COpzioniDialog and checks its layout, the code its buttons return, and what it
 * leaves in the settings store. Each test declares a ScopedStore before the dialog, so the store
 * outlives it and can still take what the dialog writes as it is destroyed. The modal tests queue
 * their clicks with CallAfter and then call ShowModal, whose event loop runs them. The option
 * tests work on the application's shared settings, so they keep a copy and put it back at the end.
 */
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choicdlg.h>
#include <wx/fileconf.h>
#include <wx/modalhook.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "MessageRecorder.h"
#include "TempDir.h"
#include "UiHelpers.h"
#include "app/KalvexApp.h"
#include "dialogs/OpzioniDialog.h"

namespace {

} // namespace

TEST(OpzioniDialog, BuildsItsControlsInOrder)
{
    ScopedStore store;
    COpzioniDialog dialog(nullptr);
    EXPECT_EQ(dialog.GetId(), 10035);
    EXPECT_EQ(dialog.GetTitle(), "Opzioni");
    EXPECT_EQ(dialog.GetName(), "dialog");
    EXPECT_FALSE(dialog.HasFlag(wxRESIZE_BORDER));
    EXPECT_TRUE(dialog.HasFlag(wxCLOSE_BOX));

    // The rows follow the order in which the dialog adds its children, because the loop below
    // pairs the two lists by position.
    const struct {
        wxClassInfo* kind;
        int id;
        const char* label;
    } controls[] = {
        {wxCLASSINFO(wxStaticText), wxID_STATIC, "Ragione sociale"},
        {wxCLASSINFO(wxTextCtrl), 10036, ""},
        {wxCLASSINFO(wxCheckBox), 10300, "Ordina a confezioni intere"},
        {wxCLASSINFO(wxCheckBox), 10301, "Disegni quotati nelle stampe"},
        {wxCLASSINFO(wxCheckBox), 10302, "Salvataggio automatico ogni"},
        {wxCLASSINFO(wxSpinCtrl), 10303, ""},
        {wxCLASSINFO(wxStaticText), wxID_STATIC, "secondi"},
        {wxCLASSINFO(wxButton), 10037, "Cambia lingua"},
        {wxCLASSINFO(wxButton), wxID_OK, "OK"},
        {wxCLASSINFO(wxButton), wxID_CANCEL, "Annulla"},
    };
    const wxWindowList& children = dialog.GetChildren();
    // This has to stop the test on a mismatch: the loop indexes the table once for each child, so
    // an extra child would read past its end.
    ASSERT_EQ(children.size(), std::size(controls));
    size_t i = 0;
    for (const wxWindow* child : children) {
        EXPECT_TRUE(child->IsKindOf(controls[i].kind)) << "control " << i;
        EXPECT_EQ(child->GetId(), controls[i].id) << "control " << i;
        // Text and spin fields hold a value, not a caption, so the empty labels in their rows are
        // not compared. Mnemonics are stripped from the rest so that an accelerator mark does not
        // count as a difference.
        if (!child->IsKindOf(wxCLASSINFO(wxTextCtrl)) && !child->IsKindOf(wxCLASSINFO(wxSpinCtrl))) {
            EXPECT_EQ(wxControl::RemoveMnemonics(child->GetLabel()), controls[i].label) << "control " << i;
        }
        ++i;
    }
    ASSERT_EQ(dialog.m_txtRagioneSociale, dialog.FindWindow(10036));
    EXPECT_TRUE(dialog.m_txtRagioneSociale->IsMultiLine());
    EXPECT_EQ(dialog.m_txtRagioneSociale->GetValue(), "");
    EXPECT_EQ(dialog.m_txtRagioneSociale->GetMinSize(), wxSize(400, 100));

    // The two wxBoxSizer rows are nested sizers. They are items 4 and 5, counted from 0, and are
    // opened and checked below.
    ExpectSizerHolds(dialog.GetSizer(),
        {
            {"wxStaticText", wxID_STATIC, 0, wxALL, 5},
            {"wxTextCtrl", 10036, 0, wxEXPAND | wxALL, 5},
            {"wxCheckBox", 10300, 0, wxALL, 5},
            {"wxCheckBox", 10301, 0, wxALL, 5},
            {"wxBoxSizer", 0, 0, 0, 0},
            {"wxBoxSizer", 0, 0, wxEXPAND | wxTOP | wxBOTTOM, 5},
        });
    ExpectSizerHolds(dialog.GetSizer()->GetItem(4)->GetSizer(),
        {
            {"wxCheckBox", 10302, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5},
            {"wxSpinCtrl", 10303, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5},
            {"wxStaticText", wxID_STATIC, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5},
        });
    // The cast relies on the table above, which expects a wxBoxSizer as item 5.
    wxSizer* row = dialog.GetSizer()->GetItem(5)->GetSizer();
    EXPECT_EQ(static_cast<wxBoxSizer*>(row)->GetOrientation(), wxHORIZONTAL);
    // The spacer is the one item with proportion 1, so it takes all the spare width and keeps OK
    // and Annulla at the far end of the row.
    ExpectSizerHolds(row,
        {
            {"wxButton", 10037, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5},
            {"spacer", 0, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5},
            {"wxButton", wxID_OK, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5},
            {"wxButton", wxID_CANCEL, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5},
        });
    // Even with no spare width the spacer keeps a gap of 5 by 5.
    EXPECT_EQ(row->GetItem(1)->GetMinSize(), wxSize(5, 5));

    // The sizer's needs set the floor: the dialog can be no smaller than its controls.
    EXPECT_EQ(dialog.GetMinClientSize(), dialog.GetSizer()->GetMinSize());
}

TEST(OpzioniDialog, OkAndAnnullaEndTheDialogWithTheirIds)
{
    ScopedStore store;
    for (const int button : {wxID_OK, wxID_CANCEL}) {
        COpzioniDialog dialog(nullptr);
        // The click must be queued first, since ShowModal returns only after the dialog has ended.
        // Capturing the dialog by reference works because it is still alive while its own loop
        // runs the call.
        wxTheApp->CallAfter([&dialog, button] {
            // The event is made by hand and given to the button's own handler; as a command event
            // it travels up to the dialog if the button does not handle it.
            wxCommandEvent click(wxEVT_BUTTON, button);
            click.SetEventObject(dialog.FindWindow(button));
            dialog.FindWindow(button)->GetEventHandler()->ProcessEvent(click);
            // wxID_NONE matches neither button, so a dead button shows up as a failed comparison
            // below.
            if (dialog.IsModal())
                dialog.EndModal(wxID_NONE); // the button did nothing: do not hang
        });
        EXPECT_EQ(dialog.ShowModal(), button);
    }
}

TEST(OpzioniDialog, CambiaLinguaStoresTheChosenLanguageAndLeavesTheNameAlone)
{
    ScopedStore store;
    MessageRecorder messages;
    COpzioniDialog dialog(nullptr);
    // ChangeValue sets the text without sending a text event, so no handler runs because of it.
    dialog.m_txtRagioneSociale->ChangeValue("Ditta Bianchi");
    // This must exist before the click, because the language choice opens while the click is being
    // processed.
    AnswerLanguageDialog answer(4); // "Italian"

    wxWindow* button = dialog.FindWindow(10037);
    ASSERT_NE(button, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, 10037);
    click.SetEventObject(button);
    // ProcessEvent returns after the handler has finished, so the results can be checked at once.
    // The options dialog is not modal here and needs no queued call.
    button->GetEventHandler()->ProcessEvent(click);

    EXPECT_EQ(answer.shown, 1);
    EXPECT_EQ(store.Store().Read("/Settings/ui_language", "absent"), "it_IT");
    EXPECT_EQ(messages.Transcript(), "info: You must restart the program for this change to take effect.\n");
    EXPECT_EQ(dialog.m_txtRagioneSociale->GetValue(), "Ditta Bianchi");
}

TEST(OpzioniDialog, ReopensWhereItWasClosed)
{
    ScopedStore store;
    wxSize minimum;
    {
        COpzioniDialog dialog(nullptr);
        // The minimum depends on the fonts and theme, so the test measures it and adds to it. A
        // size 40 wider and 30 higher is above the floor and can't be mistaken for the default
        // one.
        minimum = dialog.GetMinClientSize();
        dialog.Move(210, 160);
        dialog.SetClientSize(minimum.GetWidth() + 40, minimum.GetHeight() + 30);
    }
    // The dialog's id names its group in the store. The fallback of -1 tells a missing entry from
    // a stored position.
    EXPECT_EQ(store.Store().ReadLong("/WindowsLayout/10035/x", -1), 210);
    EXPECT_EQ(store.Store().ReadLong("/WindowsLayout/10035/y", -1), 160);

    COpzioniDialog dialog(nullptr);
    EXPECT_EQ(dialog.GetPosition(), wxPoint(210, 160));
    EXPECT_EQ(dialog.GetClientSize(), wxSize(minimum.GetWidth() + 40, minimum.GetHeight() + 30));
}

TEST(OpzioniDialog, CanBeMadeByClassNameAndCreatedLater)
{
    ScopedStore store;
    {
        // Never created: nothing to remember.
        std::unique_ptr<wxObject> bare(wxCreateDynamicObject("COpzioniDialog"));
        ASSERT_NE(wxDynamicCast(bare.get(), COpzioniDialog), nullptr);
    }
    // Read after the block, when the destructor of the dialog that had no window has already run.
    EXPECT_FALSE(store.Store().HasGroup("/WindowsLayout"));

    // The object is made by its default constructor, and the window exists only after Create. The
    // unique_ptr owns it; the cast pointer below is just a view of it.
    std::unique_ptr<wxObject> object(wxCreateDynamicObject("COpzioniDialog"));
    auto* dialog = wxDynamicCast(object.get(), COpzioniDialog);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->Create(nullptr));
    EXPECT_EQ(dialog->GetId(), 10035);
    EXPECT_EQ(dialog->m_txtRagioneSociale, dialog->FindWindow(10036));
}

namespace {

// One yes/no option of the dialog: its box, the setting it stands for, the
// other option's setting (which the box must leave alone), its settings key
// and the value a fresh store gives.
struct OptionBox {
    // Pointers to members are tied to no object, so one OptionBox can pick the box out of each new
    // dialog and the setting out of the application's settings, a fresh copy or a reloaded one.
    wxCheckBox* COpzioniDialog::*box;
    int id;
    bool CAppSettings::*setting;
    bool CAppSettings::*other;
    const char* key;
    bool byDefault;
};

// The box shows the settings' value; OK stores the box, Annulla leaves the
// settings alone, the other option is untouched, and the settings file keeps
// the value for the next start.
void CheckOptionBox(const OptionBox& option)
{
    ScopedStore store;
    CAppSettings& settings = wxGetApp().m_settings;
    // A full copy, while the line above is a reference: the cases below change the application's
    // own settings.
    const CAppSettings saved = settings;
    // Queues the tick and the click, then runs the dialog and hands back its code. The order
    // matters, as nothing after ShowModal runs until the dialog has ended.
    const auto answer = [&option](COpzioniDialog& dialog, bool check, int button) {
        wxTheApp->CallAfter([&dialog, &option, check, button] {
            (dialog.*option.box)->SetValue(check);
            wxCommandEvent click(wxEVT_BUTTON, button);
            click.SetEventObject(dialog.FindWindow(button));
            dialog.FindWindow(button)->GetEventHandler()->ProcessEvent(click);
            if (dialog.IsModal())
                dialog.EndModal(wxID_NONE); // the button did nothing: do not hang
        });
        return dialog.ShowModal();
    };
    {
        // Nothing has been saved yet, so loading has to come up with the default by itself.
        CAppSettings fresh;
        fresh.LoadSettings(store.Store());
        EXPECT_EQ(fresh.*option.setting, option.byDefault);
    }
    const struct {
        bool before;
        bool check;
        int button;
        bool after;
    } cases[] = {
        {false, true, wxID_OK, true},
        {true, false, wxID_OK, false},
        {false, true, wxID_CANCEL, false},
        {true, false, wxID_CANCEL, true},
    };
    for (const auto& c : cases) {
        settings.*option.setting = c.before;
        // The other option gets the opposite value, so a box tied to the wrong setting would show
        // that value and fail the check on the box.
        settings.*option.other = !c.before;
        // Made after the settings are set, because the box is expected to show them before
        // ShowModal is called. In the first case the setting goes from false to true through OK;
        // in the third the same tick ends in Annulla and it stays false.
        COpzioniDialog dialog(nullptr);
        ASSERT_EQ(dialog.*option.box, dialog.FindWindow(option.id));
        EXPECT_EQ((dialog.*option.box)->GetValue(), c.before);
        EXPECT_EQ(answer(dialog, c.check, c.button), c.button);
        EXPECT_EQ(settings.*option.setting, c.after) << c.before << " " << c.check << " " << c.button;
        EXPECT_EQ(settings.*option.other, !c.before) << "the other option is left as it was";
    }

    // Starting from the default and answering the opposite makes the saved value differ from what
    // an empty store would give.
    settings.*option.setting = option.byDefault;
    {
        COpzioniDialog dialog(nullptr);
        answer(dialog, !option.byDefault, wxID_OK);
    }
    settings.SaveSettings(store.Store());
    // The fallback is the default, so a key that was never written fails here.
    EXPECT_EQ(store.Store().ReadBool(option.key, option.byDefault), !option.byDefault);
    // A new object can only have got the changed value from the store.
    CAppSettings back;
    back.LoadSettings(store.Store());
    EXPECT_EQ(back.*option.setting, !option.byDefault);
    // The settings belong to the application and would otherwise carry over into later tests.
    settings = saved;
}

} // namespace

TEST(OpzioniDialog, OrdinaAConfezioniIntereIsStoredByOk)
{
    CheckOptionBox({&COpzioniDialog::m_chkOrdinaConfezioni, 10300, &CAppSettings::OrderInPacks,
        &CAppSettings::PrintDrawings, "/Settings/OrderInPacks", false});
}

TEST(OpzioniDialog, DisegniQuotatiNelleStampeIsStoredByOk)
{
    CheckOptionBox({&COpzioniDialog::m_chkDisegniStampe, 10301, &CAppSettings::PrintDrawings,
        &CAppSettings::OrderInPacks, "/Settings/PrintDrawings", true});
}

// The autosave interval: a box that switches it on and the seconds beside
// it, 10 s to 10 minutes. A stored 0 (none) shows as a cleared box with the
// usual interval ready; OK stores what is shown, Annulla nothing.
TEST(OpzioniDialog, TheAutosaveIntervalIsShownAndStoredByOk)
{
    ScopedStore store;
    CAppSettings& settings = wxGetApp().m_settings;
    const CAppSettings saved = settings;
    // The second row clears the box and leaves 45 in the field, yet 0 is stored: the box decides.
    // In the last two rows 5 is raised to 10 and 3600 lowered to 600.
    const struct {
        int stored;
        bool shownOn;
        int shownSeconds;
        bool check;
        int seconds;
        int button;
        int after;
    } cases[] = {
        {30, true, 30, true, 120, wxID_OK, 120},
        {45, true, 45, false, 45, wxID_OK, 0},
        {0, false, 30, true, 600, wxID_OK, 600},
        {0, false, 30, true, 60, wxID_CANCEL, 0},
        {90, true, 90, true, 5, wxID_OK, 10}, // the field takes no less than 10 s
        {90, true, 90, true, 3600, wxID_OK, 600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        settings.AutosaveSeconds = c.stored;
        COpzioniDialog dialog(nullptr);
        ASSERT_EQ(dialog.m_chkSalvataggioAutomatico, dialog.FindWindow(10302));
        ASSERT_EQ(dialog.m_spnSecondiSalvataggio, dialog.FindWindow(10303));
        EXPECT_EQ(dialog.m_chkSalvataggioAutomatico->GetValue(), c.shownOn);
        EXPECT_EQ(dialog.m_spnSecondiSalvataggio->GetValue(), c.shownSeconds);
        // With the box cleared the field still holds 30 but can't be edited.
        EXPECT_EQ(dialog.m_spnSecondiSalvataggio->IsEnabled(), c.shownOn);
        EXPECT_EQ(dialog.m_spnSecondiSalvataggio->GetMin(), 10);
        EXPECT_EQ(dialog.m_spnSecondiSalvataggio->GetMax(), 600);

        wxTheApp->CallAfter([&dialog, &c] {
            wxCheckBox* box = dialog.m_chkSalvataggioAutomatico;
            box->SetValue(c.check);
            // SetValue on a check box sends no event, so the toggle is sent by hand to let the
            // dialog switch the seconds field on or off.
            wxCommandEvent toggled(wxEVT_CHECKBOX, box->GetId());
            toggled.SetEventObject(box);
            toggled.SetInt(c.check ? 1 : 0);
            box->GetEventHandler()->ProcessEvent(toggled);
            EXPECT_EQ(dialog.m_spnSecondiSalvataggio->IsEnabled(), c.check);
            // Set after the toggle, so that the value clicked away is the one from the table
            // whatever the toggle did to the field.
            dialog.m_spnSecondiSalvataggio->SetValue(c.seconds);
            wxCommandEvent click(wxEVT_BUTTON, c.button);
            click.SetEventObject(dialog.FindWindow(c.button));
            dialog.FindWindow(c.button)->GetEventHandler()->ProcessEvent(click);
            if (dialog.IsModal())
                dialog.EndModal(wxID_NONE); // the button did nothing: do not hang
        });
        EXPECT_EQ(dialog.ShowModal(), c.button);
        EXPECT_EQ(settings.AutosaveSeconds, c.button == wxID_OK ? c.after : c.stored);
    }
    settings = saved;
}
