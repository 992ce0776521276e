/*
 * Checks the import of a window list from delimited text, in memory or from a file. The result
 * carries windows and problems, and the import is all or nothing: one problem leaves the windows
 * empty. The tests go from accepted lists, through the exact wording and position of each
 * complaint, to the limits on listed problems, rows and bytes. Most of them go through two
 * helpers, one that imports a string and one that joins the problems into a text that can be
 * compared whole.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "TempDir.h"
#include "document/CsvReader.h"
#include "document/WindowListImport.h"

namespace {

// Passes the length along with the bytes, so the import does not depend on a terminating null.
WindowListImport Import(const std::string& text) { return ImportWindowList(text.data(), text.size()); }

// Gives one line per problem, each ending in a newline, and an empty string when there are none.
// Comparing the whole text also catches extra problems and a changed order.
std::string Problems(const WindowListImport& list)
{
    std::string out;
    for (const wxString& problem : list.problems)
        out += std::string(problem.utf8_str()) + "\n";
    return out;
}

// A list as an Italian spreadsheet writes it: semicolons, CRLF, a byte-order
// mark, the columns in an order of its own and names in any case.
const std::string SPREADSHEET = "\xEF\xBB\xBF"
                                "NOME;quantita;LarghezzaAnta;altezzaanta;SpessoreVetro;Tipologia;"
                                "LarghezzaAntaAffiancata;Apertura;TipoCerniera;FinituraCernieraID;"
                                "Kit6PuntiChiusura;AltCremonese300;NRostriAntiEffrazione;PalettoID\r\n"
                                "\"Cucina; lato nord\";2;800;1200;24;0;;1;1;2;1;0;3;\r\n"
                                "Sala;1; +700 ;1500;24;1;700;0;1;-1;;1;;359\r\n";

TEST(WindowListImportTest, EachRowIsAWindowWithItsFieldsAndTheDefaultsElsewhere)
{
    const WindowListImport list = Import(SPREADSHEET);
    // Stops the test here on failure and prints the problems, since the windows indexed below
    // would not exist.
    ASSERT_EQ(Problems(list), "");
    ASSERT_EQ(list.windows.size(), 2u);

    const CSerramento& cucina = list.windows[0];
    // The semicolon inside the quotes belongs to the name. Taken as a separator it would shift
    // every later field of the row by one.
    EXPECT_EQ(cucina.Nome, "Cucina; lato nord");
    EXPECT_EQ(cucina.Quantita, 2);
    EXPECT_EQ(cucina.LarghezzaAnta, 800);
    EXPECT_EQ(cucina.AltezzaAnta, 1200);
    EXPECT_EQ(cucina.SpessoreVetro, 24);
    EXPECT_EQ(cucina.Tipologia, 0);
    EXPECT_EQ(cucina.LarghezzaAntaAffiancata, 0); // empty: the default
    EXPECT_EQ(cucina.Apertura, 1);
    EXPECT_EQ(cucina.TipoCerniera, 1);
    EXPECT_EQ(cucina.FinituraCernieraID, 2);
    EXPECT_TRUE(cucina.Kit6PuntiChiusura);
    EXPECT_FALSE(cucina.AltCremonese300);
    EXPECT_EQ(cucina.NRostriAntiEffrazione, 3);
    EXPECT_EQ(cucina.PalettoID, -1); // empty: the default, not 0

    const CSerramento& sala = list.windows[1];
    EXPECT_EQ(sala.Nome, "Sala");
    // The cell reads " +700 ": surrounding spaces and a plus sign are accepted in a number.
    EXPECT_EQ(sala.LarghezzaAnta, 700);
    EXPECT_EQ(sala.Tipologia, 1);
    EXPECT_EQ(sala.LarghezzaAntaAffiancata, 700);
    // Here -1 is written in the cell, so negative numbers are accepted, and it means the same as
    // leaving the id empty.
    EXPECT_EQ(sala.FinituraCernieraID, -1);
    // An empty yes/no cell reads as false, and the empty count two checks below as 0.
    EXPECT_FALSE(sala.Kit6PuntiChiusura);
    EXPECT_TRUE(sala.AltCremonese300);
    EXPECT_EQ(sala.NRostriAntiEffrazione, 0);
    EXPECT_EQ(sala.PalettoID, 359);

    // Columns the list does not name stay at the defaults.
    for (const CSerramento& window : list.windows) {
        EXPECT_EQ(window.Manovra, 0);
        EXPECT_EQ(window.Fulcro, 0);
        EXPECT_EQ(window.Confezionamento, 0);
        EXPECT_EQ(window.TipoComando, 0);
        EXPECT_EQ(window.CodiceComandoID, -1);
        EXPECT_EQ(window.FinituraComandoID, -1);
        EXPECT_EQ(window.FerrogliereID, -1);
        EXPECT_EQ(window.ChiusuraAntaAffiancata, 0);
        EXPECT_FALSE(window.Kit8PuntiChiusura);
        EXPECT_FALSE(window.AltCremMartInf350);
        EXPECT_TRUE(window.Articoli.empty());
    }
}

TEST(WindowListImportTest, EveryWindowElementNameIsAColumn)
{
    // This list is separated by commas and the one above by semicolons, and the import takes both
    // without being told. The numeric columns hold 1 to 19 in order, so a column bound to the
    // wrong field shows up as a wrong number.
    const WindowListImport list = Import(
        "Nome,Quantita,LarghezzaAnta,AltezzaAnta,SpessoreVetro,Tipologia,LarghezzaAntaAffiancata,Manovra,Fulcro,"
        "Apertura,Confezionamento,TipoCerniera,FinituraCernieraID,TipoComando,CodiceComandoID,FinituraComandoID,"
        "Kit6PuntiChiusura,Kit8PuntiChiusura,AltCremMartInf350,AltCremonese300,NRostriAntiEffrazione,"
        "ChiusuraAntaAffiancata,FerrogliereID,PalettoID\n"
        "N,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,1,1,1,1,16,17,18,19\n");
    ASSERT_EQ(Problems(list), "");
    ASSERT_EQ(list.windows.size(), 1u);
    const CSerramento& w = list.windows[0];
    // Lists the numeric fields in column order, leaving out the four yes/no columns that sit
    // between FinituraComandoID and NRostriAntiEffrazione. Entry i must therefore be i + 1; for
    // instance entry 15 is NRostriAntiEffrazione with 16.
    const std::vector<int> numbers = {w.Quantita, w.LarghezzaAnta, w.AltezzaAnta, w.SpessoreVetro, w.Tipologia,
        w.LarghezzaAntaAffiancata, w.Manovra, w.Fulcro, w.Apertura, w.Confezionamento, w.TipoCerniera,
        w.FinituraCernieraID, w.TipoComando, w.CodiceComandoID, w.FinituraComandoID, w.NRostriAntiEffrazione,
        w.ChiusuraAntaAffiancata, w.FerrogliereID, w.PalettoID};
    for (std::size_t i = 0; i < numbers.size(); ++i)
        EXPECT_EQ(numbers[i], static_cast<int>(i) + 1) << "column " << i + 2;
    // Checked apart, because these columns take only 0 or 1 and cannot hold a number of their own.
    EXPECT_TRUE(w.Kit6PuntiChiusura && w.Kit8PuntiChiusura && w.AltCremMartInf350 && w.AltCremonese300);
}

// One refused list: a label for the trace, the text to import, and the full output expected from
// Problems, with a newline after each entry.
struct RefusalCase {
    const char* name;
    std::string text;
    std::string problems;
};

TEST(WindowListImportTest, RefusesTheWholeListNamingEachBadLineAndColumn)
{
    const std::vector<RefusalCase> cases = {
        {"numbers must be whole numbers",
            "Nome;LarghezzaAnta;AltezzaAnta\nA;80x;1200\nB;800,5;12 00\nC;1e3;-\nD;2147483648;-2147483648\n",
            "riga 2, colonna 2 (LarghezzaAnta): \"80x\" non e' un numero intero\n"
            "riga 3, colonna 2 (LarghezzaAnta): \"800,5\" non e' un numero intero\n"
            "riga 3, colonna 3 (AltezzaAnta): \"12 00\" non e' un numero intero\n"
            "riga 4, colonna 2 (LarghezzaAnta): \"1e3\" non e' un numero intero\n"
            "riga 4, colonna 3 (AltezzaAnta): \"-\" non e' un numero intero\n"
            "riga 5, colonna 2 (LarghezzaAnta): \"2147483648\" non e' un numero intero\n"},
        {"yes/no fields take 0 or 1", "Nome,Kit8PuntiChiusura,AltCremMartInf350\nA,2,si\n",
            "riga 2, colonna 2 (Kit8PuntiChiusura): \"2\" non e' 0 o 1\n"
            "riga 2, colonna 3 (AltCremMartInf350): \"si\" non e' un numero intero\n"},
        {"unknown and repeated columns", "Nome;Colore;larghezzaanta;LarghezzaAnta;Articoli;\nA;rosso;1;2;;\n",
            "riga 1, colonna 2 (Colore): colonna sconosciuta\n"
            "riga 1, colonna 4 (LarghezzaAnta): colonna ripetuta\n"
            "riga 1, colonna 5 (Articoli): colonna sconosciuta\n"
            "riga 1, colonna 6 (): colonna sconosciuta\n"},
        {"a wrong count of fields", "Nome;Quantita\nA;1\nB\nC;1;2\n\"D\nE\";1;\n",
            "riga 3: 1 campi invece di 2\nriga 4: 3 campi invece di 2\nriga 5: 3 campi invece di 2\n"},
        {"a long cell is shortened in the message", "Quantita\n" + std::string(60, '7') + "x\n",
            "riga 2, colonna 1 (Quantita): \"" + std::string(40, '7') + "\xE2\x80\xA6\" non e' un numero intero\n"},
        {"a file without a header", "\xEF\xBB\xBF\n", "il file non contiene l'intestazione delle colonne\n"},
        {"the reader's own problems", "Nome;Quantita\n\"A\"B;1\n",
            "riga 2, colonna 1: testo dopo le virgolette di chiusura\n"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowListImport list = Import(c.text);
        // The texts must match entirely, so a bad row may neither hide the problems of later rows
        // nor add entries of its own.
        EXPECT_EQ(Problems(list), c.problems);
        EXPECT_TRUE(list.windows.empty()); // nothing is added
    }
}

TEST(WindowListImportTest, AHeaderAloneImportsNothing)
{
    // An empty list of windows is not in itself a refusal: only the problems tell a valid list
    // without rows from a rejected one.
    const WindowListImport list = Import("Nome;Quantita\r\n");
    EXPECT_EQ(Problems(list), "");
    EXPECT_TRUE(list.windows.empty());
}

TEST(WindowListImportTest, ReadsAFileAndSaysWhyNot)
{
    TempDir dir;
    const wxString path = dir.File("lista.csv");
    WriteFileBytes(path, SPREADSHEET);
    const WindowListImport list = ImportWindowListFile(path);
    EXPECT_EQ(Problems(list), "");
    EXPECT_EQ(list.windows.size(), 2u);

    // A file that cannot be opened is reported as a problem like any other, with the system's
    // reason in the text.
    const wxString missing = dir.File("nessuna.csv");
    const WindowListImport none = ImportWindowListFile(missing);
    EXPECT_EQ(Problems(none), "Impossibile leggere il file: No such file or directory\n");
    // The refusal text is a heading with the path followed by the problems, one per line, without
    // the final newline that the Problems helper adds.
    EXPECT_EQ(WindowListRefusal(missing, none.problems),
        "Nessun serramento importato da " + missing + ":\nImpossibile leggere il file: No such file or directory");
}

TEST(WindowListImportTest, ListsTwentyProblemsAndCountsTheRest)
{
    std::string text = "Nome;Quantita\n";
    // As many rows as a list may hold, so the row limit does not come into play. Each has one bad
    // number.
    for (int i = 0; i < 20000; ++i)
        text += "A;x\n";
    const WindowListImport list = Import(text);
    ASSERT_EQ(list.problems.size(), MAX_LISTED_PROBLEMS + 1);
    EXPECT_EQ(list.problems[0], "riga 2, colonna 2 (Quantita): \"x\" non e' un numero intero");
    EXPECT_EQ(list.problems[19], "riga 21, colonna 2 (Quantita): \"x\" non e' un numero intero");
    EXPECT_EQ(list.problems[20], "... e altri 19980 problemi");
    EXPECT_TRUE(list.windows.empty());

    // The reader's own problems are counted the same way; one left out is said in the singular.
    std::string broken = "Nome\n";
    // One more than is listed, so exactly one problem is left out and the singular wording
    // applies.
    for (int i = 0; i < 21; ++i)
        broken += "\x1B\n";
    const WindowListImport cut = Import(broken);
    ASSERT_EQ(cut.problems.size(), MAX_LISTED_PROBLEMS + 1);
    EXPECT_EQ(cut.problems[0], "riga 2, colonna 1: carattere non ammesso U+001B");
    EXPECT_EQ(cut.problems[20], "... e 1 altro problema");

    // Exactly twenty: no count line.
    std::string twenty = "Nome;Quantita\n";
    for (int i = 0; i < 20; ++i)
        twenty += "A;x\n";
    EXPECT_EQ(Import(twenty).problems.size(), MAX_LISTED_PROBLEMS);
}

TEST(WindowListImportTest, RefusesMoreRowsThanAJobHolds)
{
    std::string text = "Nome\n";
    // Fills the list exactly to the limit, which must still be accepted in full.
    for (std::size_t i = 0; i < MAX_WINDOW_LIST_ROWS; ++i)
        text += "A\n";
    EXPECT_EQ(Import(text).windows.size(), MAX_WINDOW_LIST_ROWS);

    // B is one window too many. The whole list is then refused with a single problem, rather than
    // cut to the first 20000.
    const WindowListImport more = Import(text + "\nB\n\n");
    EXPECT_EQ(Problems(more), "l'elenco contiene piu' di 20000 serramenti, troppi per una commessa\n");
    EXPECT_TRUE(more.windows.empty());
}

// Lowers the byte limit for the length of a block. The destructor passes 0 on every way out,
// including the early return of a failed ASSERT, so the small limit does not stay in force for
// later checks.
struct MaxBytesGuard {
    explicit MaxBytesGuard(std::size_t bytes) { SetMaxWindowListBytesForTesting(bytes); }
    ~MaxBytesGuard() { SetMaxWindowListBytesForTesting(0); }
};

TEST(WindowListImportTest, RefusesUnreadWhatIsNoListOrTooLarge)
{
    // The normal limit follows from the row limit, at 2048 bytes a row: 20000 * 2048 = 40960000
    // bytes.
    EXPECT_EQ(MaxWindowListBytes(), MAX_WINDOW_LIST_ROWS * 2048);
    TempDir dir;
    const std::string text = "Nome\nA\nB\n"; // 9 bytes
    const wxString path = dir.File("lista.csv");
    WriteFileBytes(path, text);
    const std::string tooLarge = "il file supera 8 byte, piu' di quanti ne occupino 20000 serramenti\n";
    {
        // A limit equal to the size of the text still lets it through, from the file and from
        // memory alike.
        const MaxBytesGuard guard(9);
        EXPECT_EQ(ImportWindowListFile(path).windows.size(), 2u);
        EXPECT_EQ(Import(text).windows.size(), 2u);
    }
    {
        // One byte less refuses both, with the same message, so the limit does not depend on where
        // the text comes from.
        const MaxBytesGuard guard(8);
        EXPECT_EQ(Problems(ImportWindowListFile(path)), tooLarge);
        EXPECT_EQ(Problems(Import(text)), tooLarge);
    }

    const wxString fifo = dir.File("coda.csv");
    // Without the pipe the import would report a missing file instead, so the test stops if it
    // cannot be created.
    ASSERT_EQ(mkfifo(fifo.fn_str(), 0600), 0);
    const std::string notRegular = "Impossibile leggere il file: non e' un file regolare\n";
    EXPECT_EQ(Problems(ImportWindowListFile(fifo)), notRegular); // no writer: returns at once
    // A device that never reaches an end: reading it until the end of file would not finish, so it
    // has to be refused by its type.
    EXPECT_EQ(Problems(ImportWindowListFile("/dev/zero")), notRegular);
    // A directory gets the system's own reason, not the message used for the pipe and the device.
    EXPECT_EQ(Problems(ImportWindowListFile(dir.Path())), "Impossibile leggere il file: Is a directory\n");
}

} // namespace
