// Where the file dialogs start and what they propose, driven through the
// main frame's job commands.

#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/textctrl.h>

#include "AppFixture.h"
#include "MainFrameFixture.h"
#include "app/KalvexApp.h"
#include "document/Commessa.h"
#include "mainframe/MainFrame.h"

namespace {

class FileDialogsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = NewMainFrame();
        for (const wxString& folder : {old, jobs, exports})
            ASSERT_TRUE(wxFileName::Mkdir(folder));
        // A job that can be saved: no extruder, the client typed.
        frame->m_choEstrusore->SetSelection(0);
        frame->ExtruderChosen();
        frame->m_txtCliente->SetValue("Rossi <srl>");
    }
    void TearDown() override { CloseMainFrame(frame); }

    // The folder and name the last file dialog started with.
    std::pair<wxString, wxString> LastDialog() const
    {
        if (app.dialogFolders.empty())
            return {};
        return {app.dialogFolders.back(), app.dialogNames.back()};
    }

    AppFixture app;
    CMainFrame* frame = nullptr;
    const wxString old = app.dir.File("vecchia");
    const wxString jobs = app.dir.File("commesse");
    const wxString exports = app.dir.File("ordini");
};

using Dialog = std::pair<wxString, wxString>;

} // namespace

TEST_F(FileDialogsTest, JobDialogsStartAmongTheJobsAndProposeTheJobsName)
{
    CAppSettings& settings = wxGetApp().m_settings;
    settings.LastFolder = old;           // kept by an earlier version
    settings.LastExportFolder = exports; // an export since

    // The first save: the earlier version's folder, the client's name.
    app.savePaths = {jobs + "/cantiere"};
    ASSERT_TRUE(frame->SaveJob());
    EXPECT_EQ(LastDialog(), Dialog(old, "Rossi srl.zvt"));
    EXPECT_EQ(Job().FilePath, jobs + "/cantiere.zvt");

    // Opening starts among the jobs, not where the last export went.
    app.openPaths = {""};
    frame->OpenJob();
    EXPECT_EQ(LastDialog(), Dialog(jobs, ""));

    // Save As starts at the job's own file.
    app.savePaths = {""};
    EXPECT_FALSE(frame->SaveJobAs());
    EXPECT_EQ(LastDialog(), Dialog(jobs, "cantiere.zvt"));

    // A window list comes from its own folder, the earlier version's until one is chosen.
    app.openPaths = {""};
    frame->ImportWindows();
    EXPECT_EQ(LastDialog(), Dialog(old, ""));
    EXPECT_EQ(settings.LastExportFolder, exports);
    EXPECT_EQ(settings.LastJobFolder, jobs);
}

TEST_F(FileDialogsTest, NoToReplacingTheCompletedNameShowsTheSaveDialogAgain)
{
    app.savePaths = {jobs + "/cantiere"};
    ASSERT_TRUE(frame->SaveJob());
    app.dialogFolders.clear();
    app.dialogNames.clear();
    app.messages.ScriptAnswers({false});
    app.savePaths = {jobs + "/cantiere", jobs + "/secondo"};
    ASSERT_TRUE(frame->SaveJobAs());
    EXPECT_EQ(app.messages.Transcript(),
        "question: Il file da creare esiste gia': sei sicuro di volerlo sostituire?\n" + jobs + "/cantiere.zvt\n");
    ASSERT_EQ(app.dialogFolders.size(), 2u);
    EXPECT_EQ(LastDialog(), Dialog(jobs, "cantiere.zvt"));
    EXPECT_EQ(Job().FilePath, jobs + "/secondo.zvt");
}

TEST_F(FileDialogsTest, WithNothingKeptTheDialogsStartInTheDocumentsFolder)
{
    frame->m_txtCliente->SetValue("");
    Job().Cliente.clear();
    app.openPaths = {"", ""};
    frame->OpenJob();
    frame->ImportWindows();
    const wxString documents = wxStandardPaths::Get().GetDocumentsDir();
    ASSERT_EQ(app.dialogFolders.size(), 2u);
    EXPECT_EQ(app.dialogFolders[0], documents);
    EXPECT_EQ(app.dialogFolders[1], documents);
}
