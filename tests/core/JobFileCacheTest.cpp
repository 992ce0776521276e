// The file cache of the job history: the job's file put together from
// windows serialised when they last changed must be the file of the job as
// it is, byte for byte, whatever the history did in between.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "document/Commessa.h"
#include "document/JobFileCache.h"
#include "document/JobFileWriter.h"
#include "document/JobHistory.h"

namespace {

// Texts with what the writer escapes or encodes, and plain ones.
const wchar_t* const TEXTS[] = {L"Cucina", L"Bagno & sala", L"<piano> terra", L"Окно", L"", L"a\r\nb", L"Ä€ß"};

// One of the texts above followed by a number from 0 to 999, so even the empty entry gives a text
// that is not empty; two draws can still be alike.
wxString RandomText(std::mt19937& random)
{
    // Both ends of the distribution are included, hence the minus one: seven texts give indexes 0
    // to 6.
    std::uniform_int_distribution<std::size_t> pick(0, std::size(TEXTS) - 1);
    return wxString(TEXTS[pick(random)]) + wxString::Format("%u", static_cast<unsigned>(random() % 1000));
}

// Draws everything from the generator it is handed, so the seed shown in a failure's trace gives
// the same windows again in the same build.
CSerramento RandomWindow(std::mt19937& random)
{
    auto number = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    CSerramento w;
    w.Nome = RandomText(random);
    w.Quantita = number(0, 20);
    w.LarghezzaAnta = number(300, 2000);
    w.AltezzaAnta = number(300, 2800);
    w.SpessoreVetro = number(4, 60);
    w.Tipologia = number(0, 1);
    w.LarghezzaAntaAffiancata = number(0, 1500);
    w.Manovra = number(0, 1);
    w.Fulcro = number(0, 1);
    w.Apertura = number(0, 1);
    w.Confezionamento = number(0, 1);
    w.TipoCerniera = number(0, 6);
    w.FinituraCernieraID = number(-1, 50);
    w.TipoComando = number(0, 1);
    w.CodiceComandoID = number(-100, 2000);
    w.FinituraComandoID = number(-1, 50);
    w.AltCremMartInf350 = number(0, 1) == 1;
    w.AltCremonese300 = number(0, 1) == 1;
    w.Kit6PuntiChiusura = number(0, 1) == 1;
    w.Kit8PuntiChiusura = number(0, 1) == 1;
    w.NRostriAntiEffrazione = number(0, 6);
    w.ChiusuraAntaAffiancata = number(0, 1);
    w.FerrogliereID = number(-1, 2000);
    w.PalettoID = number(-1, 2000);
    // The count is drawn once, when the loop starts: 0 leaves a window without articles, 5 is the
    // largest list.
    for (int i = number(0, 5); i > 0; --i)
        w.Articoli.emplace_back(RandomText(random), RandomText(random), RandomText(random), number(0, 50),
            RandomText(random), number(-3, 100));
    return w;
}

std::vector<CSerramento> RandomWindows(std::mt19937& random, std::size_t count)
{
    std::vector<CSerramento> windows;
    for (std::size_t i = 0; i < count; ++i)
        windows.push_back(RandomWindow(random));
    return windows;
}

// A job read from a file: the history starts again, whatever the job held.
void Open(CCommessa& job, JobHistory& history, std::vector<CSerramento> windows, const wxString& cliente)
{
    job.Serramenti = std::move(windows);
    job.Cliente = cliente;
    job.Descrizione = "aperta";
    job.Modificata = false;
    // The assignments above go round the history, so it is cleared after them. The tests count on
    // this call to make the cache forget the earlier job's windows too.
    history.Clear();
}

// The cache's file equals the writer's; checked with the cache partly filled too.
void ExpectSameFile(JobFileCache& cache, const CCommessa& job, const std::string& where)
{
    const std::string expected = JobFileBytes(job);
    // Taking the snapshot also completes the cache, which is why nothing may be missing at the
    // end, however little was kept on entry.
    const JobFileSnapshot snapshot = cache.Snapshot(job);
    ASSERT_EQ(snapshot.Bytes(), expected) << where;
    EXPECT_EQ(snapshot.Size(), expected.size()) << where;
    EXPECT_EQ(snapshot.WindowCount(), job.Serramenti.size()) << where;
    EXPECT_EQ(cache.Missing(job), 0u) << where;
}

} // namespace

TEST(JobFileCache, TheFileFromTheCacheIsTheJobsFileAfterAnySequenceOfChanges)
{
    for (unsigned seed = 1; seed <= 25; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        CCommessa job;
        JobHistory history(8); // a short history: old steps fall off too
        Open(job, history, RandomWindows(random, 4), "Rossi");
        // Held by reference through the whole run, even across the steps that open another job, so
        // the history has to keep this one cache object and not replace it.
        JobFileCache& cache = history.FileCache();
        // The operation numbers so far, handed on as the failure message, so that the steps
        // leading to a wrong file can be read off.
        std::string done;
        for (int step = 0; step < 250; ++step) {
            const std::size_t count = job.Serramenti.size();
            // Guards the modulo against an empty job. The index is then 0, which no window has,
            // and operations 1 to 5 are called with it all the same, so they have to accept an
            // index out of range.
            const std::size_t index = count == 0 ? 0 : random() % count;
            const int operation = static_cast<int>(random() % 16);
            done += std::to_string(operation) + " ";
            switch (operation) {
            case 0: history.AddWindow(job, RandomWindow(random)); break;
            case 1: history.ModifyWindow(job, index, RandomWindow(random)); break;
            case 2: history.RemoveWindow(job, index); break;
            case 3: history.DuplicateWindow(job, index); break;
            case 4: history.MoveWindowUp(job, index); break;
            case 5: history.MoveWindowDown(job, index); break;
            case 6: history.Undo(job); break;
            case 7: history.Redo(job); break;
            // One to three windows in a single step, so one undo has to take back several at once.
            case 8: history.AppendWindows(job, RandomWindows(random, 1 + random() % 3), "importazione"); break;
            case 9: {
                // Recompute all: the same count of windows, some of them different.
                std::vector<CSerramento> windows = job.Serramenti;
                for (CSerramento& w : windows)
                    if (random() % 2)
                        w = RandomWindow(random);
                history.ReplaceAllWindows(job, std::move(windows), "ricalcolo");
                break;
            }
            case 10: history.SetClient(job, job.Cliente + "x"); break;
            case 11: history.SetDescription(job, RandomText(random)); break;
            case 12: history.SetExtruder(job, static_cast<int>(random() % 9)); break;
            case 13: history.SetProfile(job, static_cast<int>(random() % 300)); break;
            case 14:
                // Another job with as many windows: a cache keyed on the count alone would keep the old parts.
                if (random() % 4 == 0) {
                    // One time in four the job becomes empty; otherwise it gets as many new
                    // windows as it had.
                    Open(job, history, {}, "Nuova"); // a new job
                } else {
                    Open(job, history, RandomWindows(random, count), "Bianchi");
                }
                break;
            // Two ways of filling ahead: by time, with a duration of zero, and by a callback that
            // says yes about two times in three. Whatever they leave undone, the next snapshot has
            // to complete.
            case 15:
                // Part of the windows serialised now, the rest when the file is wanted.
                if (random() % 2)
                    cache.FillFor(job, std::chrono::steady_clock::duration::zero());
                else
                    cache.Fill(job, [&random](std::size_t) { return random() % 3 != 0; });
                break;
            }
            // Only about one step in four is checked, because the check itself fills the cache.
            // Checking after each step would never let several changes pile up on a partly filled
            // one.
            if (random() % 4 == 0)
                ExpectSameFile(cache, job, done);
            // A failed ASSERT inside the helper leaves only the helper. Without this the loop
            // would run on and repeat the failure after later steps.
            if (HasFatalFailure())
                return;
        }
        // Covers the changes made since the last random check.
        ExpectSameFile(cache, job, done);
    }
}

// Each case starts from a cache that the previous check filled, so the number missing belongs to
// that one step.
TEST(JobFileCache, OnlyTheWindowsAStepTouchedAreSerialisedAgain)
{
    std::mt19937 random(7);
    CCommessa job;
    JobHistory history;
    Open(job, history, RandomWindows(random, 50), "Rossi");
    JobFileCache& cache = history.FileCache();
    EXPECT_EQ(cache.Missing(job), 50u); // an opened job: nothing kept
    ExpectSameFile(cache, job, "opened");

    // The cases share one job and run in order: 50 windows, 49 after the removal, 52 after the
    // append, 49 undone, 52 redone. A move costs the two windows that change places, yet removing
    // the first costs none although the others all shift. The redo costs three again, as the
    // appended windows' parts are not kept through the undo.
    const struct {
        const char* name;
        std::function<void()> step;
        std::size_t missing;
    } cases[] = {
        {"modify", [&] { history.ModifyWindow(job, 10, RandomWindow(random)); }, 1},
        {"header", [&] { history.SetClient(job, "Verdi"); }, 0},
        {"move", [&] { history.MoveWindowDown(job, 3); }, 2},
        {"remove", [&] { history.RemoveWindow(job, 0); }, 0},
        {"append", [&] { history.AppendWindows(job, RandomWindows(random, 3), "importazione"); }, 3},
        {"undo", [&] { history.Undo(job); }, 0},
        {"redo", [&] { history.Redo(job); }, 3},
        {"replace all alike", [&] { history.ReplaceAllWindows(job, job.Serramenti, "ricalcolo"); }, 0},
        {"replace all, two differ",
            [&] {
                // A copy of the 52 windows with two changed; index 40 needs the job to be at least
                // 41 windows long at this point of the sequence.
                std::vector<CSerramento> windows = job.Serramenti;
                windows[5] = RandomWindow(random);
                windows[40] = RandomWindow(random);
                history.ReplaceAllWindows(job, std::move(windows), "ricalcolo");
            },
            2},
        {"replace all, fewer",
            [&] {
                std::vector<CSerramento> windows = job.Serramenti;
                // Takes out windows 20 to 29 and leaves 42. None may be missing, so the parts have
                // to be found again for windows that now stand ten places lower.
                windows.erase(windows.begin() + 20, windows.begin() + 30);
                history.ReplaceAllWindows(job, std::move(windows), "ricalcolo");
            },
            0},
        {"new job", [&] { Open(job, history, {}, "Nuova"); }, 0},
    };
    for (const auto& c : cases) {
        c.step();
        // Must come before the file check, which fills the cache and would make this number 0 in
        // each case.
        EXPECT_EQ(cache.Missing(job), c.missing) << c.name;
        ExpectSameFile(cache, job, c.name);
    }
}

TEST(JobFileCache, ASnapshotKeepsTheJobAsItWasWhenTaken)
{
    std::mt19937 random(3);
    CCommessa job;
    JobHistory history;
    Open(job, history, RandomWindows(random, 5), "Rossi");
    const std::string before = JobFileBytes(job);
    // Nothing has filled the cache since the job was opened, so this call has to serialise all
    // five windows itself.
    const JobFileSnapshot snapshot = history.FileCache().Snapshot(job);

    history.ModifyWindow(job, 2, RandomWindow(random));
    history.RemoveWindow(job, 0);
    history.SetClient(job, "Verdi");
    // Five windows again, so a snapshot that looked up its parts in the cache by position would
    // now give the new job's windows.
    Open(job, history, RandomWindows(random, 5), "Bianchi"); // the cache drops the parts it shares
    EXPECT_EQ(snapshot.Bytes(), before);
    // The cache has to follow the new job while the old snapshot is still alive.
    ExpectSameFile(history.FileCache(), job, "after");

    // Writing stops where the writer says.
    std::string written;
    // The piece is added before the limit is tested, so the text can end up longer than 100 bytes.
    // Once the callback returns false, no more pieces may come and the result has to be false.
    EXPECT_FALSE(snapshot.WriteTo([&written](const char* data, std::size_t size) {
        written.append(data, size);
        return written.size() < 100;
    }));
    EXPECT_EQ(written, before.substr(0, written.size()));
    // Fails if the whole file were handed over as one piece, since stopping would then have no
    // effect.
    EXPECT_LT(written.size(), before.size());
}
