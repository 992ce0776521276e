// "Ricalcola tutti i serramenti" on the real main frame: what would change is
// shown first, and applying it is one undoable step.

#include <gtest/gtest.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/stattext.h>

#include <string>
#include <vector>

#include "AppFixture.h"
#include "MainFrameFixture.h"
#include "ModalAnswer.h"
#include "UiHelpers.h"
#include "app/KalvexApp.h"
#include "dialogs/RecomputeChangesDialog.h"
#include "mainframe/MainFrame.h"

namespace {

// Two windows; the first holds a bill line the catalogue never gives, as
// if an older catalogue had computed it.
std::string StaleJob()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvx_root><Cliente>Rossi</Cliente><Estrusore>2</Estrusore>"
           "<Profilo>201</Profilo><Serramenti><Numero>2</Numero>"
           "<Serramento0><Nome>Cucina</Nome><Quantita>3</Quantita><Articoli><Numero>1</Numero><Articolo0>"
           "<Codice>OLD.1</Codice><DescrCorta>Vecchio articolo</DescrCorta><NPezzi>1</NPezzi>"
           "<Finitura>F9</Finitura><Quantita>2</Quantita></Articolo0></Articoli></Serramento0>"
           "<Serramento1><Nome>Sala</Nome><Quantita>1</Quantita></Serramento1></Serramenti></kvx_root>\n";
}

struct ShownRow {
    std::vector<wxString> cells;
    bool red = false;
};

std::vector<ShownRow> Rows(const wxListCtrl& list)
{
    std::vector<ShownRow> rows;
    for (long row = 0; row < list.GetItemCount(); ++row) {
        ShownRow shown;
        for (int column = 0; column < list.GetColumnCount(); ++column)
            shown.cells.push_back(list.GetItemText(row, column));
        shown.red = list.GetItemTextColour(row) == *wxRED;
        rows.push_back(shown);
    }
    return rows;
}

class RecomputeAllTest : public FrameWithJob {
protected:
    RecomputeAllTest() : FrameWithJob(StaleJob()) { }

    // Runs the command; the dialog is read and answered without showing it.
    void RecomputeAnswering(int answer)
    {
        ModalAnswer modal([&](wxDialog* dialog) {
            auto* changes = dynamic_cast<RecomputeChangesDialog*>(dialog);
            EXPECT_NE(changes, nullptr);
            if (changes) {
                rows = Rows(*changes->m_lstChanges);
                summary = changes->m_txtSummary->GetLabel();
            }
            return answer;
        });
        frame->RecomputeAllWindows();
        EXPECT_EQ(modal.shown, 1);
    }

    bool HasOldLine() const
    {
        for (const CArticolo& article : Job().Serramenti[0].Articoli)
            if (article.Codice == "OLD.1")
                return true;
        return false;
    }

    std::vector<ShownRow> rows;
    wxString summary;
};

} // namespace

TEST_F(RecomputeAllTest, ShowsTheChangesAndCancelLeavesTheJobAlone)
{
    RecomputeAnswering(wxID_CANCEL);

    // The dropped article, as window, code, finish, description, before, after.
    bool found = false;
    for (const ShownRow& row : rows)
        if (row.cells[1] == "OLD.1") {
            found = true;
            EXPECT_EQ(row.cells, (std::vector<wxString>{"Cucina", "OLD.1", "F9", "Vecchio articolo", "2", "0"}));
            EXPECT_FALSE(row.red);
        }
    EXPECT_TRUE(found);
    // Windows that do not validate are listed in red with their message.
    for (const ShownRow& row : rows)
        if (row.cells[1].empty()) {
            EXPECT_TRUE(row.red && !row.cells[3].empty()) << row.cells[0];
        }
    EXPECT_TRUE(summary.Contains(_("Serramenti senza modifiche:"))) << summary;

    EXPECT_TRUE(HasOldLine());
    EXPECT_FALSE(Job().Modificata);
    EXPECT_FALSE(wxGetApp().m_session.History().CanUndo());
}

TEST_F(RecomputeAllTest, ApplyingIsOneUndoableStep)
{
    RecomputeAnswering(wxID_OK);
    EXPECT_FALSE(HasOldLine());
    EXPECT_TRUE(Job().Modificata);
    EXPECT_EQ(frame->GetTitle(), "*" + path + " - CORVANE");
    EXPECT_EQ(wxGetApp().m_session.History().UndoLabel(), _("ricalcolo dei serramenti"));
    EXPECT_EQ(Job().Serramenti.size(), 2u);
    EXPECT_EQ(Job().Serramenti[1].Nome, "Sala");

    frame->Undo();
    EXPECT_TRUE(HasOldLine());
    EXPECT_FALSE(Job().Modificata);
    frame->Redo();
    EXPECT_FALSE(HasOldLine());
}

TEST_F(RecomputeAllTest, TheMenuItemWantsAJobWithWindows)
{
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar->FindItem(CMainFrame::ID_RICALCOLA_TUTTI), nullptr);
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(bar->IsEnabled(CMainFrame::ID_RICALCOLA_TUTTI));
    frame->NewJob();
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_FALSE(bar->IsEnabled(CMainFrame::ID_RICALCOLA_TUTTI));
}

// A job computed with another interface language: the same articles, other
// descriptions. The recompute says so, and shows each description old -> new.
TEST_F(RecomputeAllTest, ADescriptionOnlyChangeIsCountedAndShown)
{
    const wxString list = app.dir.File("lista.csv");
    WriteFileBytes(list,
        "Nome;Quantita;LarghezzaAnta;AltezzaAnta;SpessoreVetro;TipoCerniera;FinituraCernieraID;"
        "CodiceComandoID;FinituraComandoID\nBagno;2;800;1200;24;1;1;1117;1\n");
    CAppSettings& settings = wxGetApp().m_settings;
    settings.LanguageID = 4; // English descriptions
    app.openPaths = {list};
    frame->ImportWindows();
    ASSERT_EQ(Job().Serramenti.size(), 3u) << app.messages.Transcript();
    const std::vector<CArticolo> english = Job().Serramenti[2].Articoli;
    ASSERT_FALSE(english.empty());

    settings.LanguageID = 1;
    RecomputeAnswering(wxID_CANCEL);
    EXPECT_TRUE(summary.Contains("Serramenti con le sole descrizioni modificate: 1.")) << summary;
    // Cucina loses its old line, Sala has no bill to describe.
    EXPECT_TRUE(summary.Contains("Serramenti con articoli modificati: 1. Serramenti senza modifiche: 1.")) << summary;
    std::size_t described = 0;
    for (const ShownRow& row : rows) {
        if (row.cells[0] != "Bagno")
            continue;
        EXPECT_TRUE(row.cells[4].empty() && row.cells[5].empty()) << "no quantity changes";
        const wxString arrow = L" \u2192 ";
        ASSERT_TRUE(row.cells[3].Contains(arrow)) << row.cells[3];
        for (const CArticolo& line : english)
            if (line.Codice == row.cells[1] && line.Finitura == row.cells[2] && !line.Codice.empty()) {
                EXPECT_EQ(row.cells[3].BeforeFirst(arrow[1]).Trim(), line.DescrCorta);
                EXPECT_NE(row.cells[3].AfterFirst(arrow[1]).Trim(false), line.DescrCorta);
            }
        ++described;
    }
    EXPECT_GT(described, 3u);
    EXPECT_EQ(Job().Serramenti[2].Articoli[0].DescrCorta, english[0].DescrCorta) << "Annulla changes nothing";
}

// The Cancel buttons and the Undo command share their Italian word; each
// must keep its own meaning in the other languages.
TEST_F(RecomputeAllTest, UndoAndCancelAreTranslatedApart)
{
    const Translated english("en");
    wxString cancel;
    ModalAnswer modal([&](wxDialog* dialog) {
        if (wxWindow* button = dialog->FindWindow(wxID_CANCEL))
            cancel = wxControl::RemoveMnemonics(button->GetLabel());
        return wxID_CANCEL;
    });
    frame->RecomputeAllWindows();
    EXPECT_EQ(cancel, "Cancel");

    CMainFrame* english_frame = NewMainFrame();
    wxMenuItem* undo = english_frame->GetMenuBar()->FindItem(wxID_UNDO);
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(wxControl::RemoveMnemonics(undo->GetItemLabel()), "Undo\tCtrl-Z");
    CloseMainFrame(english_frame);
}
