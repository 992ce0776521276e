/*
 * Checks the order export from the bytes in memory up to the file on disk, and the question asked
 * before a file is replaced. Tests fill an OrderTotals through Add, compare OrderTextBytes with
 * literal text, then let WriteOrderText put the same bytes into a temporary folder.
 * MessageRecorder catches what the user would be shown and supplies scripted answers, so it has to
 * exist before the call under test. Failure tests also look at the folder afterwards, because the
 * old file must survive and no partial file may stay beside it.
 */
#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <cerrno>

#include "FailWrites.h"
#include "MessageRecorder.h"
#include "TempDir.h"
#include "document/AtomicFileWriter.h"
#include "report/TextExport.h"

namespace {

// The key joins code and finish, so adding the same pair twice replaces the first line instead of
// summing it. The key, not the order of the calls, also decides where a line appears in the
// export.
void Add(
    OrderTotals& totals, const wxString& code, const wxString& finish, int total, const wxString& description, int pack)
{
    totals[code + "!F!" + finish] = OrderLine{code, description, finish, pack, total};
}

const char* const HEADER_LINE = "Codice,Pz,Descrizione,Conf\r\n";

// The failure names the file and ends with the system's reason.
void ExpectCannotCreate(const MessageRecorder& messages, const wxString& path, const wxString& systemReason)
{
    ASSERT_EQ(messages.Messages().size(), 1u) << messages.Transcript();
    // The '\0' turns off wxSplit's escape character, which is a backslash by default and could
    // otherwise alter a path.
    const wxArrayString lines = wxSplit(messages.Messages()[0].text, '\n', '\0');
    ASSERT_EQ(lines.size(), 3u) << messages.Transcript();
    EXPECT_EQ(lines[0], "Impossibile creare il file");
    EXPECT_EQ(lines[1], path);
    EXPECT_TRUE(lines[2].EndsWith(systemReason)) << lines[2];
}

} // namespace

TEST(TextExport, BytesOfTheOrderTotals)
{
    OrderTotals totals;
    Add(totals, "A1", "RAL9010", 12, "Cerniera \"alta\"", 4);
    Add(totals, "A2", "", 3, "", 0);
    Add(totals, "A10", "", 7, wxString::FromUTF8("Ручка, белая"), 1);
    Add(totals, "\"Q\"", "F 2", -1, "x", -5);
    // Lines follow the keys as text: the quote sorts before 'A', "A1!" before "A10" because '!' is
    // below '0', and "A10" before "A2". Text fields are quoted with inner quotes doubled, numbers
    // stay bare, and an empty finish leaves no trailing space after the code.
    EXPECT_EQ(OrderTextBytes(totals),
        std::string(HEADER_LINE)
            + "\"\"\"Q\"\" F 2\",-1,\"x\",-5\r\n"
              "\"A1 RAL9010\",12,\"Cerniera \"\"alta\"\"\",4\r\n"
              "\"A10\",7,\"\xD0\xA0\xD1\x83\xD1\x87\xD0\xBA\xD0\xB0, \xD0\xB1\xD0\xB5\xD0\xBB\xD0\xB0\xD1\x8F\",1\r\n"
              "\"A2\",3,\"\",0\r\n");
}

TEST(TextExport, TextsASpreadsheetWouldRunAsFormulasStartWithAnApostrophe)
{
    OrderTotals totals;
    Add(totals, "=HYPERLINK(\"x\")", "", 1, "+1+2", 2);
    Add(totals, "-A", "F", 3, "@SUM(A1)", 4);
    Add(totals, "B", "=F", 5, "a=b, -c", 6); // the finish follows a space: not at the start
    Add(totals, "C", "", -7, "", -8);        // numbers stay numbers
    EXPECT_EQ(OrderTextBytes(totals),
        std::string(HEADER_LINE)
            + "\"'-A F\",3,\"'@SUM(A1)\",4\r\n"
              "\"'=HYPERLINK(\"\"x\"\")\",1,\"'+1+2\",2\r\n"
              "\"B =F\",5,\"a=b, -c\",6\r\n"
              "\"C\",-7,\"\",-8\r\n");
}

TEST(TextExport, EmptyTotalsGiveTheHeaderOnly) { EXPECT_EQ(OrderTextBytes(OrderTotals()), HEADER_LINE); }

TEST(TextExport, WritesAndReplacesTheFile)
{
    TempDir dir;
    MessageRecorder messages;
    OrderTotals totals;
    Add(totals, "K", "", 1, "d", 2);
    const wxString path = dir.File("order.txt");
    // Were the file overwritten in place without being cut, the tail of these 10000 bytes would
    // remain after the new text and the comparison below would fail.
    WriteFileBytes(path, std::string(10000, 'o')); // longer than the new content
    ASSERT_TRUE(WriteOrderText(totals, path));
    EXPECT_EQ(ReadFileBytes(path), OrderTextBytes(totals));
    EXPECT_EQ(CountFilesIn(dir.Path()), 1u);
    EXPECT_EQ(messages.Transcript(), "");
}

TEST(TextExport, AFailingWriteLeavesTheOldFileAndShowsTheMessage)
{
    const AtomicWriteStep steps[] = {AtomicWriteStep::Create, AtomicWriteStep::Write, AtomicWriteStep::Sync,
        AtomicWriteStep::Close, AtomicWriteStep::Rename};
    OrderTotals totals;
    for (int i = 0; i < 200; ++i)
        Add(totals, wxString::Format("C%03d", i), "", i + 1, std::string(100, 'd'), 1);
    for (AtomicWriteStep step : steps) {
        SCOPED_TRACE(static_cast<int>(step));
        TempDir dir;
        const wxString path = dir.File("order.txt");
        WriteFileBytes(path, "old export\r\n");
        MessageRecorder messages;
        {
            // The inner block limits the simulated failure to the export, so the checks that
            // follow read the folder normally.
            FailWritesAt failure(step);
            EXPECT_FALSE(WriteOrderText(totals, path));
        }
        EXPECT_EQ(ReadFileBytes(path), "old export\r\n");
        EXPECT_EQ(CountFilesIn(dir.Path()), 1u);
        // The simulated failure is expected to surface as EIO, whichever step it hits.
        ExpectCannotCreate(messages, path, wxSysErrorMsgStr(EIO));
    }
}

TEST(TextExport, AFolderThatDoesNotExistShowsTheMessage)
{
    TempDir dir;
    MessageRecorder messages;
    const wxString path = dir.File("missing/order.txt");
    EXPECT_FALSE(WriteOrderText(OrderTotals(), path));
    ExpectCannotCreate(messages, path, wxSysErrorMsgStr(ENOENT));
}

TEST(ConfirmNewFile, ANewPathIsCheckedAndLeftFree)
{
    TempDir dir;
    MessageRecorder messages;
    const wxString path = dir.File("new.txt");
    EXPECT_TRUE(ConfirmNewFile(path));
    // Checking whether a path can be created must not leave an empty probe file behind.
    EXPECT_FALSE(wxFileName::FileExists(path));
    EXPECT_EQ(messages.Transcript(), "");
}

TEST(ConfirmNewFile, AnExistingFileIsReplacedOnlyAfterYes)
{
    const char* const question = "question: Il file da creare esiste gia': sei sicuro di volerlo sostituire?\n";
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        TempDir dir;
        MessageRecorder messages;
        messages.ScriptAnswers({yes});
        const wxString path = dir.File("old.txt");
        WriteFileBytes(path, "keep");
        EXPECT_EQ(CheckNewFile(path), yes ? NewFileCheck::Free : NewFileCheck::Refused);
        EXPECT_EQ(messages.Transcript(), question);
        messages.Clear();
        // Each of the two calls asks the question once, so the answer is scripted again for the
        // second.
        messages.ScriptAnswers({yes});
        EXPECT_EQ(ConfirmNewFile(path), yes);
        // Either way the old file stays until a complete new one replaces it.
        EXPECT_EQ(ReadFileBytes(path), "keep");
    }
}

TEST(ConfirmNewFile, APathThatCannotBeCreatedSaysWhichAndWhy)
{
    TempDir dir;
    const wxString missing = dir.File("missing/new.txt");
    const wxString folder = dir.File("folder");
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    struct Case {
        wxString path;
        wxString reason;
    };
    // Both paths fail without a question: the first lacks its parent folder, the second is itself
    // a folder and gets a text of the program's own instead of a system reason.
    const Case cases[] = {
        {missing, wxSysErrorMsgStr(ENOENT)},
        {folder, "Il percorso indica una cartella"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        MessageRecorder messages;
        EXPECT_EQ(CheckNewFile(c.path), NewFileCheck::Failed) << "not a refusal: the user was told why";
        EXPECT_EQ(messages.Transcript(), "error: Impossibile creare il file\n" + c.path + "\n" + c.reason + "\n");
        messages.Clear();
        // ConfirmNewFile returns false both for a refusal and for a failure; a caller that must
        // tell them apart needs CheckNewFile.
        EXPECT_FALSE(ConfirmNewFile(c.path));
    }
}

TEST(TextExport, PacksAddAFifthUnquotedField)
{
    OrderTotals totals;
    Add(totals, "A1", "RAL9010", 12, "Cerniera \"alta\", 5 pz", 5);
    Add(totals, "A10", "", 7, "Paletto", 7);
    Add(totals, "A2", "", 3, "", 0);
    Add(totals, "B", "F", 3, "x", -5);
    // The fifth field is the quantity divided by the pack size, rounded up: 12 pieces in packs of
    // 5 give 3, and 7 in packs of 7 give 1. A pack size of 0 or -5 yields no count, but the comma
    // stays so that every row has five fields.
    EXPECT_EQ(OrderTextBytes(totals, true),
        "Codice,Pz,Descrizione,Conf,Confezioni\r\n"
        "\"A1 RAL9010\",12,\"Cerniera \"\"alta\"\", 5 pz\",5,3\r\n"
        "\"A10\",7,\"Paletto\",7,1\r\n"
        "\"A2\",3,\"\",0,\r\n"
        "\"B F\",3,\"x\",-5,\r\n");
    EXPECT_EQ(OrderTextBytes(OrderTotals(), true), "Codice,Pz,Descrizione,Conf,Confezioni\r\n");

    // Without packs every line is the four fields as before, nothing appended.
    EXPECT_EQ(OrderTextBytes(totals),
        std::string(HEADER_LINE)
            + "\"A1 RAL9010\",12,\"Cerniera \"\"alta\"\", 5 pz\",5\r\n"
              "\"A10\",7,\"Paletto\",7\r\n"
              "\"A2\",3,\"\",0\r\n"
              "\"B F\",3,\"x\",-5\r\n");
}

TEST(TextExport, WritesThePacksToTheFile)
{
    TempDir dir;
    MessageRecorder messages;
    OrderTotals totals;
    Add(totals, "K", "", 11, "d", 2);
    const wxString path = dir.File("order.txt");
    ASSERT_TRUE(WriteOrderText(totals, path, true));
    // 11 pieces in packs of 2 need 6 packs, the last one half full.
    EXPECT_EQ(ReadFileBytes(path), "Codice,Pz,Descrizione,Conf,Confezioni\r\n\"K\",11,\"d\",2,6\r\n");
    EXPECT_EQ(messages.Transcript(), "");
}
