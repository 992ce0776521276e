/*
 * Covers where file dialogs start and which names they propose. The settings remember a folder for
 * jobs, exports and imports separately, with an older common folder and then the documents folder
 * as fallbacks. The remaining tests check the text rules: adding an extension, turning a client's
 * name into a file name, and choosing between the job file's name and the client's.
 */
#include <gtest/gtest.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

#include "TempDir.h"
#include "app/AppSettings.h"
#include "app/Folders.h"

TEST(Folders, EachKindStartsWhereOneOfItsKindWasChosenLast)
{
    TempDir dir;
    const wxString jobs = dir.File("commesse");
    const wxString exports = dir.File("ordini");
    const wxString old = dir.File("vecchia");
    for (const wxString& folder : {jobs, exports, old})
        ASSERT_TRUE(wxFileName::Mkdir(folder));
    const wxString documents = wxStandardPaths::Get().GetDocumentsDir();

    CAppSettings settings;
    for (FileKind kind : {FileKind::Job, FileKind::Export, FileKind::Import})
        EXPECT_EQ(FileDialogFolder(settings, kind), documents) << "nothing chosen yet";

    // The folder of the earlier versions stands in for every kind.
    settings.LastFolder = old;
    for (FileKind kind : {FileKind::Job, FileKind::Export, FileKind::Import})
        EXPECT_EQ(FileDialogFolder(settings, kind), old);

    // The files named here need not exist, since just the folder part is kept. Nothing is
    // remembered for imports, so that kind still gets the common folder afterwards.
    RememberFolderOf(settings, FileKind::Job, jobs + "/rossi.zvt");
    RememberFolderOf(settings, FileKind::Export, exports + "/rossi.pdf");
    EXPECT_EQ(FileDialogFolder(settings, FileKind::Job), jobs);
    EXPECT_EQ(FileDialogFolder(settings, FileKind::Export), exports);
    EXPECT_EQ(FileDialogFolder(settings, FileKind::Import), old);
    EXPECT_EQ(settings.LastFolder, old) << "only read, for the kinds without a folder";

    // A folder that is gone falls back in the same order.
    ASSERT_TRUE(wxFileName::Rmdir(exports));
    EXPECT_EQ(FileDialogFolder(settings, FileKind::Export), old);
    ASSERT_TRUE(wxFileName::Rmdir(old));
    EXPECT_EQ(FileDialogFolder(settings, FileKind::Export), documents);
    EXPECT_EQ(FileDialogFolder(settings, FileKind::Job), jobs);

    // A bare name chosen (no folder) changes nothing.
    RememberFolderOf(settings, FileKind::Job, "rossi.zvt");
    EXPECT_EQ(settings.LastJobFolder, jobs);
}

TEST(Folders, TheFoldersOfEachKindAreKeptInTheSettings)
{
    TempDir dir;
    const wxString file = dir.File("Corvane.conf");
    CAppSettings settings;
    settings.LastJobFolder = "/lavori/commesse";
    settings.LastExportFolder = "/lavori/ordini";
    settings.LastImportFolder = "/lavori/elenchi";
    {
        // The block matters: wxFileConfig writes pending changes when it is destroyed, so the file
        // can be read only after it closes.
        wxFileConfig config("Corvane", "Zorvath", file, wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
        settings.SaveSettings(config);
    }
    const std::string text = ReadFileBytes(file);
    EXPECT_NE(text.find("LastJobFolder=/lavori/commesse\nLastExportFolder=/lavori/ordini\n"
                        "LastImportFolder=/lavori/elenchi\n"),
        std::string::npos)
        << text;
    // An existing user's store holds only the common folder.
    WriteFileBytes(file, "[Settings]\nLastFolder=/vecchia\nLastExportFolder=/lavori/ordini\n");
    // Keys absent from the file come back empty and are not filled from LastFolder. The fallback
    // belongs to the lookup, not to loading.
    CAppSettings back;
    // Created after the file is rewritten, because wxFileConfig reads its file on construction.
    wxFileConfig config("Corvane", "Zorvath", file, wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    back.LoadSettings(config);
    EXPECT_EQ(back.LastFolder, "/vecchia");
    EXPECT_EQ(back.LastExportFolder, "/lavori/ordini");
    EXPECT_EQ(back.LastJobFolder, "");
    EXPECT_EQ(back.LastImportFolder, "");
}

TEST(Folders, AnExtensionIsAddedOnlyToANameWithoutOne)
{
    // The dot is looked for in the last part of the path only, so "ordini.2024/rossi" still gets
    // ".pdf". A closing dot counts as an extension already typed. A path ending in a slash, or an
    // empty one, has no name to extend and stays as it is.
    const struct {
        const char* path;
        const char* extended;
    } cases[] = {
        {"/home/u/ordine", "/home/u/ordine.pdf"},
        {"/home/u/ordine.pdf", "/home/u/ordine.pdf"},
        {"/home/u/ordine.txt", "/home/u/ordine.txt"}, // another extension typed on purpose
        {"/home/u/ordine.", "/home/u/ordine."},
        {"/home/u/ordini.2024/rossi", "/home/u/ordini.2024/rossi.pdf"},
        {"ordine", "ordine.pdf"},
        {"/home/u/", "/home/u/"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithExtension(c.path, ".pdf"), c.extended) << c.path;
}

TEST(Folders, TheClientBecomesASafeFileName)
{
    // Characters that file systems refuse become blanks, runs of blanks shrink to one, and dots,
    // dashes and blanks at the start are dropped, as are dots and blanks at the end. Thus
    // "../../etc/passwd" comes out as "etc passwd". Letters of other alphabets stay. A name with
    // nothing usable gives an empty text, which callers must expect.
    const struct {
        const char* client;
        const char* name;
    } cases[] = {
        {"Rossi & Figli", "Rossi & Figli"},
        {"Rossi & Figli <srl>", "Rossi & Figli srl"},
        {"../../etc/passwd", "etc passwd"},
        {"a/b\\c:d*e?f\"g|h", "a b c d e f g h"},
        {"  Bianchi\t\nS.p.A.  ", "Bianchi S.p.A"},
        {".nascosto", "nascosto"},
        {"-rf", "rf"},
        {"Müller Fenster – Köln", "Müller Fenster – Köln"},
        {"Окна Москва", "Окна Москва"},
        {"...", ""},
        {"/", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SafeFileName(wxString::FromUTF8(c.client)), wxString::FromUTF8(c.name)) << c.client;
    // Long names are cut: 200 characters in, 80 out.
    EXPECT_EQ(SafeFileName(wxString('x', 200)).length(), 80u);
}

TEST(Folders, ProposedNamesComeFromTheJobFileElseTheClient)
{
    EXPECT_EQ(ProposedJobFileName("/lavori/rossi.zvt", "Verdi"), "rossi.zvt");
    EXPECT_EQ(ProposedJobFileName("/lavori/rossi.old", "Verdi"), "rossi.old") << "Save As keeps the current name";
    EXPECT_EQ(ProposedJobFileName("", "Verdi <srl>"), "Verdi srl.zvt");
    // A client that cleans to nothing gives no proposal at all, not a bare ".zvt".
    EXPECT_EQ(ProposedJobFileName("", " / "), "");
    EXPECT_EQ(ProposedJobFileName("", ""), "");

    EXPECT_EQ(ProposedExportFileName("/lavori/rossi.zvt", "Verdi", ".pdf"), "rossi.pdf");
    // Just the last extension is replaced, so the dot within the name survives.
    EXPECT_EQ(ProposedExportFileName("/lavori/cantiere.rossi.zvt", "Verdi", ".txt"), "cantiere.rossi.txt");
    // The client's closing dot is dropped before the extension is added, which avoids "C..txt".
    EXPECT_EQ(ProposedExportFileName("", "Verdi & C.", ".txt"), "Verdi & C.txt");
    EXPECT_EQ(ProposedExportFileName("", "", ".pdf"), "");
}
