/*
 * Tests the reading and writing of job files by putting bytes on disk or in memory, loading them
 * into a CCommessa and comparing the fields and the recorded messages with what is expected. Small
 * builders wrap XML fragments into whole files, so that a case states just the part it is about.
 * One table covers the reading rules and the refusals, and later tests cover round trips,
 * encodings and the limits on size, record count, nesting and memory. A MessageRecorder has to
 * exist before the load or save whose messages it is to hold. Limits changed for a test are held
 * by scope objects, and the address space limit is set only inside a child process.
 */
#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/numformatter.h>
#include <wx/strconv.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "MessageRecorder.h"
#include "TempDir.h"
#include "document/Commessa.h"
#include "document/JobFileReader.h"
#include "document/JobFileWriter.h"

namespace {

const char* const NOT_FOUND = "Il file specificato e' inesistente";
// The first line of the load message for malformed XML, for a file over a limit and for lack of
// memory alike; the reason on the last line tells them apart.
const char* const NOT_XML = "Impossibile caricare il file di dati.";
// Shown alone, with neither path nor reason: the file is well-formed XML, but its root is not
// kvx_root.
const char* const WRONG_ROOT = "Impossibile proseguire: questo non e' un file di dati valido per questo programma.";
// Reasons given on the last line of the load message.
const char* const NOT_AN_XML_FILE = "Il file non e' un file XML.";
const char* const TOO_LARGE = "Il file e' piu' grande di qualsiasi commessa.";
const char* const TOO_DEEP = "Gli elementi del file sono annidati troppo in profondita'.";

std::string Job(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvx_root>" + body + "</kvx_root>\n";
}

// Writes numero before the windows and takes both as raw text, so a case can declare a count that
// disagrees with the elements that follow, or one that is negative.
std::string Windows(const std::string& numero, const std::string& windows)
{
    return Job("<Serramenti><Numero>" + numero + "</Numero>" + windows + "</Serramenti>");
}

// Wraps the articles in the single window 0 of a job that counts one window; numero is the article
// count, again independent of the elements given.
std::string Articles(const std::string& numero, const std::string& articles)
{
    return Windows(
        "1", "<Serramento0><Articoli><Numero>" + numero + "</Numero>" + articles + "</Articoli></Serramento0>");
}

// One row of the table. A row with error set needs no check, while a row without it must have one,
// because calling an empty std::function throws.
struct ReadCase {
    const char* name;
    std::string file;
    const char* error; // nullptr when the load succeeds
    std::function<void(const CCommessa&)> check;
    // Left null for a wrong root, whose message has no reason line. The pointer is not owned, so
    // the text behind it has to outlive the table.
    const char* reason = nullptr; // the load message's last line
};

// The reason given for a file that declares more windows and articles than its size allows.
std::string TooMany(long limit)
{
    // The limit goes through wxNumberFormatter, so the digits are grouped as the current locale
    // asks and the expected text matches in any locale.
    return "Il file dichiara piu' di " + std::string(wxNumberFormatter::ToString(limit).utf8_str())
        + " serramenti e articoli, troppi per un file di questa dimensione.";
}

// The load message: its fixed first line, then the file and the reason.
std::string LoadMessage(const wxString& path, const char* reason)
{
    return std::string("error: ") + NOT_XML + "\n" + std::string(path.utf8_str()) + "\n" + reason + "\n";
}

// A job that already holds something, to see that a failed load leaves it alone.
void FillWithSentinel(CCommessa& job)
{
    // These values differ from those of a new job, so a load that cleared or partly filled the job
    // before failing would show in them.
    job.Cliente = "before";
    job.FilePath = "/old/path.zvt";
    job.Modificata = true;
    job.Serramenti.resize(3);
}

} // namespace

// Runs each row through a real file and CCommessa::Load. The job is filled beforehand, so a
// successful row also shows that old content is replaced, and a failing row that it is kept.
TEST(JobFileReader, FollowsTheReadingRules)
{
    // Must be declared before the table and live as long, since rows keep its c_str(). Windows and
    // articles are added together against this limit: 3 windows with 600,000 and 400,000 articles
    // make 1,000,003, and 2 windows still waiting for their count with 999,999 articles make
    // 1,000,001; both are refused.
    const std::string TOO_MANY = TooMany(JOB_FILE_RECORDS_FLOOR);
    const ReadCase cases[] = {
        {"empty job", Windows("0", ""), nullptr,
            [](const CCommessa& j) {
                // The job held three windows before the load, so an empty list means that they
                // were replaced, not added to.
                EXPECT_TRUE(j.Serramenti.empty());
                EXPECT_EQ(j.Estrusore, -1);
                EXPECT_EQ(j.Profilo, -1);
            }},
        {"header fields, Versione ignored, last Serramenti wins",
            Job("<Versione>99.9 beta</Versione><Cliente>A &amp; B &lt;c&gt;</Cliente><Descrizione>d</Descrizione>"
                "<Estrusore>-1000</Estrusore><Profilo>7</Profilo>"
                "<Serramenti><Numero>5</Numero></Serramenti><Serramenti><Numero>1</Numero></Serramenti>"),
            nullptr,
            [](const CCommessa& j) {
                // Entities arrive decoded, and the text around them stays in one run.
                EXPECT_EQ(j.Cliente, "A & B <c>");
                EXPECT_EQ(j.Descrizione, "d");
                EXPECT_EQ(j.Estrusore, -1000);
                EXPECT_EQ(j.Profilo, 7);
                // The first Serramenti declares 5 windows and the second 1; the later element
                // replaces the earlier one whole instead of adding to it.
                EXPECT_EQ(j.Serramenti.size(), 1u);
            }},
        {"Numero 2 with only index 1: first window at defaults",
            Windows("2", "<Serramento1><Nome>B</Nome><Quantita>4</Quantita></Serramento1>"), nullptr,
            [](const CCommessa& j) {
                // The count sets the size, not the elements present. An ASSERT inside a lambda
                // leaves just the lambda, which is enough here to keep the indexing below within
                // bounds.
                ASSERT_EQ(j.Serramenti.size(), 2u);
                EXPECT_EQ(j.Serramenti[0].Nome, "");
                EXPECT_EQ(j.Serramenti[0].FinituraCernieraID, -1);
                EXPECT_EQ(j.Serramenti[0].PalettoID, -1);
                EXPECT_EQ(j.Serramenti[1].Nome, "B");
                EXPECT_EQ(j.Serramenti[1].Quantita, 4);
            }},
        {"index past the count, padded index and other names are ignored",
            Windows("3",
                "<Serramento5><Nome>X</Nome></Serramento5><Serramento01><Nome>Y</Nome></Serramento01>"
                "<serramento0><Nome>Z</Nome></serramento0><Serramento2><Nome>C</Nome></Serramento2>"),
            nullptr,
            [](const CCommessa& j) {
                ASSERT_EQ(j.Serramenti.size(), 3u);
                // Neither serramento0 nor Serramento01 reaches a window: names are matched with
                // their case, and an index has a single spelling, without leading zeros.
                EXPECT_EQ(j.Serramenti[0].Nome, "");
                EXPECT_EQ(j.Serramenti[1].Nome, "");
                EXPECT_EQ(j.Serramenti[2].Nome, "C");
            }},
        {"a repeated element is read again into the same window",
            Windows("1",
                "<Serramento0><Nome>A</Nome><Quantita>2</Quantita></Serramento0>"
                "<Serramento0><Nome>B</Nome></Serramento0>"),
            nullptr,
            [](const CCommessa& j) {
                ASSERT_EQ(j.Serramenti.size(), 1u);
                EXPECT_EQ(j.Serramenti[0].Nome, "B");
                // The second Serramento0 has no Quantita, so the 2 from the first one stays.
                // Reading a window again overwrites what it finds and resets nothing else here.
                EXPECT_EQ(j.Serramenti[0].Quantita, 2);
            }},
        {"every window field",
            Windows("1",
                "<Serramento0><Nome>N</Nome><Quantita>1</Quantita><LarghezzaAnta>2</LarghezzaAnta>"
                "<AltezzaAnta>3</AltezzaAnta><SpessoreVetro>4</SpessoreVetro><Tipologia>1</Tipologia>"
                "<LarghezzaAntaAffiancata>6</LarghezzaAntaAffiancata><Manovra>1</Manovra>"
                "<Fulcro>1</Fulcro><Apertura>1</Apertura><Confezionamento>1</Confezionamento>"
                "<TipoCerniera>6</TipoCerniera><FinituraCernieraID>12</FinituraCernieraID>"
                "<TipoComando>1</TipoComando><CodiceComandoID>-100</CodiceComandoID>"
                "<FinituraComandoID>14</FinituraComandoID><Kit6PuntiChiusura>1</Kit6PuntiChiusura>"
                "<Kit8PuntiChiusura>-3</Kit8PuntiChiusura><AltCremMartInf350>0</AltCremMartInf350>"
                "<AltCremonese300>x</AltCremonese300><NRostriAntiEffrazione>5</NRostriAntiEffrazione>"
                "<ChiusuraAntaAffiancata>1</ChiusuraAntaAffiancata><FerrogliereID>1796</FerrogliereID>"
                "<PalettoID>1765</PalettoID></Serramento0>"),
            nullptr,
            [](const CCommessa& j) {
                const CSerramento& w = j.Serramenti.at(0);
                EXPECT_EQ(w.Nome, "N");
                EXPECT_EQ(w.Quantita, 1);
                EXPECT_EQ(w.LarghezzaAnta, 2);
                EXPECT_EQ(w.AltezzaAnta, 3);
                EXPECT_EQ(w.SpessoreVetro, 4);
                EXPECT_EQ(w.Tipologia, 1);
                EXPECT_EQ(w.LarghezzaAntaAffiancata, 6);
                EXPECT_EQ(w.Manovra, 1);
                EXPECT_EQ(w.Fulcro, 1);
                EXPECT_EQ(w.Apertura, 1);
                EXPECT_EQ(w.Confezionamento, 1);
                EXPECT_EQ(w.TipoCerniera, 6);
                EXPECT_EQ(w.FinituraCernieraID, 12);
                EXPECT_EQ(w.TipoComando, 1);
                // A negative ID is a value like others and must come through unchanged.
                EXPECT_EQ(w.CodiceComandoID, -100);
                EXPECT_EQ(w.FinituraComandoID, 14);
                EXPECT_TRUE(w.Kit6PuntiChiusura);
                // Flags are read as integers and then tested against zero: -3 is true, while the
                // "x" of AltCremonese300 reads as 0 and so is false.
                EXPECT_TRUE(w.Kit8PuntiChiusura);
                EXPECT_FALSE(w.AltCremMartInf350);
                EXPECT_FALSE(w.AltCremonese300);
                EXPECT_EQ(w.NRostriAntiEffrazione, 5);
                EXPECT_EQ(w.ChiusuraAntaAffiancata, 1);
                EXPECT_EQ(w.FerrogliereID, 1796);
                EXPECT_EQ(w.PalettoID, 1765);
            }},
        {"articles: missing Quantita is 1, zero stays 0, text fields",
            Articles("3",
                "<Articolo0><Codice>A1</Codice><NPezzi>5</NPezzi></Articolo0>"
                "<Articolo1><Quantita>0</Quantita><Finitura>F</Finitura><DescrCorta>c</DescrCorta>"
                "<DescrLunga>l</DescrLunga></Articolo1>"
                "<Articolo7><Codice>ignored</Codice></Articolo7>"),
            nullptr,
            [](const CCommessa& j) {
                const auto& a = j.Serramenti.at(0).Articoli;
                ASSERT_EQ(a.size(), 3u);
                EXPECT_EQ(a[0].Codice, "A1");
                EXPECT_EQ(a[0].NPezzi, 5);
                // An Articolo element without Quantita means one piece. The default belongs to
                // reading the element, not to the article itself, which is why the article at
                // index 2, with no element, has 0.
                EXPECT_EQ(a[0].Quantita, 1);
                EXPECT_EQ(a[1].Quantita, 0);
                EXPECT_EQ(a[1].Finitura, "F");
                EXPECT_EQ(a[1].DescrCorta, "c");
                EXPECT_EQ(a[1].DescrLunga, "l");
                EXPECT_EQ(a[2].Codice, "");
                EXPECT_EQ(a[2].Quantita, 0); // never read: a default article
            }},
        {"articles without Numero stay empty",
            Windows("1", "<Serramento0><Articoli><Articolo0><Codice>A</Codice></Articolo0></Articoli></Serramento0>"),
            nullptr, [](const CCommessa& j) { EXPECT_TRUE(j.Serramenti.at(0).Articoli.empty()); }},
        {"negative counts read as 0", Windows("-4", "<Serramento0/>"), nullptr,
            [](const CCommessa& j) { EXPECT_TRUE(j.Serramenti.empty()); }},
        {"negative article count reads as 0", Articles("-1", "<Articolo0/>"), nullptr,
            [](const CCommessa& j) { EXPECT_TRUE(j.Serramenti.at(0).Articoli.empty()); }},
        {"integers follow the C rules",
            Windows("1",
                "<Serramento0><Quantita>12abc</Quantita><LarghezzaAnta>abc</LarghezzaAnta>"
                "<AltezzaAnta>  +15</AltezzaAnta><SpessoreVetro></SpessoreVetro>"
                "<FerrogliereID>99999999999</FerrogliereID><PalettoID>-99999999999</PalettoID>"
                "</Serramento0>"),
            nullptr,
            [](const CCommessa& j) {
                const CSerramento& w = j.Serramenti.at(0);
                // Reading stops at the first character that is no digit, so "12abc" gives 12 and
                // "abc" gives 0; leading blanks and a plus sign are accepted.
                EXPECT_EQ(w.Quantita, 12);
                EXPECT_EQ(w.LarghezzaAnta, 0);
                EXPECT_EQ(w.AltezzaAnta, 15);
                EXPECT_EQ(w.SpessoreVetro, 0);
                // Values out of range stop at the nearest end of int instead of wrapping round.
                EXPECT_EQ(w.FerrogliereID, 2147483647);
                // Written as a subtraction because 2147483648 does not fit an int, so the lowest
                // value cannot be spelled as a negated int literal.
                EXPECT_EQ(w.PalettoID, -2147483647 - 1);
            }},
        {"Numero after the windows and articles it counts",
            Job("<Serramenti><Serramento1><Nome>B</Nome><Articoli><Articolo0><Codice>A</Codice>"
                "<Quantita>5</Quantita></Articolo0><Articolo2><Codice>x</Codice></Articolo2>"
                "<Articolo0><NPezzi>3</NPezzi></Articolo0><Numero>2</Numero><Numero>9</Numero></Articoli>"
                "</Serramento1><Serramento0><Nome>A</Nome><Quantita>2</Quantita></Serramento0>"
                "<Serramento0><Nome>A2</Nome></Serramento0><Serramento2><Nome>past the count</Nome></Serramento2>"
                "<Numero>2</Numero><Numero>7</Numero></Serramenti>"),
            nullptr,
            [](const CCommessa& j) {
                // The first Numero decides: 2 holds although a 7 follows. Windows that came before
                // it have to be kept until then, and Serramento2, being past the count, is
                // dropped.
                ASSERT_EQ(j.Serramenti.size(), 2u);
                EXPECT_EQ(j.Serramenti[0].Nome, "A2");
                EXPECT_EQ(j.Serramenti[0].Quantita, 2); // kept from the first reading
                EXPECT_EQ(j.Serramenti[1].Nome, "B");
                const auto& a = j.Serramenti[1].Articoli;
                ASSERT_EQ(a.size(), 2u);
                // Codice comes from the first Articolo0 and NPezzi from the second, so a repeated
                // article is merged like a window, except for Quantita, which goes from 5 back to
                // 1.
                EXPECT_EQ(a[0].Codice, "A");
                EXPECT_EQ(a[0].NPezzi, 3);
                EXPECT_EQ(a[0].Quantita, 1); // read again: 1 unless the element has one
                // Articolo2 was read before the count but lies past it, so the second article is
                // one that no element filled.
                EXPECT_EQ(a[1].Codice, "");
                EXPECT_EQ(a[1].Quantita, 0);
            }},
        {"only the last Articoli of a window element counts; reading the window again keeps its articles",
            Windows("1",
                "<Serramento0><Articoli><Numero>3</Numero><Articolo0><Codice>first</Codice></Articolo0></Articoli>"
                "<Articoli><Articolo0><Codice>second</Codice></Articolo0><Numero>1</Numero></Articoli></Serramento0>"
                "<Serramento0><Nome>again</Nome><Articoli><Numero>0</Numero></Articoli></Serramento0>"),
            nullptr,
            [](const CCommessa& j) {
                const CSerramento& w = j.Serramenti.at(0);
                EXPECT_EQ(w.Nome, "again");
                // Within the first Serramento0 the later Articoli wins, leaving one article where
                // the earlier list had declared three. The second Serramento0 then brings a list
                // of zero, which does not empty what the window already has.
                ASSERT_EQ(w.Articoli.size(), 1u);
                EXPECT_EQ(w.Articoli[0].Codice, "second");
            }},
        {"text runs of hand-made files: the first that is not only white space",
            Job("<Cliente>  &amp; <!--c--> Figli </Cliente><Serramenti><Numero>1</Numero>"
                "<Serramento0><Nome>\n  <!-- nome -->\n  Cucina\n</Nome><Quantita>\n <x>9</x>12</Quantita>"
                "<Articoli><Numero>3</Numero><Articolo0><Codice>  <b>x</b>  </Codice>"
                "<DescrCorta><![CDATA[ ]]>testo</DescrCorta><Finitura>RA<?pi?>L</Finitura></Articolo0>"
                "<Articolo1><Codice>A<![CDATA[<B>]]>C</Codice></Articolo1></Articoli></Serramento0></Serramenti>"),
            nullptr,
            [](const CCommessa& j) {
                // The comment ends the run, so " Figli " is lost. The decoded & makes this run
                // more than white space, and its leading and trailing blanks are kept.
                EXPECT_EQ(j.Cliente, "  & ");
                const CSerramento& w = j.Serramenti.at(0);
                // The run before the comment is blank and is skipped; the chosen run is not
                // trimmed.
                EXPECT_EQ(w.Nome, "\n  Cucina\n");
                // The 9 belongs to the child element x and is no part of this text; the run before
                // it is blank, which leaves "12".
                EXPECT_EQ(w.Quantita, 12);
                const auto& a = w.Articoli;
                EXPECT_EQ(a.at(0).Codice, "  ");    // every run blank: the first one
                EXPECT_EQ(a.at(0).DescrCorta, " "); // a CDATA section is never layout
                // A processing instruction splits the text just as a comment does, so the L after
                // it is not joined on.
                EXPECT_EQ(a.at(0).Finitura, "RA");
                // The border of a CDATA section ends a run too: "A" is complete before the section
                // starts.
                EXPECT_EQ(a.at(1).Codice, "A");
            }},
        {"a superseded Serramenti or Articoli may count past the limit",
            Job("<Serramenti><Numero>5000000</Numero></Serramenti><Serramenti><Numero>1</Numero>"
                "<Serramento0><Articoli><Numero>2000000</Numero></Articoli><Articoli><Numero>999999</Numero></Articoli>"
                "<Articoli><Numero>1</Numero></Articoli>"
                "</Serramento0></Serramenti>"),
            nullptr,
            [](const CCommessa& j) {
                // The 5,000,000 windows and the lists of 2,000,000 and 999,999 articles are
                // superseded, so what counts in the end is one window and one article. A reader
                // that refused, or allocated, at the first sight of a count would fail here.
                ASSERT_EQ(j.Serramenti.size(), 1u);
                EXPECT_EQ(j.Serramenti[0].Articoli.size(), 1u);
            }},
        {"articles of windows past a late count do not count",
            Job("<Serramenti><Serramento1><Articoli><Numero>500000</Numero></Articoli></Serramento1>"
                "<Numero>1</Numero><Serramento0><Articoli><Numero>500000</Numero></Articoli></Serramento0>"
                "</Serramenti>"),
            nullptr, [](const CCommessa& j) { EXPECT_EQ(j.Serramenti.at(0).Articoli.size(), 500000u); }},
        {"what waits for its count is held to the limit too",
            Job("<Serramenti><Serramento0><Articoli><Numero>999999</Numero></Articoli></Serramento0>"
                "<Serramento1/></Serramenti>"),
            NOT_XML, nullptr, TOO_MANY.c_str()},
        {"not XML", "this is not a job", NOT_XML, nullptr, NOT_AN_XML_FILE},
        {"truncated XML", Job("<Cliente>x</Cliente>").substr(0, 60), NOT_XML, nullptr,
            "Errore XML alla riga 2, colonna 21: marcatore incompleto."},
        {"mismatched tag", Job("\n<Cliente>x</Client>"), NOT_XML, nullptr,
            "Errore XML alla riga 3, colonna 13: il tag di chiusura non corrisponde a quello di apertura."},
        {"malformed after another root", "<job>\n<x></job>", NOT_XML, nullptr,
            "Errore XML alla riga 2, colonna 6: il tag di chiusura non corrisponde a quello di apertura."},
        {"empty file", "", NOT_XML, nullptr, NOT_AN_XML_FILE},
        {"another root", "<?xml version=\"1.0\"?>\n<job><Cliente>x</Cliente></job>\n", WRONG_ROOT, nullptr},
        {"root name case matters", "<KVX_ROOT/>", WRONG_ROOT, nullptr},
        {"a DOCTYPE is refused",
            "<?xml version=\"1.0\"?>\n<!DOCTYPE kvx_root [<!ENTITY c \"Rossi\">]>\n"
            "<kvx_root><Cliente>&c;</Cliente></kvx_root>\n",
            NOT_XML, nullptr, "Il file contiene una dichiarazione DOCTYPE, che non e' ammessa."},
        {"more windows than the limit", Windows("1000001", ""), NOT_XML, nullptr, TOO_MANY.c_str()},
        {"windows and articles past the limit together",
            Windows("3",
                "<Serramento0><Articoli><Numero>600000</Numero></Articoli></Serramento0>"
                "<Serramento1><Articoli><Numero>400000</Numero></Articoli></Serramento1>"),
            NOT_XML, nullptr, TOO_MANY.c_str()},
        {"windows and articles past the limit before their count",
            Job("<Serramenti><Serramento0><Articoli><Numero>600000</Numero></Articoli></Serramento0>"
                "<Serramento1><Articoli><Numero>400000</Numero></Articoli></Serramento1><Numero>3</Numero>"
                "</Serramenti>"),
            NOT_XML, nullptr, TOO_MANY.c_str()},
    };

    TempDir dir;
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The same path serves all rows, and each row overwrites the file of the one before.
        const wxString path = dir.File("job.zvt");
        WriteFileBytes(path, c.file);
        MessageRecorder messages;
        CCommessa job;
        FillWithSentinel(job);
        const bool loaded = job.Load(path);
        if (c.error) {
            EXPECT_FALSE(loaded);
            // The whole transcript is compared, so a second message or a missing one fails the row
            // as well.
            EXPECT_EQ(messages.Transcript(),
                c.reason ? LoadMessage(path, c.reason) : std::string("error: ") + c.error + "\n");
            EXPECT_EQ(job.Cliente, "before");
            EXPECT_EQ(job.FilePath, "/old/path.zvt");
            EXPECT_TRUE(job.Modificata);
            EXPECT_EQ(job.Serramenti.size(), 3u);
        } else {
            // An ASSERT here ends the whole test, so rows after a load that wrongly failed are not
            // run; checking a job that was not loaded would tell nothing.
            ASSERT_TRUE(loaded) << messages.Transcript();
            EXPECT_EQ(messages.Transcript(), "");
            // A successful load also makes the file the job's own path, replacing the sentinel's.
            EXPECT_EQ(job.FilePath, path);
            c.check(job);
        }
    }
}

// A missing file gets its own one-line message, without path or reason, and so does a folder. Both
// loads use one recorder, so the transcript holds the message twice.
TEST(JobFileReader, MissingFileIsReportedAndTheJobStays)
{
    TempDir dir;
    MessageRecorder messages;
    CCommessa job;
    FillWithSentinel(job);
    EXPECT_FALSE(job.Load(dir.File("nope.zvt")));
    EXPECT_FALSE(job.Load(dir.Path())); // a folder is no job file either
    EXPECT_EQ(messages.Transcript(), std::string("error: ") + NOT_FOUND + "\nerror: " + NOT_FOUND + "\n");
    EXPECT_EQ(job.Cliente, "before");
}

// Fills a job with values that vary from window to window, so that a swapped or misplaced field
// shows up, then saves and reloads it.
TEST(JobFileReader, RoundTripKeepsEveryField)
{
    CCommessa job;
    // Holds characters that XML must escape and letters outside ASCII.
    job.Cliente = "Bianchi & C. <snc> Окно";
    job.Descrizione = "  spazi  e\ttab ";
    job.Estrusore = 4;
    job.Profilo = 41;
    // Twelve windows take the indexes to 10 and 11, past a single digit. Window i gets i articles,
    // so the first has an empty list and the last has eleven.
    for (int i = 0; i < 12; ++i) {
        CSerramento w;
        w.Nome = wxString::Format("F%d", i);
        w.Quantita = i + 1;
        w.LarghezzaAnta = 400 + i;
        w.AltezzaAnta = 900 + i;
        w.Tipologia = i % 2;
        // Together with Tipologia this runs through the four pairs of 0 and 1 as i goes from 0 to
        // 3.
        w.Apertura = (i / 2) % 2;
        w.TipoCerniera = i % 7;
        w.CodiceComandoID = i == 3 ? -100 : 1117;
        w.Kit8PuntiChiusura = i % 3 == 0;
        w.AltCremonese300 = i % 4 == 0;
        w.PalettoID = 1760 + i % 6;
        for (int k = 0; k < i; ++k)
            w.Articoli.emplace_back(
                wxString::Format("C%d.%d", i, k), "long", "short", k, k % 2 ? "RAL9010" : "", k + 1);
        job.AddSerramento(w);
    }
    TempDir dir;
    const wxString path = dir.File("round.zvt");
    MessageRecorder messages;
    ASSERT_TRUE(job.Save(path));
    CCommessa back;
    ASSERT_TRUE(back.Load(path)) << messages.Transcript();
    // Comparing the saved bytes covers the fields not named below. It cannot notice a field that
    // the writer leaves out of both, which is why some values are compared directly as well.
    EXPECT_EQ(JobFileBytes(back), JobFileBytes(job));
    EXPECT_EQ(back.Cliente, job.Cliente);
    EXPECT_EQ(back.Descrizione, job.Descrizione);
    EXPECT_EQ(back.Serramenti.size(), 12u);
    EXPECT_EQ(back.Serramenti[11].Articoli.size(), 11u);
    EXPECT_EQ(back.Serramenti[3].CodiceComandoID, -100);
}

TEST(JobFileReader, EveryTextComesBackExactlyAsSaved)
{
    // The hard cases for the rule that skips blank runs: texts of white space alone, and texts
    // that start or end with it. XML turns a literal CR LF into a single LF, so "\r\n" can come
    // back whole only if the writer does not put the carriage return in the file as a plain
    // character.
    const char* const texts[]
        = {" ", "   ", "\n", "\t", " \n  \t", "\r\n", " & Figli", "  <b> & c", "\nseconda riga", "\n\n", "fine  \n"};
    TempDir dir;
    const wxString path = dir.File("texts.zvt");
    for (const char* text : texts) {
        // PrintToString shows line breaks and tabs as escapes, so a failing text can be recognised
        // in the output.
        SCOPED_TRACE(::testing::PrintToString(std::string(text)));
        CCommessa job;
        job.Cliente = text;
        job.Descrizione = text;
        CSerramento w;
        w.Nome = text;
        w.Articoli.emplace_back(text, text, text, 1, text, 2);
        job.AddSerramento(w);
        MessageRecorder messages;
        ASSERT_TRUE(job.Save(path));
        CCommessa back;
        ASSERT_TRUE(back.Load(path)) << messages.Transcript();
        EXPECT_EQ(back.Cliente, text);
        EXPECT_EQ(back.Descrizione, text);
        const CSerramento& bw = back.Serramenti.at(0);
        EXPECT_EQ(bw.Nome, text);
        const CArticolo& a = bw.Articoli.at(0);
        EXPECT_EQ(a.Codice, text);
        EXPECT_EQ(a.DescrLunga, text);
        EXPECT_EQ(a.DescrCorta, text);
        EXPECT_EQ(a.Finitura, text);
        EXPECT_EQ(JobFileBytes(back), JobFileBytes(job));
    }
}

namespace {

// Turns UTF-8 text into the bytes of a UTF-16 file. The converters for a fixed byte order add no
// mark of their own, so it is put in front by hand when asked for.
std::string Utf16(const std::string& utf8, bool bigEndian, bool byteOrderMark)
{
    const wxString text = wxString::FromUTF8(utf8.c_str());
    const wxScopedCharBuffer bytes = bigEndian ? text.mb_str(wxMBConvUTF16BE()) : text.mb_str(wxMBConvUTF16LE());
    const std::string mark = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    // The length is passed on because UTF-16 has a zero byte in each ASCII character, which would
    // end a C string early.
    return (byteOrderMark ? mark : "") + std::string(bytes.data(), bytes.length());
}

// Only names the encoding. The caller must supply body bytes that are already in it, or pass the
// result through Utf16.
std::string Declared(const char* encoding, const std::string& body)
{
    return std::string("<?xml version=\"1.0\" encoding=\"") + encoding + "\"?>\n<kvx_root>" + body + "</kvx_root>\n";
}

} // namespace

// Calls ParseJobFile directly on bytes in memory, so the error code and the reason are seen
// without the message built around them.
TEST(JobFileReader, AcceptsTheToolkitsEncodingsAndRefusesWhatDoesNotStartLikeXml)
{
    // The text is UTF-8 here although it declares UTF-16; Utf16 below converts the whole of it,
    // declaration included.
    const std::string utf16Job = Declared("UTF-16", "<Cliente>Окно</Cliente>");
    const struct {
        const char* name;
        std::string bytes;
        const char* cliente; // UTF-8; nullptr when refused as not XML
    } cases[] = {
        {"UTF-8 with a byte order mark and blanks first",
            "\xEF\xBB\xBF \n\t<kvx_root><Cliente>Città</Cliente></kvx_root>", "Città"},
        {"UTF-16 little endian", Utf16(utf16Job, false, true), "Окно"},
        {"UTF-16 big endian", Utf16(utf16Job, true, true), "Окно"},
        {"UTF-16 without a byte order mark", Utf16(utf16Job, false, false), "Окно"},
        {"UTF-16 without a byte order mark, blanks first",
            Utf16(" \n<kvx_root><Cliente>Окно</Cliente></kvx_root>", true, false), "Окно"},
        {"ISO-8859-1", Declared("ISO-8859-1", "<Cliente>Citt\xE0</Cliente>"), "Città"},
        {"an 8-bit encoding expat does not know", Declared("windows-1252", "<Cliente>\x80 5</Cliente>"), "€ 5"},
        {"text before the first tag", "x" + Job("<Cliente>valid after the x</Cliente>"), nullptr},
        {"a byte order mark, then text", "\xEF\xBB\xBFPK" + Job(""), nullptr},
        {"UTF-16 text before the first tag", Utf16("x" + utf16Job, false, true), nullptr},
        {"white space only", " \r\n\t ", nullptr},
        {"a lone byte order mark", "\xFF\xFE", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CCommessa job;
        wxString reason;
        const JobFileError error = ParseJobFile(c.bytes.data(), c.bytes.size(), job, reason);
        if (c.cliente) {
            EXPECT_EQ(error, JobFileError::None) << reason;
            EXPECT_EQ(job.Cliente, wxString::FromUTF8(c.cliente));
        } else {
            EXPECT_EQ(error, JobFileError::NotXml);
            EXPECT_EQ(reason, NOT_AN_XML_FILE); // said before expat sees the file
        }
    }
}

namespace {

// Restores the real size limit however the test ends.
struct SizeLimit {
    // The limit is shared by the whole process. The destructor goes back to the real limit, not to
    // the previous one, so two of these must not be nested.
    explicit SizeLimit(std::uint64_t bytes) { SetMaxJobFileBytesForTesting(bytes); }
    ~SizeLimit() { SetMaxJobFileBytesForTesting(0); }
};

// Builds levels elements, one inside the other, below the root; the root is not counted.
std::string Nested(int levels)
{
    std::string open, close;
    for (int i = 0; i < levels; ++i) {
        open += "<a>";
        close += "</a>";
    }
    return Job(open + close);
}

} // namespace

// Tries the limit on both sides: a file of exactly the limit loads, and one byte more than the
// limit is refused with the job left as it was.
TEST(JobFileReader, AFileLargerThanAnyJobIsRefusedUnread)
{
    TempDir dir;
    const wxString path = dir.File("big.zvt");
    CCommessa saved;
    saved.Cliente = "Rossi";
    saved.AddSerramento(CSerramento());
    ASSERT_TRUE(saved.Save(path));
    const std::uint64_t size = ReadFileBytes(path).size();
    {
        SizeLimit limit(size);
        MessageRecorder messages;
        CCommessa job;
        EXPECT_TRUE(job.Load(path)) << messages.Transcript();
    }
    {
        SizeLimit limit(size - 1);
        MessageRecorder messages;
        CCommessa job;
        FillWithSentinel(job);
        EXPECT_FALSE(job.Load(path));
        EXPECT_EQ(messages.Transcript(), LoadMessage(path, TOO_LARGE));
        EXPECT_EQ(job.Cliente, "before");
    }
    // At the real limit: a sparse file takes no disk, and its zeros would not be XML if they were read.
    const wxString sparse = dir.File("sparse.zvt");
    WriteFileBytes(sparse, "");
    // Extends the empty file to one byte over the limit. The scopes above have ended, so
    // MaxJobFileBytes() is the real limit again.
    ASSERT_EQ(truncate(sparse.fn_str(), static_cast<off_t>(MaxJobFileBytes() + 1)), 0);
    MessageRecorder messages;
    CCommessa job;
    EXPECT_FALSE(job.Load(sparse));
    EXPECT_EQ(messages.Transcript(), LoadMessage(sparse, TOO_LARGE));
}

namespace {

// Restores the real floor of the records limit however the test ends.
struct RecordsFloor {
    // Works like SizeLimit: one setting for the process, given back to its default by passing 0,
    // and so not to be nested either.
    explicit RecordsFloor(long records) { SetJobFileRecordsFloorForTesting(records); }
    ~RecordsFloor() { SetJobFileRecordsFloorForTesting(0); }
};

// A job declaring windows default windows, padded by an unknown element to exactly bytes.
std::string PaddedWindows(long windows, std::size_t bytes)
{
    // Already contains the wrapper that the result gets, so head plus tail is everything except
    // the padding. For 2000 windows in 128,000 bytes they take 67 and 53, which leaves 127,880
    // characters of filler. The subtraction is unsigned, so bytes must be no smaller than the two
    // together.
    const std::string head = Job("<Nota>");
    const std::string tail = "</Nota><Serramenti><Numero>" + std::to_string(windows) + "</Numero></Serramenti>";
    return Job("<Nota>" + std::string(bytes - head.size() - tail.size(), 'x') + tail);
}

} // namespace

// What the program saves, it opens: a file may declare as many records as
// its size can hold, and at least the floor however small it is.
TEST(JobFileReader, ALargerFileMayDeclareMoreRecords)
{
    // Lowered so that a small file can go past it. It has to stay in force for the whole test,
    // since both the saved job and the table below are measured against it.
    RecordsFloor floor(1000);
    TempDir dir;
    const wxString path = dir.File("job.zvt");

    CCommessa saved;
    saved.Cliente = "Rossi";
    for (int w = 0; w < 40; ++w) {
        CSerramento window;
        window.Nome = "Finestra " + std::to_string(w);
        window.Articoli.resize(40);
        for (int a = 0; a < 40; ++a)
            window.Articoli[static_cast<std::size_t>(a)].Quantita = a;
        saved.AddSerramento(window);
    }
    ASSERT_TRUE(saved.Save(path));
    {
        MessageRecorder messages;
        CCommessa job;
        // 40 windows and 40 times 40 articles exceed the floor of 1000, so the load succeeds only
        // because the size of the file raises the limit.
        ASSERT_TRUE(job.Load(path)) << messages.Transcript(); // 1,640 records
        ASSERT_EQ(job.Serramenti.size(), 40u);
        EXPECT_EQ(job.Serramenti[39].Articoli.size(), 40u);
        EXPECT_EQ(job.Serramenti[39].Articoli[39].Quantita, 39);
    }

    const struct {
        const char* name;
        std::string file;
        // When not 0, this is also the number that the message must name. The two large files show
        // the ratio: 128,000 bytes allow 2000 records, which is 64 bytes for each.
        long limit; // 0 when the file loads
    } cases[] = {
        {"a small file, at the floor", Windows("1000", ""), 0},
        {"a small file, past the floor", Windows("1001", ""), 1000},
        {"a file of 128,000 bytes, at its limit", PaddedWindows(2000, 128000), 0},
        {"a file of 128,000 bytes, past its limit", PaddedWindows(2001, 128000), 2000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFileBytes(path, c.file);
        MessageRecorder messages;
        CCommessa job;
        EXPECT_EQ(job.Load(path), c.limit == 0);
        EXPECT_EQ(messages.Transcript(), c.limit == 0 ? "" : LoadMessage(path, TooMany(c.limit).c_str()));
    }
}

// The writer keeps to the reader's size limit: a job of exactly that size is saved, and one that
// is a byte over is refused before a file appears.
TEST(JobFileWriter, AJobTooLargeToOpenAgainIsNotSaved)
{
    TempDir dir;
    const wxString path = dir.File("job.zvt");
    CCommessa job;
    job.Cliente = "Rossi";
    job.AddSerramento(CSerramento());
    const std::size_t size = JobFileBytes(job).size();
    {
        SizeLimit limit(size);
        MessageRecorder messages;
        EXPECT_TRUE(job.Save(path)) << messages.Transcript();
    }
    // Set by hand so that the check at the end can tell whether the failed save cleared it.
    job.Modificata = true;
    SizeLimit limit(size - 1);
    MessageRecorder messages;
    EXPECT_FALSE(job.Save(path + ".new"));
    EXPECT_EQ(messages.Transcript(),
        "error: Impossibile salvare il file\n" + std::string(path.utf8_str()) + ".new\n"
            + "La commessa e' troppo grande: il file supererebbe i "
            + std::string(wxNumberFormatter::ToString(static_cast<long>(size - 1)).utf8_str())
            + " byte che il programma puo' aprire.\n");
    // No file, not even an empty or partial one, may be left under the new name.
    EXPECT_FALSE(wxFileExists(path + ".new"));
    EXPECT_TRUE(job.Modificata);
    // The path of the earlier successful save stays; the refused name must not become the job's
    // own.
    EXPECT_EQ(job.FilePath, path);
}

TEST(JobFileReader, NestingDeeperThanAJobIsRefused)
{
    TempDir dir;
    const wxString path = dir.File("deep.zvt");
    const struct {
        int levels; // below the root
        bool refused;
    } cases[] = {{31, false}, {32, true}, {200000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levels);
        WriteFileBytes(path, Nested(c.levels));
        MessageRecorder messages;
        CCommessa job;
        EXPECT_EQ(job.Load(path), !c.refused);
        EXPECT_EQ(messages.Transcript(), c.refused ? LoadMessage(path, TOO_DEEP) : "");
    }
}

namespace {

// Runs in a child process: gives the process little more address space than
// it has, then loads path. False when the limit cannot be set.
bool LoadWithLittleMemory(const wxString& path, CCommessa& job, std::string& transcript)
{
    // Zero also stands for a size that could not be read, and leads to the early return below.
    long pages = 0;
    // The first number in statm is the total size of the process's address space in pages, the
    // same quantity that RLIMIT_AS restricts.
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    // The current size in bytes plus 48 MiB. Measuring first keeps the room the same however large
    // the test program already is.
    const rlim_t room = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (48 << 20);
    // The hard limit is lowered too, and an ordinary process cannot raise it again. This is why
    // the function belongs in a child.
    const rlimit limit{room, room};
    if (pages == 0 || setrlimit(RLIMIT_AS, &limit) != 0)
        return false;
    MessageRecorder messages;
    const bool loaded = job.Load(path);
    transcript = messages.Transcript();
    return loaded;
}

// A limit that could not be set also gives false from the loader, but with an empty transcript, so
// comparing the message keeps that from passing as a proper failure.
bool LoadFailsForWantOfMemory(const wxString& path)
{
    CCommessa job;
    std::string transcript;
    return !LoadWithLittleMemory(path, job, transcript)
        && transcript == LoadMessage(path, "Memoria insufficiente per leggere il file.");
}

} // namespace

// Under AddressSanitizer a failed operator new ends the process instead of
// throwing std::bad_alloc, so running out of memory cannot be survived there.
#if defined(__SANITIZE_ADDRESS__)
#define CORVANE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Kept inside the defined() check instead of joined to it with &&, because a preprocessor without
// __has_feature cannot parse the call even when the left side is false.
#define CORVANE_ADDRESS_SANITIZER 1
#endif
#endif

// EXPECT_EXIT runs its statement in a child, so the lowered limit ends with it and does not reach
// the other tests. The suite name ends in DeathTest, which makes googletest run it before the
// ordinary suites.
TEST(JobFileReaderDeathTest, RunningOutOfMemoryIsAFailedLoad)
{
#ifdef CORVANE_ADDRESS_SANITIZER
    GTEST_SKIP() << "needs a build without AddressSanitizer";
#endif
    TempDir dir;
    const wxString path = dir.File("huge.zvt");
    // A million windows within the records limit take far more than the room the child leaves itself.
    WriteFileBytes(path, Windows("999999", ""));
    // Leaves through _Exit with the result as the exit code, which skips the exit handlers and
    // static destructors the child shares with the test program.
    EXPECT_EXIT(std::_Exit(LoadFailsForWantOfMemory(path) ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

// A long text is read in one pass: the toolkit's tree took minutes over ten
// megabytes, copying all it had read at every piece.
TEST(JobFileReader, ALongTextIsReadWhole)
{
    TempDir dir;
    // The text ends in an ampersand, written to the file as an entity, so it cannot reach the
    // reader as one plain stretch of characters, yet it has to come back as one run.
    const std::string longText = std::string(10 << 20, 'x') + "&";
    const wxString path = dir.File("long.zvt");
    WriteFileBytes(path, Job("<Descrizione>" + longText.substr(0, longText.size() - 1) + "&amp;</Descrizione>"));
    MessageRecorder messages;
    CCommessa job;
    EXPECT_TRUE(job.Load(path)) << messages.Transcript();
    EXPECT_EQ(std::string(job.Descrizione.utf8_str()), longText);
}

// Elements the program does not know cost nothing: 64 MB of them load in the
// room the child leaves itself, where the toolkit's tree of them took over
// forty times the file.
TEST(JobFileReaderDeathTest, UnknownElementsNeedNoMemory)
{
#ifdef CORVANE_ADDRESS_SANITIZER
    GTEST_SKIP() << "needs a build without AddressSanitizer";
#endif
    TempDir dir;
    std::string unknown;
    for (int i = 0; unknown.size() < (64u << 20); ++i) {
        // The numbers wrap at 1000, so the roughly three million elements share a thousand names,
        // and storing each different name once takes little room.
        const std::string name = "Nota" + std::to_string(i % 1000);
        unknown += "<" + name + ">n</" + name + ">";
    }
    const wxString path = dir.File("unknown.zvt");
    WriteFileBytes(path, Job("<Cliente>Rossi</Cliente>" + unknown));
    // clear() alone keeps the buffer. Asking for its release matters because the child measures
    // its size at the start, and 64 MiB kept here would count as already in use.
    unknown.clear();
    unknown.shrink_to_fit();

    // The file is larger than the 48 MiB of room, so a load that took all of it into newly
    // obtained memory would not fit. The known Cliente at the front shows that the file was really
    // read, and an empty transcript that nothing was reported.
    EXPECT_EXIT(
        {
            CCommessa job;
            std::string transcript;
            const bool loaded = LoadWithLittleMemory(path, job, transcript);
            std::_Exit(loaded && transcript.empty() && job.Cliente == "Rossi" ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
