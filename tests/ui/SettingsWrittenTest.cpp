// Every setting the user changes reaches the settings file at once, not at
// exit: a program that crashes afterwards loses none of them.

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/fileconf.h>
#include <wx/listctrl.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <functional>
#include <memory>

#include "AppFixture.h"
#include "MainFrameFixture.h"
#include "ModalAnswer.h"
#include "app/KalvexApp.h"
#include "dialogs/OpzioniDialog.h"
#include "mainframe/MainFrame.h"
#include "mainframe/WindowListCtrl.h"
#include "window/WindowEditor.h"

namespace {

class SettingsWrittenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = NewMainFrame();
        frame->Show();
        Pump(); // the frame's first size and place are stored as it settles
    }
    void TearDown() override { CloseMainFrame(frame); }

    // The settings file as another process would read it now.
    std::unique_ptr<wxFileConfig> Disk() const
    {
        return std::make_unique<wxFileConfig>(
            "Corvane", "Zorvath", app.dir.File("Corvane.conf"), wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    }
    CAppSettings SettingsOnDisk() const
    {
        CAppSettings settings;
        settings.LoadSettings(*Disk());
        return settings;
    }

    void ChooseExtruderAndProfile()
    {
        frame->m_choEstrusore->SetSelection(1);
        frame->ExtruderChosen();
        frame->m_choProfilo->SetSelection(0);
        frame->ProfileChosen();
        ASSERT_GT(Job().Profilo, 0);
    }

    // Runs the options command; fill edits the dialog, which then ends with button.
    void Options(const std::function<void(COpzioniDialog&)>& fill, int button)
    {
        ModalAnswer answer([&fill, button](wxDialog* shown) {
            auto* dialog = dynamic_cast<COpzioniDialog*>(shown);
            if (!dialog)
                return wxID_CANCEL;
            fill(*dialog);
            return button == wxID_OK && dialog->TransferDataFromWindow() ? wxID_OK : wxID_CANCEL;
        });
        frame->Options();
        EXPECT_EQ(answer.shown, 1);
    }

    AppFixture app;
    CMainFrame* frame = nullptr;
};

} // namespace

TEST_F(SettingsWrittenTest, OptionsConfirmedAreWrittenAndTheAutosaveTimerFollowsAtOnce)
{
    frame->StartAutosave(app.dir.File("state"), 30);
    ASSERT_TRUE(frame->m_autosaveTimer.IsRunning());
    EXPECT_EQ(frame->m_autosaveTimer.GetInterval(), 30000);

    Options(
        [](COpzioniDialog& d) {
            d.m_txtRagioneSociale->SetValue("Infissi Rossi\nVia Roma 1");
            d.m_chkOrdinaConfezioni->SetValue(true);
            d.m_spnSecondiSalvataggio->SetValue(45);
        },
        wxID_OK);
    CAppSettings disk = SettingsOnDisk();
    EXPECT_EQ(disk.RagioneSociale, "Infissi Rossi\nVia Roma 1");
    EXPECT_TRUE(disk.OrderInPacks);
    EXPECT_EQ(disk.AutosaveSeconds, 45);
    EXPECT_TRUE(frame->m_autosaveTimer.IsRunning());
    EXPECT_EQ(frame->m_autosaveTimer.GetInterval(), 45000);
    // The dialog's own place went to the file too.
    EXPECT_NE(Disk()->ReadLong("/WindowsLayout/10035/w", -1), -1);

    // Annulla changes nothing, on disk or in the timer.
    Options(
        [](COpzioniDialog& d) {
            d.m_txtRagioneSociale->SetValue("Altro");
            d.m_spnSecondiSalvataggio->SetValue(300);
        },
        wxID_CANCEL);
    disk = SettingsOnDisk();
    EXPECT_EQ(disk.RagioneSociale, "Infissi Rossi\nVia Roma 1");
    EXPECT_EQ(disk.AutosaveSeconds, 45);
    EXPECT_EQ(frame->m_autosaveTimer.GetInterval(), 45000);

    // The box cleared: no autosave, stored as 0.
    Options([](COpzioniDialog& d) { d.m_chkSalvataggioAutomatico->SetValue(false); }, wxID_OK);
    EXPECT_EQ(SettingsOnDisk().AutosaveSeconds, 0);
    EXPECT_FALSE(frame->m_autosaveTimer.IsRunning());
    Options([](COpzioniDialog& d) { d.m_chkSalvataggioAutomatico->SetValue(true); }, wxID_OK);
    EXPECT_EQ(SettingsOnDisk().AutosaveSeconds, 30); // the usual interval, shown beside the cleared box
    EXPECT_EQ(frame->m_autosaveTimer.GetInterval(), 30000);
}

TEST_F(SettingsWrittenTest, RecentFilesFoldersDefaultsAndTheLastProfileAreWrittenWhenTheyChange)
{
    const wxString folder = app.dir.File("cantieri");
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    const wxString path = folder + "/villa.zvt";
    WriteFileBytes(path, OneWindowJobFile("Rossi"));

    // Opened through the dialog: the file is a recent one and its folder is remembered.
    app.openPaths = {path};
    frame->OpenJob();
    CAppSettings disk = SettingsOnDisk();
    ASSERT_EQ(disk.m_fileHistory.GetCount(), 1u);
    EXPECT_EQ(disk.m_fileHistory.GetFile(0), path);
    EXPECT_EQ(disk.LastJobFolder, folder);

    // A recent file that has gone leaves the list, on disk too.
    wxRemoveFile(path);
    frame->OpenRecent(0);
    EXPECT_EQ(SettingsOnDisk().m_fileHistory.GetCount(), 0u);

    // A window confirmed: its options are the next window's, on disk.
    frame->StartNewJob();
    ChooseExtruderAndProfile();
    {
        ModalAnswer answer([](wxDialog* dialog) {
            return FillAndConfirm(dialog, [](WindowEditor& e) {
                e.m_txtNome.text = "Sala";
                e.m_txtQuantita.text = "2";
                e.m_txtLarghezzaAnta.text = "700";
                e.m_txtAltezzaAnta.text = "1300";
                e.m_txtSpessoreVetro.text = "24";
                e.m_radApertura.selection = 1;
                e.m_radConfezionamento.selection = 1;
                ChooseFirstHardware(e);
            });
        });
        frame->AddWindow();
    }
    ASSERT_EQ(Job().Serramenti.size(), 1u) << app.messages.Transcript();
    const CSerramento& window = Job().Serramenti[0];
    disk = SettingsOnDisk();
    EXPECT_EQ(disk.Apertura, 1);
    EXPECT_EQ(disk.Confezionamento, 1);
    EXPECT_EQ(disk.TipoCerniera, window.TipoCerniera);
    EXPECT_EQ(disk.CodiceComandoID, window.CodiceComandoID);
    EXPECT_EQ(disk.EstrusoreID, -1) << "the profile is remembered when the job is saved";

    // Saved: the extruder and profile for the next new job, and the file, are on disk.
    frame->m_txtCliente->SetValue("Verdi");
    const wxString saved = folder + "/verdi.zvt";
    app.savePaths = {saved};
    ASSERT_TRUE(frame->SaveJob());
    disk = SettingsOnDisk();
    EXPECT_EQ(disk.EstrusoreID, Job().Estrusore);
    EXPECT_EQ(disk.ProfiloID, Job().Profilo);
    ASSERT_EQ(disk.m_fileHistory.GetCount(), 1u);
    EXPECT_EQ(disk.m_fileHistory.GetFile(0), saved);
}

TEST_F(SettingsWrittenTest, TheFramesPlaceAndColumnsAreWrittenOnceTheyStopChanging)
{
    frame->Move(130, 140);
    frame->SetClientSize(700, 520);
    Pump();
    // Many moves, one write: it waits for the frame to keep still.
    ASSERT_TRUE(frame->m_geometryTimer.IsRunning());
    EXPECT_TRUE(frame->m_geometryTimer.IsOneShot());
    frame->m_geometryTimer.Notify(); // as when it runs out
    const wxPoint place = frame->GetPosition();
    CAppSettings disk = SettingsOnDisk();
    EXPECT_EQ(disk.x, place.x);
    EXPECT_EQ(disk.y, place.y);
    EXPECT_EQ(disk.w, 700);
    EXPECT_EQ(disk.h, 520);

    // A column the user widened.
    WindowListCtrl* list = frame->m_lstSerramenti;
    list->SetColumnWidth(0, 222);
    wxListEvent dragged(wxEVT_LIST_COL_END_DRAG, CMainFrame::ID_LIST);
    dragged.SetEventObject(list);
    dragged.m_col = 0;
    list->GetEventHandler()->ProcessEvent(dragged);
    ASSERT_TRUE(frame->m_geometryTimer.IsRunning());
    frame->m_geometryTimer.Notify();
    EXPECT_TRUE(Disk()->Read("/Settings/WindowListColumns", wxString()).StartsWith("222,"))
        << Disk()->Read("/Settings/WindowListColumns", wxString());
}
