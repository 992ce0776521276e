/*
 * Checks how settings travel between the program's record, the store wrapper and a wxWidgets
 * configuration, in memory and in a file. Tables write a value, look at the raw text under its key
 * and read it back, so a wrong key, form or default shows. Other tests compare against a fixture
 * file, both reading it and reproducing it byte for byte, which depends on the order of the
 * writes. The last ones cover limits, column widths and the rule that core code stays within the
 * configuration passed to it. The helpers at the top supply the record, layouts and columns that
 * the fixture is expected to hold.
 */
#include <gtest/gtest.h>
#include <wx/fileconf.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/memconf.h>

#include <functional>
#include <memory>
#include <vector>

#include "TempDir.h"
#include "app/AppSettings.h"
#include "app/InterfaceLanguage.h"
#include "app/SettingsStore.h"
#include "update/CatalogueUpdate.h"

namespace {

// A settings file as the program has always written it: the record stored
// when the user changed it, the language chosen, the options dialog's place,
// the preview's, the window list's columns, the update server set by hand,
// and the record once more at exit with the frame maximised.
const char* const EARLIER_FILE = CORVANE_FIXTURES_DIR "/settings.conf";

// Opens the given path as the local file and gives no global file, so no settings from the machine
// running the test mix in. The caller owns the object; destroying it writes pending changes to
// disk.
std::unique_ptr<wxFileConfig> ConfigAt(const wxString& path)
{
    return std::make_unique<wxFileConfig>("Corvane", "Zorvath", path, wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
}

// Reads the raw text under a key, bypassing the store's own accessors. Read returns false for a
// missing key, and the marker keeps that apart from a key stored with empty text.
wxString Stored(const wxConfigBase& config, const wxString& key)
{
    wxString text;
    return config.Read(key, &text) ? text : wxString("(absent)");
}

bool SameLayout(const StoredLayout& a, const StoredLayout& b)
{
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// The record the fixture holds, before the frame was maximised at exit.
CAppSettings EarlierRecord()
{
    CAppSettings s;
    s.x = 120;
    s.y = 80;
    s.w = 900;
    s.h = 700;
    // The text holds both a non-ASCII letter and a line break, so the file comparison also covers
    // the encoding and the escaping of a multi-line value.
    s.RagioneSociale = wxString::FromUTF8("Societ\xc3\xa0 Rossi & C.\nVia Roma 1");
    s.OrderInPacks = true;
    s.PrintDrawings = false;
    s.LastFolder = "/lavori";
    s.LastJobFolder = "/lavori/commesse";
    s.LastExportFolder = "/lavori/stampe";
    s.LastImportFolder = "/lavori/elenchi";
    s.AutosaveSeconds = 45;
    // Each added file goes to the front of the history, so after these two calls the villa rossi
    // job is file 0 and a.zvt is file 1.
    s.m_fileHistory.AddFile("/lavori/a.zvt");
    s.m_fileHistory.AddFile("/lavori/villa rossi.zvt");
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
    return s;
}

// The fields run x, y, w, h. They all differ within a layout, so two swapped keys cannot pass
// unnoticed.
const StoredLayout OPTIONS_LAYOUT{210, 160, 420, 310};
const StoredLayout PREVIEW_LAYOUT{30, 40, 700, 900};
const std::vector<int> COLUMNS{222, 70, 90, 110};
const wxString LOCAL_SERVER = "http://127.0.0.1:8080/version/";

using Write = std::function<void(wxConfigBase&)>;
using ReadsBack = std::function<bool(wxConfigBase&)>;

// A record with one field set, saved.
Write Saving(std::function<void(CAppSettings&)> set)
{
    // The callback is captured by value because the returned function runs later, from a table
    // row, when the parameter of Saving no longer exists.
    return [set](wxConfigBase& config) {
        CAppSettings settings;
        set(settings);
        SettingsStore(config).Save(settings);
    };
}

// A record loaded, and whether it holds what was saved.
ReadsBack Loading(std::function<bool(const CAppSettings&)> holds)
{
    // Loads into a fresh record, so what the predicate sees comes from the configuration or from
    // the defaults, not from the record that was saved.
    return [holds](wxConfigBase& config) {
        CAppSettings settings;
        SettingsStore(config).Load(settings);
        return holds(settings);
    };
}

} // namespace

// Each integer of the record: its key, the value it has when absent, and
// that a value written comes back from the key it belongs to.
TEST(SettingsStore, EveryNumberOfTheRecordRoundTripsThroughItsKey)
{
    // Pointers to members let one loop drive all the fields. In each row the value to write
    // differs from the one expected when absent, so a write that does nothing cannot look like
    // success.
    const struct {
        const char* key;
        int CAppSettings::*field;
        int absent;
        int value;
    } cases[] = {
        {"/Mainframe/Layout/x", &CAppSettings::x, 50, 120},
        {"/Mainframe/Layout/y", &CAppSettings::y, 50, 81},
        {"/Mainframe/Layout/w", &CAppSettings::w, 600, 901},
        {"/Mainframe/Layout/h", &CAppSettings::h, 400, 702},
        {"/Settings/AutosaveSeconds", &CAppSettings::AutosaveSeconds, 30, 45},
        {"/Settings/DefaultSerramenti/Manovra", &CAppSettings::Manovra, 0, 1},
        {"/Settings/DefaultSerramenti/Fulcro", &CAppSettings::Fulcro, 0, 2},
        {"/Settings/DefaultSerramenti/Apertura", &CAppSettings::Apertura, 0, 3},
        {"/Settings/DefaultSerramenti/Confezionamento", &CAppSettings::Confezionamento, 0, 4},
        {"/Settings/DefaultSerramenti/TipoCerniera", &CAppSettings::TipoCerniera, 0, 5},
        {"/Settings/DefaultSerramenti/FinituraCernieraID", &CAppSettings::FinituraCernieraID, -1, 6},
        {"/Settings/DefaultSerramenti/TipoComando", &CAppSettings::TipoComando, 0, 7},
        {"/Settings/DefaultSerramenti/CodiceComandoID", &CAppSettings::CodiceComandoID, -1, -100},
        {"/Settings/DefaultSerramenti/FinituraComandoID", &CAppSettings::FinituraComandoID, -1, 9},
        {"/Settings/DefaultSerramenti/EstrusoreID", &CAppSettings::EstrusoreID, -1, -1000},
        {"/Settings/DefaultSerramenti/ProfiloID", &CAppSettings::ProfiloID, -1, 42},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        wxMemoryConfig empty;
        CAppSettings absent;
        // The field starts at a value that no row expects, so Load has to assign the default
        // itself: a field that it skipped would still hold 12345.
        absent.*c.field = 12345;
        SettingsStore(empty).Load(absent);
        EXPECT_EQ(absent.*c.field, c.absent);

        wxMemoryConfig config;
        CAppSettings written;
        written.*c.field = c.value;
        SettingsStore(config).Save(written);
        // Checks the writing side alone, through the raw text. For the x row, 120 must be stored
        // as "120" under /Mainframe/Layout/x.
        EXPECT_EQ(Stored(config, c.key), wxString::Format("%d", c.value));
        // Only this key holds it: a value read from the wrong key would not come back.
        config.Write(c.key, c.value + 1);
        // Checks the reading side alone: the x row now holds 121 under its key, and a fresh record
        // must load 121, not the 120 that was saved.
        CAppSettings back;
        SettingsStore(config).Load(back);
        EXPECT_EQ(back.*c.field, c.value + 1);
    }
}

// The other settings, each through its own accessor: the text the store
// then holds, and what a reader gets back from it.
TEST(SettingsStore, EveryOtherSettingRoundTripsThroughItsAccessor)
{
    // Each row gives a key, a way to write it, the UTF-8 text expected under the key and a check
    // of the value read back. The check must fail on an empty store, so each row needs a value
    // other than the default; that is why PrintDrawings is saved as false while the other switches
    // are saved as true.
    const struct {
        const char* key;
        Write write;
        const char* stored;
        ReadsBack readsBack;
    } cases[] = {
        {"/Mainframe/Layout/Maximized", Saving([](CAppSettings& a) { a.Maximized = true; }), "1",
            Loading([](const CAppSettings& a) { return a.Maximized; })},
        {"/Settings/RagioneSociale",
            Saving([](CAppSettings& a) { a.RagioneSociale = wxString::FromUTF8("Infissi Citt\xc3\xa0\nVia Roma 1"); }),
            "Infissi Citt\xc3\xa0\nVia Roma 1", Loading([](const CAppSettings& a) {
                return a.RagioneSociale == wxString::FromUTF8("Infissi Citt\xc3\xa0\nVia Roma 1");
            })},
        {"/Settings/OrderInPacks", Saving([](CAppSettings& a) { a.OrderInPacks = true; }), "1",
            Loading([](const CAppSettings& a) { return a.OrderInPacks; })},
        {"/Settings/PrintDrawings", Saving([](CAppSettings& a) { a.PrintDrawings = false; }), "0",
            Loading([](const CAppSettings& a) { return !a.PrintDrawings; })},
        {"/Settings/LastFolder", Saving([](CAppSettings& a) { a.LastFolder = "/lavori"; }), "/lavori",
            Loading([](const CAppSettings& a) { return a.LastFolder == "/lavori"; })},
        {"/Settings/LastJobFolder", Saving([](CAppSettings& a) { a.LastJobFolder = "/lavori/commesse"; }),
            "/lavori/commesse", Loading([](const CAppSettings& a) { return a.LastJobFolder == "/lavori/commesse"; })},
        {"/Settings/LastExportFolder", Saving([](CAppSettings& a) { a.LastExportFolder = "/lavori/stampe"; }),
            "/lavori/stampe", Loading([](const CAppSettings& a) { return a.LastExportFolder == "/lavori/stampe"; })},
        {"/Settings/LastImportFolder", Saving([](CAppSettings& a) { a.LastImportFolder = "/lavori/elenchi"; }),
            "/lavori/elenchi", Loading([](const CAppSettings& a) { return a.LastImportFolder == "/lavori/elenchi"; })},
        {"/Settings/MRU/file1", Saving([](CAppSettings& a) {
             // Two files show the order as well as the content: b.zvt is added last and becomes
             // file1, while a.zvt moves to index 1 of the loaded history.
             a.m_fileHistory.AddFile("/lavori/a.zvt");
             a.m_fileHistory.AddFile("/lavori/b.zvt");
         }),
            "/lavori/b.zvt", Loading([](const CAppSettings& a) {
                return a.m_fileHistory.GetCount() == 2 && a.m_fileHistory.GetFile(1) == "/lavori/a.zvt";
            })},
        {"/Settings/ui_language", [](wxConfigBase& c) { SettingsStore(c).SetUiLanguage("es_ES"); }, "es_ES",
            [](wxConfigBase& c) { return SettingsStore(c).UiLanguage() == "es_ES"; }},
        {"/Settings/WindowListColumns",
            [](wxConfigBase& c) {
                SettingsStore(c).SetWindowListColumns({180, 70, 90});
            },
            "180,70,90",
            [](wxConfigBase& c) {
                return SettingsStore(c).WindowListColumns(3) == std::vector<int>{180, 70, 90};
            }},
        {"/WindowsLayout/10035/w",
            [](wxConfigBase& c) {
                // The negative x must survive as it is, as a window placed left of the main screen
                // would need.
                SettingsStore(c).SetLayout(SettingsStore::DialogLayoutGroup(10035), {-20, 5, 320, 210});
            },
            "320",
            [](wxConfigBase& c) {
                return SameLayout(SettingsStore(c).Layout(SettingsStore::DialogLayoutGroup(10035)), {-20, 5, 320, 210});
            }},
        {"/Settings/Preview/h",
            [](wxConfigBase& c) { SettingsStore(c).SetLayout(SettingsStore::PreviewLayoutGroup(), PREVIEW_LAYOUT); },
            "900",
            [](wxConfigBase& c) {
                return SameLayout(SettingsStore(c).Layout(SettingsStore::PreviewLayoutGroup()), PREVIEW_LAYOUT);
            }},
        // Set by hand only: the program reads it and never writes it.
        {"/Settings/UpdateBaseURL", [](wxConfigBase& c) { c.Write("/Settings/UpdateBaseURL", LOCAL_SERVER); },
            "http://127.0.0.1:8080/version/",
            [](wxConfigBase& c) {
                // Both routes to the address must agree, the store's accessor and the free
                // function. On an empty store the first one returns "fallback", which already
                // makes the check false.
                return SettingsStore(c).UpdateBaseURL("fallback") == LOCAL_SERVER && UpdateBaseURL(&c) == LOCAL_SERVER;
            }},
        {"/Settings/UpdateKeys", [](wxConfigBase& c) { c.Write("/Settings/UpdateKeys", "a2V5MQ==, a2V5Mg=="); },
            "a2V5MQ==, a2V5Mg==",
            [](wxConfigBase& c) { return SettingsStore(c).UpdateKeys() == "a2V5MQ==, a2V5Mg=="; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        wxMemoryConfig config;
        c.write(config);
        EXPECT_EQ(Stored(config, c.key), wxString::FromUTF8(c.stored));
        EXPECT_TRUE(c.readsBack(config));
        // The same check on an untouched store must fail. Were it to pass, the value would be a
        // default or would come from state shared between stores, and the check above would prove
        // nothing.
        wxMemoryConfig other;
        EXPECT_FALSE(c.readsBack(other)) << "the value read back came from somewhere else";
    }
}

TEST(SettingsStore, TheHistoryBudgetIsKeptWithinReason)
{
    // Positive numbers are brought into the range 16 to 65536, so 8 becomes 16 and 1000000 becomes
    // 65536. Zero, negative numbers, text that is no number and a number too long for 64 bits give
    // the default of 256 instead of the nearest bound.
    const struct {
        const char* stored;
        int megabytes;
    } cases[] = {
        {"512", 512},
        {"16", 16},
        {"8", 16},
        {"1", 16},
        {"65536", 65536},
        {"1000000", 65536},
        {"0", 256},
        {"-40", 256},
        {"molti", 256},
        {"", 256},
        {"99999999999999999999", 256},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        wxMemoryConfig config;
        // Written as text, not as a number, so that rows such as "molti" and the empty one can be
        // stored at all.
        config.Write("/Settings/HistoryMegabytes", wxString(c.stored));
        EXPECT_EQ(SettingsStore(config).HistoryMegabytes(), c.megabytes);
    }
}

TEST(SettingsStore, TheUpdateLimitIsKeptWithinItsBounds)
{
    // Unlike the history budget, zero and negative numbers go to the lower bound here, not to the
    // default. Only the text that is no number falls back to the default; 1 and 4096 lie within
    // the bounds and come back unchanged.
    const struct {
        const char* stored;
        int read;
    } cases[] = {
        {"8", 8},
        {"0", MIN_UPDATE_LIMIT_MB},
        {"-5", MIN_UPDATE_LIMIT_MB},
        {"100000", MAX_UPDATE_LIMIT_MB},
        {"many", DEFAULT_UPDATE_LIMIT_MB},
        {"4096", 4096},
        {"1", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        wxMemoryConfig config;
        config.Write("/Settings/UpdateLimitMB", wxString(c.stored));
        EXPECT_EQ(SettingsStore(config).UpdateLimitMB(), c.read);
    }
}

TEST(SettingsStore, NothingStoredReadsAsTheDefaults)
{
    wxMemoryConfig config;
    // The store is const, so these reads also show that the reading accessors need no write access
    // to the wrapper.
    const SettingsStore store(config);
    EXPECT_EQ(store.AutosaveSeconds(), DEFAULT_AUTOSAVE_SECONDS);
    EXPECT_EQ(store.HistoryMegabytes(), DEFAULT_HISTORY_MEGABYTES);
    EXPECT_EQ(store.UpdateLimitMB(), DEFAULT_UPDATE_LIMIT_MB);
    // With no address stored, the caller's own fallback is returned unchanged.
    EXPECT_EQ(store.UpdateBaseURL("http://default/version/"), "http://default/version/");
    EXPECT_EQ(store.UpdateKeys(), "");
    EXPECT_EQ(store.UiLanguage(), "");
    EXPECT_TRUE(store.WindowListColumns(3).empty());
    // A layout never stored reads as -1 in all four fields, which tells it apart from one stored
    // at 0, 0.
    EXPECT_TRUE(SameLayout(store.Layout(SettingsStore::DialogLayoutGroup(10006)), {-1, -1, -1, -1}));
    EXPECT_TRUE(SameLayout(store.Layout(SettingsStore::PreviewLayoutGroup()), {-1, -1, -1, -1}));
}

TEST(SettingsStore, AFileAsEarlierVersionsWroteItReadsBackTheSame)
{
    TempDir dir;
    const wxString file = dir.File("Corvane.conf");
    // Works on a copy in the temporary folder, since a file configuration may write its file back
    // when destroyed and the fixture must stay as it is.
    WriteFileBytes(file, ReadFileBytes(EARLIER_FILE));
    auto config = ConfigAt(file);

    CAppSettings s;
    s.LoadSettings(*config);
    const CAppSettings earlier = EarlierRecord();
    EXPECT_TRUE(s.Maximized);
    // The fixture was last saved maximised, yet x must still be 120: saving a maximised frame
    // stores the flag and leaves the normal position and size alone.
    EXPECT_EQ(s.x, earlier.x) << "a maximised frame leaves the earlier geometry";
    EXPECT_EQ(s.y, earlier.y);
    EXPECT_EQ(s.w, earlier.w);
    EXPECT_EQ(s.h, earlier.h);
    EXPECT_EQ(s.RagioneSociale, earlier.RagioneSociale);
    EXPECT_TRUE(s.OrderInPacks);
    EXPECT_FALSE(s.PrintDrawings);
    EXPECT_EQ(s.LastFolder, earlier.LastFolder);
    EXPECT_EQ(s.LastJobFolder, earlier.LastJobFolder);
    EXPECT_EQ(s.LastExportFolder, earlier.LastExportFolder);
    EXPECT_EQ(s.LastImportFolder, earlier.LastImportFolder);
    EXPECT_EQ(s.AutosaveSeconds, 45);
    ASSERT_EQ(s.m_fileHistory.GetCount(), 2u);
    // The newest file comes first, the reverse of the order in which EarlierRecord adds them.
    EXPECT_EQ(s.m_fileHistory.GetFile(0), "/lavori/villa rossi.zvt");
    EXPECT_EQ(s.m_fileHistory.GetFile(1), "/lavori/a.zvt");
    // Compares the window defaults through pointers to members. A new default needs an entry here
    // as well as a value in EarlierRecord, or this test does not look at it.
    for (int CAppSettings::*field : {&CAppSettings::Manovra, &CAppSettings::Fulcro, &CAppSettings::Apertura,
             &CAppSettings::Confezionamento, &CAppSettings::TipoCerniera, &CAppSettings::FinituraCernieraID,
             &CAppSettings::TipoComando, &CAppSettings::CodiceComandoID, &CAppSettings::FinituraComandoID,
             &CAppSettings::EstrusoreID, &CAppSettings::ProfiloID})
        EXPECT_EQ(s.*field, earlier.*field);

    const SettingsStore store(*config);
    EXPECT_EQ(store.UiLanguage(), "it_IT");
    EXPECT_EQ(wxLocale::GetLanguageCanonicalName(ReadStoredLanguage(*config)), "it_IT");
    // The language is stored as a name but chosen by position: position 4 is it_IT. The other
    // tests rely on 3 for de_DE and 6 for es_ES, so inserting a language ahead of these changes
    // the expected numbers.
    EXPECT_EQ(StoredLanguageChoice(*config), 4);
    // The number of columns has to match the four stored widths, or the store returns an empty
    // list.
    EXPECT_EQ(store.WindowListColumns(COLUMNS.size()), COLUMNS);
    EXPECT_TRUE(SameLayout(store.Layout(SettingsStore::DialogLayoutGroup(10035)), OPTIONS_LAYOUT));
    EXPECT_TRUE(SameLayout(store.Layout(SettingsStore::PreviewLayoutGroup()), PREVIEW_LAYOUT));
    EXPECT_EQ(UpdateBaseURL(config.get()), LOCAL_SERVER);
}

// The groups of the file stay in the order earlier versions wrote them, and
// every value in its old form: a file is exchanged between versions as it is.
TEST(SettingsStore, WritesTheFileByteForByteAsEarlierVersionsDid)
{
    TempDir dir;
    const wxString file = dir.File("Corvane.conf");
    CAppSettings s = EarlierRecord();
    {
        // The inner block matters: the configuration writes the file when it is destroyed at the
        // closing brace, before the bytes are compared.
        auto config = ConfigAt(file);
        SettingsStore store(*config);
        // Groups appear in the file in the order in which they are first written, so the order of
        // these calls is part of the test. Moving the language or a layout ahead of this call
        // would change the bytes.
        s.Store(*config);
        StoreLanguageChoice(*config, 4);
        store.SetLayout(SettingsStore::DialogLayoutGroup(10035), OPTIONS_LAYOUT);
        // Storing the record again must replace its values where they stand, without duplicating
        // entries or moving groups.
        s.Store(*config);
        store.SetLayout(SettingsStore::PreviewLayoutGroup(), PREVIEW_LAYOUT);
        store.SetWindowListColumns(COLUMNS);
        config->Write("/Settings/UpdateBaseURL", LOCAL_SERVER);
        s.Maximized = true;
        // Nothing of this 0 may reach the file: the fixture holds x as 120, so the bytes match
        // only if saving a maximised frame skips the geometry.
        s.x = 0;
        s.SaveSettings(*config);
    }
    EXPECT_EQ(ReadFileBytes(file), ReadFileBytes(EARLIER_FILE));
}

// Core code reads and writes the store it is handed and no other: not the
// toolkit's global one, and it never makes one on demand.
TEST(SettingsStore, CoreWorksOnTheStoreItIsHandedAlone)
{
    // Passing false asks for the global configuration without creating one. The test needs to
    // start with none, or the rounds without a decoy would mean nothing.
    ASSERT_EQ(wxConfigBase::Get(false), nullptr);
    TempDir dir;
    int n = 0;
    const struct {
        const char* kind;
        // A factory rather than an object, because each kind is used twice, without and with the
        // decoy, and each round needs an empty store.
        std::function<std::unique_ptr<wxConfigBase>()> make;
    } stores[] = {
        {"memory", [] { return std::make_unique<wxMemoryConfig>(); }},
        {"file", [&dir, &n] { return ConfigAt(dir.File(wxString::Format("%d.conf", ++n))); }},
    };
    // Without a decoy the test shows that no global store gets created; with one, that an existing
    // store is neither read nor changed.
    for (bool decoy : {false, true}) {
        for (const auto& kind : stores) {
            SCOPED_TRACE(wxString::Format("%s store, %s global one", kind.kind, decoy ? "a decoy" : "no"));
            // A global store holding other values: whatever is read from it shows.
            wxMemoryConfig* global = nullptr;
            if (decoy) {
                // Allocated with new because the test takes it back from Set at the end of the
                // round and deletes it there.
                global = new wxMemoryConfig;
                global->Write("/Settings/ui_language", "ru_RU");
                global->Write("/Settings/UpdateBaseURL", "http://decoy/version/");
                global->Write("/Settings/AutosaveSeconds", 500);
                global->Write("/Settings/RagioneSociale", "Decoy");
                wxConfigBase::Set(global);
            }
            std::unique_ptr<wxConfigBase> handed = kind.make();
            // Set before the writes below, which use absolute keys and so do not depend on the
            // current group.
            handed->SetPath("/Altrove"); // a caller's own group stays current
            handed->Write("/Settings/ui_language", "de_DE");
            handed->Write("/Settings/UpdateBaseURL", LOCAL_SERVER);
            handed->Write("/Settings/AutosaveSeconds", 120);
            handed->Write("/Settings/RagioneSociale", "Rossi");

            CAppSettings s;
            s.LoadSettings(*handed);
            EXPECT_EQ(s.RagioneSociale, "Rossi");
            EXPECT_EQ(s.AutosaveSeconds, 120);
            EXPECT_EQ(wxLocale::GetLanguageCanonicalName(ReadStoredLanguage(*handed)), "de_DE");
            EXPECT_EQ(StoredLanguageChoice(*handed), 3);
            EXPECT_EQ(UpdateBaseURL(handed.get()), LOCAL_SERVER);
            // A null configuration must give the built-in address, not the global store's. The
            // ending checked next would not be enough, since the decoy address ends in /version/
            // too.
            EXPECT_NE(UpdateBaseURL(nullptr), "http://decoy/version/");
            EXPECT_TRUE(UpdateBaseURL(nullptr).EndsWith("/version/"));

            // Position 6 must replace the de_DE written above with es_ES, the value checked below.
            StoreLanguageChoice(*handed, 6);
            s.m_fileHistory.AddFile("/lavori/a.zvt");
            s.SaveSettings(*handed);
            SettingsStore(*handed).SetWindowListColumns(COLUMNS);
            SettingsStore(*handed).SetLayout(SettingsStore::DialogLayoutGroup(10026), OPTIONS_LAYOUT);
            EXPECT_EQ(Stored(*handed, "/Settings/ui_language"), "es_ES");
            EXPECT_EQ(Stored(*handed, "/Settings/MRU/file1"), "/lavori/a.zvt");
            EXPECT_EQ(Stored(*handed, "/Settings/WindowListColumns"), "222,70,90,110");
            EXPECT_EQ(Stored(*handed, "/WindowsLayout/10026/x"), "210");
            EXPECT_EQ(handed->GetPath(), "/Altrove");
            // The file history writes plain names such as file1 into whatever group is current.
            // The store therefore has to enter its own group first and then restore the caller's
            // path; an entry here would mean that the history landed in the caller's group.
            EXPECT_FALSE(handed->HasEntry("/Altrove/file1"));

            if (decoy) {
                EXPECT_EQ(wxConfigBase::Get(false), global);
                EXPECT_EQ(Stored(*global, "/Settings/ui_language"), "ru_RU");
                // These groups were written to the configuration passed in. Finding them in the
                // decoy would mean that a write went to the global store as well.
                EXPECT_FALSE(global->HasGroup("/Settings/MRU"));
                EXPECT_FALSE(global->HasGroup("/WindowsLayout"));
                // Set returns the previous global store and leaves its ownership to the caller.
                // Removing it here lets the next round start with none.
                delete wxConfigBase::Set(nullptr);
            } else {
                EXPECT_EQ(wxConfigBase::Get(false), nullptr) << "a global store was made on demand";
                // Normally this deletes a null pointer, which does nothing. If a store was created
                // after all, it is freed here so that the failure does not spread to the next
                // round.
                delete wxConfigBase::Set(nullptr);
            }
        }
    }
}

TEST(SettingsStore, ColumnWidthsAreTakenOnlyWhenEveryOneIsUsable)
{
    // Widths from 1 to 10000 are accepted, with spaces around them, and only a comma separates
    // them. One bad entry discards the whole list: "180,0,90" gives no widths, not 180 and 90,
    // since dropping one would shift the later widths to the wrong columns.
    const struct {
        const char* text;
        std::vector<int> widths;
    } cases[] = {
        {"180,70,90", {180, 70, 90}},
        {" 180 , 70 ,90 ", {180, 70, 90}},
        {"1,10000", {1, 10000}},
        {"", {}},
        {"180,,90", {}},
        {"180,70,", {}},
        {"180,0,90", {}},
        {"180,-70,90", {}},
        {"180,10001", {}},
        {"180,7x,90", {}},
        {"180;70", {}},
        {"99999999999999999999", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SettingsStore::ParseColumnWidths(c.text), c.widths) << c.text;
    // The written form has no spaces, and it is the same text as the first case above, so what is
    // formatted can be parsed back.
    EXPECT_EQ(SettingsStore::FormatColumnWidths({180, 70, 90}), "180,70,90");
}

TEST(SettingsStore, TheColumnWidthsComeBackOnlyForTheSameNumberOfColumns)
{
    TempDir dir;
    auto config = ConfigAt(dir.File("Corvane.conf"));
    SettingsStore store(*config);
    EXPECT_TRUE(store.WindowListColumns(3).empty()) << "nothing stored";
    // Three widths are stored, so a request for three returns them and one for eight returns
    // nothing, rather than a partly filled list.
    store.SetWindowListColumns({180, 70, 90});
    EXPECT_EQ(Stored(*config, "/Settings/WindowListColumns"), "180,70,90");
    EXPECT_EQ(store.WindowListColumns(3), (std::vector<int>{180, 70, 90}));
    EXPECT_TRUE(store.WindowListColumns(8).empty()) << "stored for another set of columns";
    // Written past the store, as a hand-edited file could hold it. The number of entries is right,
    // so it is the unreadable one that empties the result.
    config->Write("/Settings/WindowListColumns", "180,junk,90");
    EXPECT_TRUE(store.WindowListColumns(3).empty());
}
