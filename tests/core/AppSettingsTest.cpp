/*
 * Takes the settings record through a wxFileConfig file and back, and checks the limits of the
 * recent-files list and of the window geometry. The store tests open a config on a file in a
 * temporary folder, fill or load a CAppSettings, then compare it with a second record or with the
 * file's text. A config may hold changes in memory, so a test that reads the file either ends the
 * saving config first or calls Store, which has to reach the disk by itself. The last two tests
 * use no file.
 */
#include <gtest/gtest.h>
#include <wx/fileconf.h>

#include <functional>
#include <memory>

#include "TempDir.h"
#include "app/AppSettings.h"
#include "app/Geometry.h"

namespace {

// The local-file flag alone keeps machine-wide settings out. Each call parses the file as it is at
// that moment, and the config writes pending changes at the latest when it is destroyed.
std::unique_ptr<wxFileConfig> ConfigAt(const wxString& path)
{
    return std::make_unique<wxFileConfig>("Corvane", "Zorvath", path, wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
}

} // namespace

// The fields set beforehand differ from their defaults, so a load that skips missing keys instead
// of applying defaults fails here.
TEST(AppSettings, DefaultsOnAnEmptyStore)
{
    TempDir dir;
    auto config = ConfigAt(dir.File("Corvane.conf"));
    CAppSettings s;
    s.x = s.y = s.w = s.h = 1;
    s.Maximized = true;
    s.OrderInPacks = true;
    s.PrintDrawings = false;
    s.LoadSettings(*config);
    EXPECT_EQ(s.x, 50);
    EXPECT_EQ(s.y, 50);
    EXPECT_EQ(s.w, 600);
    EXPECT_EQ(s.h, 400);
    EXPECT_FALSE(s.Maximized);
    EXPECT_EQ(s.RagioneSociale, "");
    EXPECT_FALSE(s.OrderInPacks);
    EXPECT_TRUE(s.PrintDrawings);
    EXPECT_EQ(s.m_fileHistory.GetCount(), 0u);
    // One sum covers six choices: a single one left non-zero moves it away from 0. The ids below
    // use -1 for nothing chosen, so they are checked apart.
    EXPECT_EQ(s.Manovra + s.Fulcro + s.Apertura + s.Confezionamento + s.TipoCerniera + s.TipoComando, 0);
    EXPECT_EQ(s.FinituraCernieraID, -1);
    EXPECT_EQ(s.CodiceComandoID, -1);
    EXPECT_EQ(s.FinituraComandoID, -1);
    EXPECT_EQ(s.EstrusoreID, -1);
    EXPECT_EQ(s.ProfiloID, -1);
}

// The file's text is checked as well as the loaded record: a key renamed in both saving and
// loading would pass a round trip, yet lose the settings in existing files.
TEST(AppSettings, SaveWritesTheStoreLayoutAndLoadReadsItBack)
{
    TempDir dir;
    const wxString file = dir.File("Corvane.conf");
    CAppSettings s;
    s.x = 10;
    s.y = 60;
    s.w = 800;
    s.h = 500;
    s.RagioneSociale = "Serramenti Rossi & C.";
    s.LastFolder = "/jobs";
    // b.zvt is added last and so must be stored as file1.
    s.m_fileHistory.AddFile("/jobs/a.zvt");
    s.m_fileHistory.AddFile("/jobs/b.zvt");
    s.Manovra = 1;
    s.Fulcro = 1;
    s.Apertura = 1;
    s.Confezionamento = 1;
    s.TipoCerniera = 5;
    s.FinituraCernieraID = 3;
    s.TipoComando = 1;
    s.CodiceComandoID = -100;
    s.FinituraComandoID = 9;
    s.EstrusoreID = -1000;
    s.ProfiloID = 42;
    s.OrderInPacks = true;
    s.PrintDrawings = false;
    {
        // The inner block destroys the config, and so flushes it, before the file is read.
        auto config = ConfigAt(file);
        s.SaveSettings(*config);
    }
    const std::string text = ReadFileBytes(file);
    // Each fragment fixes the order of its keys, but the fragments may stand anywhere in the file.
    // The empty file3 and file9 show that unused slots are written too, which overwrites entries
    // of a longer list saved earlier.
    for (const char* expected : {"[Mainframe/Layout]\nx=10\ny=60\nw=800\nh=500\nMaximized=0\n",
             "[Settings]\nRagioneSociale=", "\nOrderInPacks=1\nPrintDrawings=0\n",
             "[Settings/MRU]\nfile1=/jobs/b.zvt\nfile2=/jobs/a.zvt\nfile3=\n", "file9=\n",
             "[Settings/DefaultSerramenti]\nManovra=1\nFulcro=1\nApertura=1\nConfezionamento=1\nTipoCerniera=5\n"
             "FinituraCernieraID=3\nTipoComando=1\nCodiceComandoID=-100\nFinituraComandoID=9\nEstrusoreID=-1000\n"
             "ProfiloID=42\n"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n---\n" << text;

    CAppSettings back;
    auto config = ConfigAt(file);
    back.LoadSettings(*config);
    EXPECT_EQ(back.x, 10);
    EXPECT_EQ(back.h, 500);
    EXPECT_EQ(back.RagioneSociale, "Serramenti Rossi & C.");
    EXPECT_EQ(back.LastFolder, "/jobs");
    ASSERT_EQ(back.m_fileHistory.GetCount(), 2u);
    EXPECT_EQ(back.m_fileHistory.GetFile(0), "/jobs/b.zvt");
    EXPECT_EQ(back.TipoCerniera, 5);
    EXPECT_EQ(back.CodiceComandoID, -100);
    EXPECT_EQ(back.EstrusoreID, -1000);
    EXPECT_EQ(back.ProfiloID, 42);
    EXPECT_TRUE(back.OrderInPacks);
    EXPECT_FALSE(back.PrintDrawings);
}

// Saves x=100 from a normal frame, then x=0 from a maximised one. The second save must store the
// flag but leave the 100, so that the frame can later return to its normal place.
TEST(AppSettings, AMaximisedFrameKeepsTheEarlierGeometry)
{
    TempDir dir;
    const wxString file = dir.File("Corvane.conf");
    CAppSettings s;
    s.x = 100;
    {
        auto config = ConfigAt(file);
        s.SaveSettings(*config);
    }
    s.x = 0;
    s.Maximized = true;
    {
        auto config = ConfigAt(file);
        s.SaveSettings(*config);
    }
    CAppSettings back;
    auto config = ConfigAt(file);
    back.LoadSettings(*config);
    EXPECT_EQ(back.x, 100);
    EXPECT_TRUE(back.Maximized);
}

TEST(AppSettings, TheAutosaveIntervalIsReadWithinItsRange)
{
    TempDir dir;
    // A missing value gives 30 seconds, zero or less gives 0, and the rest is held between 10 and
    // 600: 1 becomes 10 and 601 becomes 600.
    const struct {
        bool stored;
        long value;
        int seconds;
    } cases[] = {
        {false, 0, 30},
        {true, 120, 120},
        {true, 0, 0}, // no autosave
        {true, -5, 0},
        {true, 1, 10},
        {true, 10, 10},
        {true, 600, 600},
        {true, 601, 600},
        {true, 100000000, 600},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // A file for each case, so that the case without a stored value cannot find one from
        // another round.
        const wxString file = dir.File(wxString::Format("%d.conf", n++));
        auto config = ConfigAt(file);
        if (c.stored)
            config->Write("/Settings/AutosaveSeconds", c.value);
        // The store and the loaded record must agree on the interval, since the range applies to
        // both ways of reading it.
        EXPECT_EQ(SettingsStore(*config).AutosaveSeconds(), c.seconds);
        CAppSettings s;
        s.LoadSettings(*config);
        EXPECT_EQ(s.AutosaveSeconds, c.seconds);
        // Written back, it keeps its meaning.
        s.SaveSettings(*config);
        EXPECT_EQ(SettingsStore(*config).AutosaveSeconds(), c.seconds);
    }
}

// Every change the user confirms is stored at once: the file on disk holds
// it while the program still runs, whatever happens to the process next.
TEST(AppSettings, StoreWritesTheRecordToTheFileAtOnce)
{
    TempDir dir;
    const wxString file = dir.File("Corvane.conf");
    const auto config = ConfigAt(file); // the program's store, open for the whole run
    CAppSettings s;
    s.LoadSettings(*config);
    // The cases share one record and one file and build on each other: removing the recent file
    // needs the case before it, which added it. Their order matters.
    const struct {
        const char* change;
        std::function<void(CAppSettings&)> make;
        std::function<bool(const CAppSettings&)> stored;
    } cases[] = {
        {"company name", [](CAppSettings& a) { a.RagioneSociale = "Rossi\nInfissi"; },
            [](const CAppSettings& a) { return a.RagioneSociale == "Rossi\nInfissi"; }},
        {"options", [](CAppSettings& a) { a.OrderInPacks = true, a.PrintDrawings = false, a.AutosaveSeconds = 45; },
            [](const CAppSettings& a) { return a.OrderInPacks && !a.PrintDrawings && a.AutosaveSeconds == 45; }},
        {"recent file added", [](CAppSettings& a) { a.m_fileHistory.AddFile("/lavori/villa.zvt"); },
            [](const CAppSettings& a) {
                return a.m_fileHistory.GetCount() == 1 && a.m_fileHistory.GetFile(0) == "/lavori/villa.zvt";
            }},
        {"recent file removed", [](CAppSettings& a) { a.m_fileHistory.RemovePath("/lavori/villa.zvt"); },
            [](const CAppSettings& a) { return a.m_fileHistory.GetCount() == 0; }},
        {"window defaults", [](CAppSettings& a) { a.TipoCerniera = 4, a.CodiceComandoID = 1118; },
            [](const CAppSettings& a) { return a.TipoCerniera == 4 && a.CodiceComandoID == 1118; }},
        {"extruder and profile", [](CAppSettings& a) { a.EstrusoreID = 2, a.ProfiloID = 201; },
            [](const CAppSettings& a) { return a.EstrusoreID == 2 && a.ProfiloID == 201; }},
        {"folder", [](CAppSettings& a) { a.LastFolder = "/lavori"; },
            [](const CAppSettings& a) { return a.LastFolder == "/lavori"; }},
        {"geometry", [](CAppSettings& a) { a.x = 120, a.y = 80, a.w = 900, a.h = 700; },
            [](const CAppSettings& a) { return a.x == 120 && a.y == 80 && a.w == 900 && a.h == 700; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        c.make(s);
        {
            // Shows that the change is not on disk yet. Without this the check after Store would
            // also pass for a predicate that is true from the start.
            CAppSettings unstored;
            auto disk = ConfigAt(file);
            unstored.LoadSettings(*disk);
            EXPECT_FALSE(c.stored(unstored)) << "on disk before it was stored";
        }
        // The config stays open, so its destructor cannot be what brings the change to disk.
        s.Store(*config);
        CAppSettings back;
        auto disk = ConfigAt(file); // reads the file as another process would
        back.LoadSettings(*disk);
        EXPECT_TRUE(c.stored(back));
    }
}

// Eleven files are added and nine stay, 11 down to 3: the two oldest fall off the end.
TEST(RecentFiles, MostRecentFirstAtMostNine)
{
    RecentFiles files;
    for (int i = 1; i <= 11; ++i)
        files.AddFile(wxString::Format("/j/%d.zvt", i));
    ASSERT_EQ(files.GetCount(), 9u);
    EXPECT_EQ(files.GetFile(0), "/j/11.zvt");
    EXPECT_EQ(files.GetFile(8), "/j/3.zvt");
    files.AddFile("/j/5.zvt"); // already listed: moves to the top
    EXPECT_EQ(files.GetCount(), 9u);
    EXPECT_EQ(files.GetFile(0), "/j/5.zvt");
    EXPECT_EQ(files.GetFile(1), "/j/11.zvt");
    // Index 0 takes out /j/5.zvt, while index 42 lies past the end and changes nothing: 9 - 1 = 8.
    files.RemoveFile(0);
    files.RemoveFile(42);
    EXPECT_EQ(files.GetCount(), 8u);
    EXPECT_EQ(files.GetFile(0), "/j/11.zvt");
}

// x must be at least 0, y at least 50, and each side at least 100. The far limit is 200 pixels
// before the display's edge, whatever the frame's size: 1280 - 200 = 1080 passes and 1081 fails,
// 1024 - 200 = 824 passes and 825 fails.
TEST(Geometry, MustLieOnTheDisplay)
{
    const struct {
        int x, y, w, h;
        bool valid;
    } cases[] = {
        {50, 50, 600, 400, true},
        {0, 50, 100, 100, true},
        {1080, 50, 100, 100, true},
        {1081, 50, 100, 100, false},
        {-1, 50, 100, 100, false},
        {0, 49, 100, 100, false},
        {0, 824, 100, 100, true},
        {0, 825, 100, 100, false},
        {0, 50, 99, 100, false},
        {0, 50, 100, 99, false},
        {-1, -1, -1, -1, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GeometryIsValidOn(c.x, c.y, c.w, c.h, 1280, 1024), c.valid)
            << c.x << "," << c.y << " " << c.w << "x" << c.h;
    // The defaults fit any screen of at least 250 x 250.
    EXPECT_TRUE(GeometryIsValidOn(50, 50, 600, 400, 250, 250));
}
