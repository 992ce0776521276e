/*
 * Drives edits of a job through JobHistory and checks what each step records, undoes and redoes,
 * comparing whole jobs by the bytes they would be saved as. A command changes the job and returns
 * the recorded JobChange, or null when it records nothing; undo and redo then move windows between
 * that step and the job. The modified flag tells whether the job stands at the saved state, so
 * many tests walk away from MarkSaved and back. Others cover the limits on steps and memory, the
 * merging of typed text, and the model's own list operations.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "document/Commessa.h"
#include "document/JobFileWriter.h"
#include "document/JobHistory.h"

namespace {

// Every field differs from the defaults and from the other windows, so a
// window put back in the wrong place or half restored shows in the file.
CSerramento Window(const wxString& name, int seed)
{
    CSerramento w;
    w.Nome = name;
    w.Quantita = seed;
    w.LarghezzaAnta = 500 + seed;
    w.AltezzaAnta = 1000 + seed;
    w.SpessoreVetro = 20 + seed;
    // The remainders keep the small codes and flags in range while still varying them:
    // TipoCerniera stays within 1 to 6 and NRostriAntiEffrazione within 0 to 4.
    w.Tipologia = seed % 2;
    w.LarghezzaAntaAffiancata = 400 + seed;
    w.Manovra = (seed + 1) % 2;
    w.Fulcro = seed % 2;
    w.Apertura = (seed + 1) % 2;
    w.Confezionamento = seed % 2;
    w.TipoCerniera = 1 + seed % 6;
    w.FinituraCernieraID = 10 + seed;
    w.TipoComando = seed % 2;
    w.CodiceComandoID = 100 + seed;
    w.FinituraComandoID = 200 + seed;
    w.AltCremMartInf350 = seed % 2 == 0;
    w.AltCremonese300 = seed % 3 == 0;
    w.Kit6PuntiChiusura = seed % 2 == 1;
    w.Kit8PuntiChiusura = seed % 3 == 1;
    w.NRostriAntiEffrazione = seed % 5;
    w.ChiusuraAntaAffiancata = (seed + 1) % 2;
    w.FerrogliereID = 300 + seed;
    w.PalettoID = 1700 + seed;
    // The seed goes into the codes as two digits: seed 1 gives 7101.L and 8801, and the first of
    // these is looked up by name in the test on duplicates.
    w.Articoli.emplace_back(wxString::Format("71%02d.L", seed), "lunga", "Kit base", 5, "F9", 1 + seed);
    w.Articoli.emplace_back("", "", "ANTA RIBALTA", 0, "", 0);
    w.Articoli.emplace_back(wxString::Format("88%02d", seed), "", "Braccio", 20, "", 2);
    return w;
}

// Gives Cucina, Bagno and Sala the indices 0, 1 and 2. Other tests depend on this: index 3 is the
// first past the end, and the client Rossi and profile 12 are what the cases without effect set
// again.
void FillSample(CCommessa& job)
{
    job.Cliente = "Rossi";
    job.Descrizione = "Villa al mare";
    job.Estrusore = 3;
    job.Profilo = 12;
    job.AddSerramento(Window("Cucina", 1));
    job.AddSerramento(Window("Bagno", 2));
    job.AddSerramento(Window("Sala", 3));
}

// The whole job, header and every window field and article.
std::string State(const CCommessa& job) { return JobFileBytes(job); }

using Command = std::function<const JobChange*(JobHistory&, CCommessa&)>;

// One edit, written twice: command makes it through the history and expected makes it by hand on a
// twin job, so the two can be compared byte for byte. The three numbers describe the run of
// windows touched: an added window has 0 before and 1 after, a removed one 1 and 0, and an edit of
// the header 0 and 0 at position 0.
struct StepCase {
    const char* name;
    Command command;
    const char* label;
    std::size_t position, windowsBefore, windowsAfter; // what the step keeps
    // The same change made straight on the model, as the expected result.
    std::function<void(CCommessa&)> expected;
};

// Takes the window by value, so the caller's own window keeps its name.
CSerramento Renamed(CSerramento w, const wxString& name)
{
    w.Nome = name;
    return w;
}

// Each case applies to the sample job; run in this order they are also valid
// one after the other.
const std::vector<StepCase>& StepCases()
{
    // Built on the first call and then shared, so callers can index it again for their messages. A
    // move counts as a run of two windows starting at the upper one: Sala going up from 2 to 1
    // gives position 1, with 2 before and 2 after.
    static const std::vector<StepCase> cases = {
        {"client", [](JobHistory& h, CCommessa& j) { return h.SetClient(j, "Bianchi & C."); }, "modifica del cliente",
            0, 0, 0, [](CCommessa& j) { j.Cliente = "Bianchi & C."; }},
        {"description", [](JobHistory& h, CCommessa& j) { return h.SetDescription(j, "Due piani\nretro"); },
            "modifica della descrizione", 0, 0, 0, [](CCommessa& j) { j.Descrizione = "Due piani\nretro"; }},
        {"extruder", [](JobHistory& h, CCommessa& j) { return h.SetExtruder(j, -1000); }, "cambio di estrusore", 0, 0,
            0,
            [](CCommessa& j) {
                // A new extruder also resets the profile to -1. Both belong to one step, so a
                // single undo must bring back 3 and 12 together.
                j.Estrusore = -1000;
                j.Profilo = -1;
            }},
        {"profile", [](JobHistory& h, CCommessa& j) { return h.SetProfile(j, 44); }, "cambio di profilo", 0, 0, 0,
            [](CCommessa& j) { j.Profilo = 44; }},
        {"add", [](JobHistory& h, CCommessa& j) { return h.AddWindow(j, Window("Studio", 9)); }, "aggiunta di 'Studio'",
            3, 0, 1, [](CCommessa& j) { j.Serramenti.push_back(Window("Studio", 9)); }},
        {"modify", [](JobHistory& h, CCommessa& j) { return h.ModifyWindow(j, 1, Window("Bagno grande", 11)); },
            "modifica di 'Bagno grande'", 1, 1, 1, [](CCommessa& j) { j.Serramenti[1] = Window("Bagno grande", 11); }},
        {"remove first", [](JobHistory& h, CCommessa& j) { return h.RemoveWindow(j, 0); }, "eliminazione di 'Cucina'",
            0, 1, 0, [](CCommessa& j) { j.Serramenti.erase(j.Serramenti.begin()); }},
        {"remove last", [](JobHistory& h, CCommessa& j) { return h.RemoveWindow(j, 2); }, "eliminazione di 'Sala'", 2,
            1, 0, [](CCommessa& j) { j.Serramenti.pop_back(); }},
        {"duplicate middle", [](JobHistory& h, CCommessa& j) { return h.DuplicateWindow(j, 1); },
            "duplicazione di 'Bagno'", 2, 0, 1,
            [](CCommessa& j) {
                // The copy goes right below its original: copying index 1 inserts at 2. The label
                // names the original, while the suffix is added to the copy alone.
                j.Serramenti.insert(j.Serramenti.begin() + 2, Renamed(Window("Bagno", 2), "Bagno (copia)"));
            }},
        {"duplicate last", [](JobHistory& h, CCommessa& j) { return h.DuplicateWindow(j, 2); },
            "duplicazione di 'Sala'", 3, 0, 1,
            [](CCommessa& j) { j.Serramenti.push_back(Renamed(Window("Sala", 3), "Sala (copia)")); }},
        {"move up", [](JobHistory& h, CCommessa& j) { return h.MoveWindowUp(j, 2); }, "spostamento di 'Sala'", 1, 2, 2,
            [](CCommessa& j) { std::swap(j.Serramenti[1], j.Serramenti[2]); }},
        {"move down", [](JobHistory& h, CCommessa& j) { return h.MoveWindowDown(j, 0); }, "spostamento di 'Cucina'", 0,
            2, 2, [](CCommessa& j) { std::swap(j.Serramenti[0], j.Serramenti[1]); }},
        {"replace all",
            [](JobHistory& h, CCommessa& j) {
                // The label comes from the caller here. None of the three old windows matches a
                // new one, so the step is a single run from 0 with 3 before and 2 after.
                return h.ReplaceAllWindows(j, {Window("Unica", 20), Window("Seconda", 21)}, "ricalcolo");
            },
            "ricalcolo", 0, 3, 2,
            [](CCommessa& j) {
                j.Serramenti = {Window("Unica", 20), Window("Seconda", 21)};
            }},
    };
    return cases;
}

} // namespace

TEST(JobHistory, EachChangeIsRecordedUndoneAndRedoneExactly)
{
    for (const StepCase& c : StepCases()) {
        SCOPED_TRACE(c.name);
        CCommessa job;
        FillSample(job);
        CCommessa expected;
        FillSample(expected);
        // The expected job never passes through the history, so an error in a command cannot hide
        // in both sides of the comparison.
        c.expected(expected);
        JobHistory history;
        const std::string before = State(job);

        const JobChange* change = c.command(history, job);
        ASSERT_NE(change, nullptr);
        const std::string after = State(job);
        EXPECT_EQ(after, State(expected));
        // Makes sure the case does something, since undoing a command without effect would pass
        // the later checks for nothing.
        EXPECT_NE(after, before);
        EXPECT_TRUE(history.IsModified());
        EXPECT_EQ(change->label, c.label);
        EXPECT_EQ(change->Position(), c.position);
        EXPECT_EQ(change->CountBefore(), c.windowsBefore);
        EXPECT_EQ(change->CountAfter(), c.windowsAfter);
        EXPECT_EQ(history.UndoLabel(), c.label);
        EXPECT_EQ(history.RedoLabel(), "");

        // Undo returns the step it has just reversed, and its position must be the same in both
        // directions.
        const JobChange* undone = history.Undo(job);
        ASSERT_NE(undone, nullptr);
        EXPECT_EQ(undone->Position(), c.position);
        EXPECT_EQ(State(job), before);
        // A new history takes its starting point as saved, so undoing the single step makes the
        // job unmodified again.
        EXPECT_FALSE(history.IsModified());
        EXPECT_FALSE(history.CanUndo());
        EXPECT_EQ(history.RedoLabel(), c.label);
        // With no step left, undo returns null; redo does the same below.
        EXPECT_EQ(history.Undo(job), nullptr);

        ASSERT_NE(history.Redo(job), nullptr);
        EXPECT_EQ(State(job), after);
        EXPECT_TRUE(history.IsModified());
        EXPECT_FALSE(history.CanRedo());
        EXPECT_EQ(history.Redo(job), nullptr);

        // A second undo shows that redo gave the step back the windows it needs to be reversed
        // again.
        history.Undo(job);
        EXPECT_EQ(State(job), before);
    }
}

// Positions recorded by one step must still hold once the steps after it are
// undone, and redo must rebuild every intermediate job.
TEST(JobHistory, AChainOfChangesUndoesAndRedoesThroughEveryState)
{
    CCommessa job;
    FillSample(job);
    JobHistory history;
    // states[0] is the sample job and states[i] the job after step i, so undoing the step of
    // StepCases()[i - 1] must give states[i - 1].
    std::vector<std::string> states{State(job)};
    for (const StepCase& c : StepCases()) {
        // Labels are not compared here, as a case can meet other windows than in the sample: by
        // the time of "remove last", index 2 holds Studio and not Sala.
        ASSERT_NE(c.command(history, job), nullptr) << c.name;
        states.push_back(State(job));
    }
    // The index is unsigned, so the loop stops before 0 and i - 1 cannot wrap around.
    for (std::size_t i = states.size() - 1; i > 0; --i) {
        ASSERT_NE(history.Undo(job), nullptr);
        EXPECT_EQ(State(job), states[i - 1]) << "after undoing " << StepCases()[i - 1].name;
    }
    EXPECT_FALSE(history.IsModified());
    for (std::size_t i = 1; i < states.size(); ++i) {
        ASSERT_NE(history.Redo(job), nullptr);
        EXPECT_EQ(State(job), states[i]) << "after redoing " << StepCases()[i - 1].name;
    }
}

TEST(JobHistory, CommandsThatChangeNothingRecordNothing)
{
    // The sample has windows 0 to 2, so index 3 is just past the end. Setting a field to the value
    // it already has also counts as no change, unlike ReplaceAllWindows, which records a step even
    // for an equal list.
    const std::vector<std::pair<const char*, Command>> cases = {
        {"move the first up", [](JobHistory& h, CCommessa& j) { return h.MoveWindowUp(j, 0); }},
        {"move the last down", [](JobHistory& h, CCommessa& j) { return h.MoveWindowDown(j, 2); }},
        {"move past the end", [](JobHistory& h, CCommessa& j) { return h.MoveWindowUp(j, 3); }},
        {"modify past the end", [](JobHistory& h, CCommessa& j) { return h.ModifyWindow(j, 3, Window("x", 4)); }},
        {"remove past the end", [](JobHistory& h, CCommessa& j) { return h.RemoveWindow(j, 3); }},
        {"duplicate past the end", [](JobHistory& h, CCommessa& j) { return h.DuplicateWindow(j, 3); }},
        {"same client", [](JobHistory& h, CCommessa& j) { return h.SetClient(j, "Rossi"); }},
        {"same profile", [](JobHistory& h, CCommessa& j) { return h.SetProfile(j, 12); }},
    };
    for (const auto& [name, command] : cases) {
        SCOPED_TRACE(name);
        CCommessa job;
        FillSample(job);
        JobHistory history;
        const std::string before = State(job);
        // A null result has to go with an untouched job and an empty history; the checks below
        // cover all three.
        EXPECT_EQ(command(history, job), nullptr);
        EXPECT_EQ(State(job), before);
        EXPECT_FALSE(history.CanUndo());
        EXPECT_FALSE(history.IsModified());
    }
}

TEST(JobHistory, ModifiedFollowsTheSavedState)
{
    CCommessa job;
    JobHistory history;
    history.Clear();
    EXPECT_FALSE(history.IsModified());
    history.AddWindow(job, Window("a", 1));
    history.AddWindow(job, Window("b", 2));
    EXPECT_TRUE(history.IsModified());
    // From here the saved state is the job with windows a and b, two steps from the start.
    history.MarkSaved();
    EXPECT_FALSE(history.IsModified());

    // Undo away from the saved state and back to it.
    history.Undo(job);
    EXPECT_TRUE(history.IsModified());
    history.Redo(job);
    EXPECT_FALSE(history.IsModified());
    history.Undo(job);
    history.Undo(job);
    // The job is empty as it was at the start, but the saved state is now the one with two
    // windows.
    EXPECT_TRUE(history.IsModified());
    EXPECT_TRUE(job.Serramenti.empty());
    history.Redo(job);
    history.Redo(job);
    EXPECT_FALSE(history.IsModified());

    // A new change after undoing past the saved point cuts that state off.
    history.Undo(job);
    // This replaces the undone step for b, and with it the way back to the saved job of a and b.
    history.AddWindow(job, Window("c", 3));
    EXPECT_FALSE(history.CanRedo());
    EXPECT_TRUE(history.IsModified());
    history.Undo(job);
    EXPECT_TRUE(history.IsModified());
    history.Undo(job);
    EXPECT_TRUE(history.IsModified());
    history.Redo(job);
    history.Redo(job);
    // Two steps are applied, as many as at the save, but the second one now adds c instead of b.
    // Comparing the number of steps alone would wrongly report the job as saved.
    EXPECT_TRUE(history.IsModified());
    ASSERT_EQ(job.Serramenti.size(), 2u);
    EXPECT_EQ(job.Serramenti[1].Nome, "c");

    history.MarkSaved();
    EXPECT_FALSE(history.IsModified());
    history.Undo(job);
    history.Redo(job);
    EXPECT_FALSE(history.IsModified());
}

TEST(JobHistory, ClearingStartsOverSavedOrUnsaved)
{
    CCommessa job;
    JobHistory history;
    history.AddWindow(job, Window("a", 1));
    history.AddWindow(job, Window("b", 2));
    // Leaves one step to undo and one to redo, so Clear has to empty both sides.
    history.Undo(job);

    history.Clear();
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.UndoLabel(), "");
    EXPECT_EQ(history.RedoLabel(), "");
    EXPECT_FALSE(history.IsModified());

    // A recovered job has no file that holds it: no undo makes it unmodified.
    history.ClearUnsaved();
    EXPECT_TRUE(history.IsModified());
    // Undoing this step returns to the start of the history, which after ClearUnsaved still counts
    // as modified.
    history.AddWindow(job, Window("c", 3));
    history.Undo(job);
    EXPECT_TRUE(history.IsModified());
    history.MarkSaved();
    EXPECT_FALSE(history.IsModified());
}

TEST(JobHistory, KeepsTheLastHundredSteps)
{
    CCommessa job;
    JobHistory history;
    // Adds 101 windows, one more than the default limit of 100 steps, so the step that added w0 is
    // dropped while w0 itself stays in the job.
    for (int i = 0; i <= 100; ++i)
        history.AddWindow(job, Window(wxString::Format("w%d", i), i % 50));
    ASSERT_EQ(job.Serramenti.size(), 101u);
    // The labels must run from w100 down to w1, which shows that the step dropped was the oldest.
    for (int i = 100; i >= 1; --i) {
        ASSERT_TRUE(history.CanUndo()) << i;
        EXPECT_EQ(history.UndoLabel(), wxString::Format("aggiunta di 'w%d'", i));
        history.Undo(job);
    }
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.UndoLabel(), "");
    ASSERT_EQ(job.Serramenti.size(), 1u);
    EXPECT_EQ(job.Serramenti[0].Nome, "w0");
    // The empty job was the saved one, and its step is gone.
    EXPECT_TRUE(history.IsModified());

    // Redo returns null at the end, which stops the loop. All 100 kept steps must still be there,
    // bringing the job back to 101 windows.
    while (history.Redo(job) != nullptr) { }
    EXPECT_EQ(job.Serramenti.size(), 101u);
    EXPECT_EQ(job.Serramenti[100].Nome, "w100");
}

TEST(JobHistory, TheSavedStateSurvivesDroppingOlderSteps)
{
    CCommessa job;
    JobHistory history;
    // Saves after 60 steps and then adds 41 more. The 101st step pushes out the first one, so the
    // recorded place of the saved state has to move down by one with the steps.
    for (int i = 0; i < 60; ++i)
        history.AddWindow(job, Window(wxString::Format("w%d", i), 1));
    history.MarkSaved();
    for (int i = 60; i < 101; ++i)
        history.AddWindow(job, Window(wxString::Format("w%d", i), 1));
    for (int i = 0; i < 40; ++i)
        history.Undo(job);
    // 40 undos leave 61 windows, one more than were saved, and the next undo reaches the saved 60.
    // If the saved place had not moved with the dropped step, these two answers would be wrong.
    EXPECT_TRUE(history.IsModified());
    history.Undo(job);
    EXPECT_FALSE(history.IsModified());
    EXPECT_EQ(job.Serramenti.size(), 60u);
    history.Undo(job);
    EXPECT_TRUE(history.IsModified());
}

// A bulk change keeps the windows that came out different, nothing of the
// others; undo and redo still give back every window exactly.
TEST(JobHistory, ReplacingAllWindowsKeepsOnlyTheRunsThatChanged)
{
    // Each run is written as three numbers in a flat list, so {0, 1, 1, 2, 1, 1} means two runs:
    // one window replaced at 0 and one at 2, with the equal window between them left out.
    struct Case {
        const char* name;
        std::vector<CSerramento> after; // for the windows Cucina, Bagno, Sala
        std::vector<std::size_t> spans; // position, before, after of each kept run
    };
    const CSerramento cucina = Window("Cucina", 1), bagno = Window("Bagno", 2), sala = Window("Sala", 3);
    CSerramento bagnoCounted = bagno;
    // Name, sizes and other articles stay equal, so finding this change takes a comparison that
    // goes down into the articles.
    bagnoCounted.Articoli[1].Quantita = 7; // one article's count alone
    // Neighbouring changes join into one run, as in {0, 2, 2}. An inserted window gives {1, 0, 1},
    // because the equal windows at both ends are matched first and those after it only shift. An
    // equal list gives no run.
    const std::vector<Case> cases = {
        {"the same", {cucina, bagno, sala}, {}},
        {"the middle one", {cucina, bagnoCounted, sala}, {1, 1, 1}},
        {"both ends", {Window("Cucina", 5), bagno, Window("Sala", 6)}, {0, 1, 1, 2, 1, 1}},
        {"the first two", {Window("Cucina", 5), bagnoCounted, sala}, {0, 2, 2}},
        {"one more inside", {cucina, Window("Studio", 8), bagno, sala}, {1, 0, 1}},
        {"one fewer at the end", {cucina, bagno}, {2, 1, 0}},
        {"none left", {}, {0, 3, 0}},
        {"all new and more", {Window("A", 11), Window("B", 12), Window("C", 13), Window("D", 14)}, {0, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCommessa job;
        FillSample(job);
        JobHistory history;
        const std::string before = State(job);
        const JobChange* change = history.ReplaceAllWindows(job, c.after, "ricalcolo");
        ASSERT_NE(change, nullptr);
        std::vector<std::size_t> spans;
        std::size_t kept = 0;
        for (const WindowSpan& span : change->spans) {
            spans.insert(spans.end(), {span.position, span.countBefore, span.countAfter});
            // While the step is applied, a run holds the windows it took out of the job, so its
            // size is the count before.
            EXPECT_EQ(span.kept.size(), span.countBefore);
            kept += span.kept.size();
        }
        EXPECT_EQ(spans, c.spans);
        CCommessa expected;
        FillSample(expected);
        expected.Serramenti = c.after;
        const std::string after = State(expected);
        EXPECT_EQ(State(job), after);
        EXPECT_TRUE(history.IsModified()); // even when nothing changed, as the command was given

        history.Undo(job);
        EXPECT_EQ(State(job), before);
        // Undone, the step keeps the windows of after instead.
        std::size_t keptAfter = 0;
        // The pointer from the command is still used after the undo, as the step stays in the
        // history and only exchanges its windows with the job.
        for (const WindowSpan& span : change->spans) {
            EXPECT_EQ(span.kept.size(), span.countAfter);
            keptAfter += span.kept.size();
        }
        EXPECT_EQ(keptAfter, change->CountAfter());
        // The counts of the change are sums over its runs and do not depend on whether it is
        // applied: "both ends" gives 2 before and 2 after.
        EXPECT_EQ(kept, change->CountBefore());
        history.Redo(job);
        EXPECT_EQ(State(job), after);
        history.Undo(job);
        EXPECT_EQ(State(job), before);
    }
}

// The memory a step holds is about the windows it changed, whatever the
// size of the job: one imported window costs one window, not the job.
TEST(JobHistory, AStepHoldsAboutTheWindowsItChangedOnly)
{
    // The 500 windows go straight into the model, so the history holds nothing for them and its
    // memory use comes from the steps below alone.
    CCommessa job;
    for (int i = 0; i < 500; ++i)
        job.Serramenti.push_back(Window(wxString::Format("w%d", i), i % 40));
    JobHistory history;
    const CSerramento imported = Window("Importata", 7);
    history.AppendWindows(job, {imported}, "importazione di 1 serramenti");
    const std::size_t one = WindowBytes(imported);
    // An applied import replaced no window, so the step holds little beyond its own record, but
    // that must be counted too.
    EXPECT_GT(history.MemoryUsed(), 0u);
    EXPECT_LT(history.MemoryUsed(), 2 * one);
    // Undone, the step holds the window the job no longer has.
    history.Undo(job);
    EXPECT_GE(history.MemoryUsed(), one);
    EXPECT_LT(history.MemoryUsed(), 2 * one);
    history.Redo(job);

    std::vector<CSerramento> recomputed = job.Serramenti;
    // Window 250 was made with seed 10, so its quantity goes from 10 to 99 and the step has to
    // keep that window alone out of 501.
    recomputed[250].Quantita = 99;
    // Taken before the second step, so the differences below measure that step without the import.
    const std::size_t before = history.MemoryUsed();
    history.ReplaceAllWindows(job, recomputed, "ricalcolo dei serramenti");
    EXPECT_GE(history.MemoryUsed() - before, WindowBytes(recomputed[250]));
    EXPECT_LT(history.MemoryUsed() - before, 2 * WindowBytes(recomputed[250]));
    // A text grows what the step is said to hold.
    EXPECT_GT(WindowBytes(Renamed(imported, wxString(' ', 1000))), one + 1000);
}

// Past the memory budget the oldest steps go, as past the number of steps;
// the newest stays whatever its size, and the saved state is kept right.
// A changed window's step holds the window as it was.
TEST(JobHistory, TheOldestStepsGoPastTheMemoryBudget)
{
    // The names in this test all have three characters, so every step costs about the same and the
    // budget of 10 * step holds about ten of them.
    const std::size_t step = WindowBytes(Window("w00", 1)) + 1024; // one window and a little more
    CCommessa job;
    for (int i = 0; i < 40; ++i)
        job.Serramenti.push_back(Window(wxString::Format("m%02d", i), 2));
    // The arguments are the largest number of steps and the memory budget. With 30 steps against a
    // limit of 100, memory alone causes the dropping.
    JobHistory history(100, 10 * step);
    history.Clear();
    for (int i = 0; i < 5; ++i)
        history.ModifyWindow(job, 0, Window(wxString::Format("w%02d", i), 1));
    history.MarkSaved();
    for (int i = 5; i < 30; ++i)
        history.ModifyWindow(job, 0, Window(wxString::Format("w%02d", i), 1));
    EXPECT_LE(history.MemoryUsed(), 10 * step);
    const std::size_t steps = history.UndoSteps();
    EXPECT_GE(steps, 9u);
    EXPECT_LE(steps * WindowBytes(Window("w00", 1)), 10 * step);
    // Steps kept and steps dropped must add up to the 30 that were made.
    EXPECT_EQ(history.DroppedSteps(), 30 - steps);
    // The newest steps are the ones kept.
    for (std::size_t i = 0; i < steps; ++i)
        history.Undo(job);
    EXPECT_FALSE(history.CanUndo());
    // The last change wrote w29 and each undo goes back one name: with 10 steps kept, the job ends
    // at w19.
    EXPECT_EQ(job.Serramenti[0].Nome, wxString::Format("w%02d", static_cast<int>(29 - steps)));
    EXPECT_TRUE(history.IsModified()); // the saved state went with the older steps
    while (history.Redo(job) != nullptr) { }
    EXPECT_EQ(job.Serramenti[0].Nome, "w29");

    // A step larger than the whole budget is kept alone.
    history.ReplaceAllWindows(job, {}, "ricalcolo dei serramenti");
    EXPECT_TRUE(job.Serramenti.empty());
    EXPECT_GT(history.MemoryUsed(), 10 * step);
    EXPECT_EQ(history.UndoSteps(), 1u);
    EXPECT_EQ(history.DroppedSteps(), 30u);
    history.Undo(job);
    ASSERT_EQ(job.Serramenti.size(), 40u);
    EXPECT_EQ(job.Serramenti[0].Nome, "w29");
    EXPECT_EQ(job.Serramenti[39].Nome, "m39");

    // A new job starts with nothing dropped.
    history.Clear();
    EXPECT_EQ(history.DroppedSteps(), 0u);
    EXPECT_EQ(history.MemoryUsed(), 0u);
}

TEST(JobHistory, TheSavedStateSurvivesDroppingStepsForMemory)
{
    const std::size_t step = WindowBytes(Window("w00", 1)) + 1024;
    CCommessa job;
    // One window is rewritten 24 times, 20 before the save and 4 after it, so its name tells which
    // state the job is in.
    job.Serramenti.push_back(Window("m00", 2));
    JobHistory history(100, 10 * step);
    history.Clear();
    for (int i = 0; i < 20; ++i)
        history.ModifyWindow(job, 0, Window(wxString::Format("w%02d", i), 1));
    history.MarkSaved();
    for (int i = 20; i < 24; ++i)
        history.ModifyWindow(job, 0, Window(wxString::Format("w%02d", i), 1));
    // Without dropped steps the test would not show that the saved place follows them.
    ASSERT_GT(history.DroppedSteps(), 0u);
    for (int i = 0; i < 3; ++i)
        history.Undo(job);
    EXPECT_TRUE(history.IsModified());
    // The fourth undo reverses the step that wrote w20, which brings back w19, the name at the
    // time of the save.
    history.Undo(job);
    EXPECT_FALSE(history.IsModified());
    EXPECT_EQ(job.Serramenti[0].Nome, "w19");
    history.Undo(job);
    EXPECT_TRUE(history.IsModified());
    history.Redo(job);
    EXPECT_FALSE(history.IsModified());
    // Undo goes back to where the budget let it, no further.
    int undone = 4; // four undone, one redone
    // Before the loop the job is 4 steps behind the newest one, and each further undo adds one.
    while (history.Undo(job) != nullptr)
        ++undone;
    const int dropped = static_cast<int>(history.DroppedSteps());
    // All 24 changes are either undone or dropped. If 14 were dropped, 10 can be undone and the
    // job stops at w13, the result of the fourteenth change.
    EXPECT_EQ(undone + dropped, 24);
    EXPECT_EQ(job.Serramenti[0].Nome, wxString::Format("w%02d", dropped - 1));
}

TEST(JobHistory, TypingIntoOneFieldIsOneStep)
{
    CCommessa job;
    FillSample(job);
    JobHistory history;
    // Three texts in a row for the same field merge into one step, which keeps the value from
    // before the first of them, Rossi.
    for (const char* text : {"B", "Bi", "Bia"})
        history.SetClient(job, text);
    history.SetDescription(job, "X");
    history.SetDescription(job, "XY");
    // The description was edited in between, so this does not join the earlier client step. The
    // history now holds three steps: client, description, client.
    history.SetClient(job, "Bianchi");

    EXPECT_EQ(history.UndoLabel(), "modifica del cliente");
    history.Undo(job);
    EXPECT_EQ(job.Cliente, "Bia");
    EXPECT_EQ(history.UndoLabel(), "modifica della descrizione");
    history.Undo(job);
    EXPECT_EQ(job.Descrizione, "Villa al mare");
    history.Undo(job);
    EXPECT_EQ(job.Cliente, "Rossi");
    EXPECT_FALSE(history.CanUndo());

    // After an undo, a redo, a save or another change the next keystroke starts a new step.
    history.Redo(job);
    // The redo restored Bia. Joining this text to the redone step would lose Bia as a place to
    // stop, and the second undo below checks that it is still there.
    history.SetClient(job, "Biag");
    history.MarkSaved();
    // Must not join the step just saved, or the saved text Biag could no longer be reached by
    // undo.
    history.SetClient(job, "Bianca");
    EXPECT_TRUE(history.IsModified());
    history.Undo(job);
    EXPECT_EQ(job.Cliente, "Biag");
    EXPECT_FALSE(history.IsModified());
    history.Undo(job);
    EXPECT_EQ(job.Cliente, "Bia");
    // Typed after an undo, this starts a new step on top of Bia and cuts off the undone ones.
    history.SetClient(job, "Bo");
    EXPECT_FALSE(history.CanRedo());
    history.Undo(job);
    EXPECT_EQ(job.Cliente, "Bia");
}

TEST(JobHistory, DuplicateAndMoveOnAJobOfOneWindow)
{
    CCommessa job;
    job.AddSerramento(Window("Cucina", 1));
    JobHistory history;
    // Index 0 is both the first and the last window here, so neither move has anywhere to go.
    EXPECT_EQ(history.MoveWindowUp(job, 0), nullptr);
    EXPECT_EQ(history.MoveWindowDown(job, 0), nullptr);

    ASSERT_NE(history.DuplicateWindow(job, 0), nullptr);
    ASSERT_EQ(job.Serramenti.size(), 2u);
    EXPECT_EQ(job.Serramenti[0].Nome, "Cucina");
    EXPECT_EQ(job.Serramenti[1].Nome, "Cucina (copia)");

    // The copy shares nothing with its original.
    CSerramento& copy = job.Serramenti[1];
    // These edits go through the reference straight into the model, past the history. The
    // reference must not be used after the undo below, which takes the copy out of the vector.
    copy.Articoli[0].Codice = "CAMBIATO";
    copy.Articoli.pop_back();
    copy.Quantita = 99;
    EXPECT_EQ(job.Serramenti[0].Articoli.size(), 3u);
    EXPECT_EQ(job.Serramenti[0].Articoli[0].Codice, "7101.L");
    EXPECT_EQ(job.Serramenti[0].Quantita, 1);
    history.Undo(job);
    ASSERT_EQ(job.Serramenti.size(), 1u);
    EXPECT_EQ(job.Serramenti[0].Articoli.size(), 3u);
    // Had the two windows shared their articles, the changed code or the removed article would
    // show here in the original.
    EXPECT_EQ(job.Serramenti[0].Articoli[0].Codice, "7101.L");
    history.Redo(job);
    ASSERT_EQ(job.Serramenti.size(), 2u);
    EXPECT_EQ(job.Serramenti[1].Nome, "Cucina (copia)");

    ASSERT_NE(history.MoveWindowUp(job, 1), nullptr);
    EXPECT_EQ(job.Serramenti[0].Nome, "Cucina (copia)");
    // After the move the copy is first and the original last, so moving either one further
    // outwards records nothing.
    EXPECT_EQ(history.MoveWindowUp(job, 0), nullptr);
    EXPECT_EQ(history.MoveWindowDown(job, 1), nullptr);
}

TEST(JobHistory, TheModelInsertsMovesAndReplacesRuns)
{
    // Window names are single letters here, so the joined string shows the order at a glance. The
    // calls below go to the model directly, with no history involved.
    const auto names = [](const CCommessa& job) {
        wxString all;
        for (const CSerramento& w : job.Serramenti)
            all += w.Nome;
        return all;
    };
    CCommessa job;
    for (const char* name : {"a", "b", "c", "d"})
        job.AddSerramento(Window(name, 1));

    // The target is the index the window has afterwards: moving a from 0 to 2 turns abcd into
    // bcad.
    job.MoveSerramento(0, 2);
    EXPECT_EQ(names(job), "bcad");
    job.MoveSerramento(3, 0);
    EXPECT_EQ(names(job), "dbca");
    // With four windows, index 4 is out of range as source and as target, and a move onto itself
    // has no effect, so the order stays dbca.
    job.MoveSerramento(1, 4);
    job.MoveSerramento(4, 1);
    job.MoveSerramento(2, 2);
    EXPECT_EQ(names(job), "dbca");

    job.InsertSerramento(1, Window("x", 2));
    // An index past the end inserts at the end, so y goes last.
    job.InsertSerramento(99, Window("y", 2));
    EXPECT_EQ(names(job), "dxbcay");

    // Takes out two windows from index 1, x and b, and puts p in their place; the two counts need
    // not match.
    job.ReplaceSerramenti(1, 2, {Window("p", 3)});
    EXPECT_EQ(names(job), "dpcay");
    // A count reaching past the end is cut short: of the 10 asked for, only a and y are there to
    // remove.
    job.ReplaceSerramenti(3, 10, {});
    EXPECT_EQ(names(job), "dpc");
    // A position equal to the size with a count of 0 removes nothing and appends.
    job.ReplaceSerramenti(3, 0, {Window("z", 3)});
    EXPECT_EQ(names(job), "dpcz");
}

TEST(JobHistory, RecoveredChangesAreOneStepOverTheSavedFile)
{
    // Plays the part of the file on disk, while job holds what was recovered, with a changed
    // client and one more window.
    CCommessa saved;
    FillSample(saved);
    CCommessa job;
    FillSample(job);
    job.Cliente = "Recuperato";
    job.Serramenti.push_back(Window("recuperato", 9));
    const std::string recovered = State(job);

    JobHistory history;
    // Starts the history over with a single step from the saved job to the recovered one. Unlike
    // after ClearUnsaved, the content of the file is known here, so undo can reach an unmodified
    // job.
    history.ClearRecovered(saved, job);
    EXPECT_TRUE(history.IsModified());
    EXPECT_EQ(history.UndoLabel(), "recupero delle modifiche non salvate");
    ASSERT_TRUE(history.Undo(job));
    // One undo must take back the client and the added window together.
    EXPECT_EQ(State(job), State(saved));
    EXPECT_FALSE(history.IsModified()) << "back to what the file holds";
    ASSERT_TRUE(history.Redo(job));
    EXPECT_EQ(State(job), recovered);
    EXPECT_TRUE(history.IsModified());
}
