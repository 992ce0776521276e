// One bill-of-materials computation (WindowEditor::UpdateArticles) on the
// demo catalogue, for a typical single and a typical double window, beside
// the bare SQLite statements that computation runs: the same texts, taken
// from the database's statement trace, prepared once and stepped (every
// column of every row read as text) at each iteration. The computation is
// measured as the dialog runs it at every keystroke, with the answers the
// catalogue keeps, and the first time, with none kept (the catalogue opened
// again before each iteration, outside the timing).
//
//   cmake -S . -B build -DCORVANE_BUILD_BENCH=ON && cmake --build build --target window_editor_bench
//   build/bin/window_editor_bench [path/to/Zorvath.zvtdata]
//
// Without a path the catalogue beside the executable is used.

#include <benchmark/benchmark.h>
#include <wx/filename.h>
#include <wx/init.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "SampleWindows.h"
#include "app/AppSettings.h"
#include "app/CharacterSet.h"
#include "catalogue/Catalogue.h"
#include "document/Commessa.h"
#include "window/WindowEditor.h"

// After the wrapper, whose enumerations reuse some of the engine's macro names.
#include <sqlite3.h>

namespace {

Catalogue g_catalogue;
wxString g_path;
CAppSettings g_settings;
CCommessa g_job;

WindowContext Context() { return {g_catalogue, g_settings.LanguageID, false, g_job.Estrusore, g_job.Profilo}; }

// A left-hand 800 x 1200 window with 24 mm glass, 110 kg hinges and the
// locking espagnolette, in a job of a profile with overlapping hinges.
CSerramento TypicalWindow(bool twoSashes)
{
    CSerramento s = SashWindow(800, 1200, 4);
    s.Nome = "Finestra";
    s.TipoCerniera = 1;
    s.CodiceComandoID = 1117;
    if (twoSashes) {
        s.Tipologia = 1;
        s.LarghezzaAntaAffiancata = 700;
        s.FerrogliereID = 1796;
    }
    return s;
}

// The editor as the dialog leaves it after the user's choices: the record
// transferred into the controls, the first finish taken where none is stored.
void PrepareEditor(WindowEditor& editor, bool twoSashes)
{
    editor.m_serramento = TypicalWindow(twoSashes);
    editor.TransferDataToWindow();
    if (!editor.m_choFinituraCerniera.HasSelection())
        editor.m_choFinituraCerniera.Select(0);
    if (!editor.m_choFinituraComando.HasSelection())
        editor.m_choFinituraComando.Select(0);
}

bool Computed(const WindowEditor& editor)
{
    for (const ArticleRow& row : editor.m_rows)
        if (row.message)
            return false;
    return !editor.m_serramento.Articoli.empty();
}

// The wrapper keeps the engine's handle to itself and its subclasses.
struct DatabaseHandle : wxSQLite3Database {
    static sqlite3* Of(wxSQLite3Database& db)
    {
        return static_cast<sqlite3*>((db.*(&DatabaseHandle::GetDatabaseHandle))());
    }
};

int TraceStatement(unsigned, void* context, void*, void* text)
{
    static_cast<std::vector<std::string>*>(context)->push_back(static_cast<const char*>(text));
    return 0;
}

// The statements one computation runs when no answer is kept, in order.
std::vector<std::string> StatementsOf(WindowEditor& editor)
{
    g_catalogue.Close();
    g_catalogue.OpenReadOnly(g_path);
    std::vector<std::string> statements;
    sqlite3* db = DatabaseHandle::Of(g_catalogue.Database());
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, TraceStatement, &statements);
    editor.UpdateArticles();
    sqlite3_trace_v2(db, 0, nullptr, nullptr);
    return statements;
}

void BM_UpdateArticles(benchmark::State& state)
{
    WindowEditor editor(Context());
    PrepareEditor(editor, state.range(0) != 0);
    editor.UpdateArticles();
    if (!Computed(editor)) {
        state.SkipWithError("the window is not computed");
        return;
    }
    for (auto _ : state) {
        editor.UpdateArticles();
        benchmark::DoNotOptimize(editor.m_serramento.Articoli.data());
    }
    state.counters["lines"] = static_cast<double>(editor.m_serramento.Articoli.size());
}

void BM_UpdateArticlesFirstTime(benchmark::State& state)
{
    WindowEditor editor(Context());
    PrepareEditor(editor, state.range(0) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        g_catalogue.Close();
        g_catalogue.OpenReadOnly(g_path);
        state.ResumeTiming();
        editor.UpdateArticles();
        benchmark::DoNotOptimize(editor.m_serramento.Articoli.data());
    }
    if (!Computed(editor))
        state.SkipWithError("the window is not computed");
}

struct Finalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

void BM_PreparedStatements(benchmark::State& state)
{
    WindowEditor editor(Context());
    PrepareEditor(editor, state.range(0) != 0);
    const std::vector<std::string> texts = StatementsOf(editor);
    sqlite3* db = DatabaseHandle::Of(g_catalogue.Database());
    std::vector<std::unique_ptr<sqlite3_stmt, Finalizer>> statements;
    for (const std::string& sql : texts) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            state.SkipWithError(sqlite3_errmsg(db));
            return;
        }
        statements.emplace_back(statement);
    }
    int rows = 0;
    for (auto _ : state) {
        rows = 0;
        for (const auto& statement : statements) {
            const int columns = sqlite3_column_count(statement.get());
            while (sqlite3_step(statement.get()) == SQLITE_ROW) {
                ++rows;
                for (int c = 0; c < columns; ++c)
                    benchmark::DoNotOptimize(sqlite3_column_text(statement.get(), c));
            }
            sqlite3_reset(statement.get());
        }
    }
    state.counters["statements"] = static_cast<double>(statements.size());
    state.counters["rows"] = rows;
}

} // namespace

BENCHMARK(BM_UpdateArticles)->ArgName("double")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateArticlesFirstTime)->ArgName("double")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PreparedStatements)->ArgName("double")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    UseUtf8CharacterSet();
    wxInitializer initializer;
    benchmark::Initialize(&argc, argv);
    g_path = argc > 1 ? wxString(argv[1]) : wxFileName(wxString(argv[0])).GetPath() + "/Zorvath.zvtdata";
    try {
        g_catalogue.OpenReadOnly(g_path);
    } catch (const wxSQLite3Exception& e) {
        std::fprintf(stderr, "cannot open the catalogue %s: %s\n", static_cast<const char*>(g_path.utf8_str()),
            static_cast<const char*>(e.GetMessage().utf8_str()));
        return 1;
    }
    g_settings.LanguageID = 1;
    g_job.Estrusore = 2;
    g_job.Profilo = 201;

    RunWithRatios({
        {"BM_UpdateArticles/double:0", "BM_PreparedStatements/double:0"},
        {"BM_UpdateArticles/double:1", "BM_PreparedStatements/double:1"},
        {"BM_UpdateArticlesFirstTime/double:0", "BM_PreparedStatements/double:0"},
        {"BM_UpdateArticlesFirstTime/double:1", "BM_PreparedStatements/double:1"},
    });
    benchmark::Shutdown();
    g_catalogue.Close();
    return 0;
}
