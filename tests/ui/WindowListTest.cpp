#include <gtest/gtest.h>
#include <wx/config.h>
#include <wx/filefn.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <algorithm>
#include <string>

#include "AppFixture.h"
#include "MainFrameFixture.h"
#include "ModalAnswer.h"
#include "app/Constants.h"
#include "app/KalvexApp.h"
#include "mainframe/MainFrame.h"
#include "mainframe/WindowListCtrl.h"
#include "mainframe/WindowSummary.h"
#include "window/DatiSerramentoDialog.h"

namespace {

// Complete with the demo catalogue unless the fields given say otherwise.
std::string Window(int index, const std::string& fields)
{
    const std::string tag = "Serramento" + std::to_string(index);
    return "<" + tag + ">" + fields + "</" + tag + ">";
}

const std::string COMPLETE = "<TipoCerniera>1</TipoCerniera><FinituraCernieraID>1</FinituraCernieraID>"
                             "<CodiceComandoID>1101</CodiceComandoID><FinituraComandoID>1</FinituraComandoID>";

// Rows 0, 1 and 4 are complete; 2, 3 and 5 are not.
std::string VillaJob()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvx_root><Cliente>Rossi</Cliente><Estrusore>2</Estrusore>"
           "<Profilo>201</Profilo><Serramenti><Numero>6</Numero>"
        + Window(0,
            "<Nome>Cucina</Nome><Quantita>2</Quantita><LarghezzaAnta>800</LarghezzaAnta><AltezzaAnta>1200</AltezzaAnta>"
            "<SpessoreVetro>24</SpessoreVetro>"
                + COMPLETE)
        + Window(1,
            "<Nome>Sala</Nome><Quantita>1</Quantita><Tipologia>1</Tipologia><LarghezzaAntaAffiancata>600"
            "</LarghezzaAntaAffiancata><LarghezzaAnta>700</LarghezzaAnta><AltezzaAnta>1500</AltezzaAnta>"
            "<SpessoreVetro>24</SpessoreVetro><Apertura>1</Apertura><FerrogliereID>359</FerrogliereID>"
                + COMPLETE)
        + Window(2,
            "<Nome>Portafinestra</Nome><Quantita>1</Quantita><LarghezzaAnta>1450</LarghezzaAnta><AltezzaAnta>2300"
            "</AltezzaAnta><SpessoreVetro>10</SpessoreVetro>"
                + COMPLETE)
        + Window(3,
            "<Nome>Bagno</Nome><Quantita>12</Quantita><LarghezzaAnta>600</LarghezzaAnta><AltezzaAnta>900</AltezzaAnta>"
            "<SpessoreVetro>20</SpessoreVetro><TipoCerniera>1</TipoCerniera><FinituraCernieraID>1</FinituraCernieraID>")
        + Window(4,
            "<Nome>Camera</Nome><Quantita>3</Quantita><LarghezzaAnta>900</LarghezzaAnta><AltezzaAnta>1400</AltezzaAnta>"
            "<SpessoreVetro>28</SpessoreVetro>"
                + COMPLETE)
        + Window(5,
            "<Quantita>1</Quantita><LarghezzaAnta>800</LarghezzaAnta><AltezzaAnta>1200</AltezzaAnta>"
            "<SpessoreVetro>24</SpessoreVetro>")
        + "</Serramenti></kvx_root>\n";
}

const char* const WIDE_PIVOT
    = "NON ESEGUIBILE: per larghezze superiori a 1400 mm e' obbligatorio il fulcro orizzontale";

class WindowListTest : public ::testing::Test {
protected:
    void SetUp() override { OpenFrame(); }
    void TearDown() override { CloseFrame(); }

    void OpenFrame()
    {
        frame = NewMainFrame();
        frame->Move(0, 50);
        frame->SetClientSize(1260, 500);
        frame->Show();
        list = frame->m_lstSerramenti;
        Pump(100);
    }
    void CloseFrame() { CloseMainFrame(frame); }
    void OpenVilla()
    {
        const wxString path = app.dir.File("villa.zvt");
        WriteFileBytes(path, VillaJob());
        ASSERT_TRUE(frame->OpenJobFile(path));
        Pump(200);
    }

    AppFixture app;
    CMainFrame* frame = nullptr;
    WindowListCtrl* list = nullptr;
};

std::vector<wxString> Row(const wxListCtrl* list, long item)
{
    std::vector<wxString> texts;
    for (int column = 0; column < list->GetColumnCount(); ++column)
        texts.push_back(list->GetItemText(item, column));
    return texts;
}

// The screen as a person sees it, from the display server itself.
wxImage Screen(const TempDir& dir)
{
    const wxString path = dir.File("screen.png");
    wxRemoveFile(path);
    wxExecute("import -window root " + path, wxEXEC_BLOCK);
    wxImage screen;
    screen.LoadFile(path, wxBITMAP_TYPE_PNG);
    return screen;
}

// What the screen shows of a rectangle of a window's client area.
wxImage Part(const wxImage& screen, const wxWindow* window, const wxRect& rect)
{
    if (rect.IsEmpty())
        return wxImage();
    return screen.GetSubImage(wxRect(window->ClientToScreen(rect.GetPosition()), rect.GetSize()));
}

int RedPixels(const wxImage& image)
{
    int red = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) > 180 && image.GetGreen(x, y) < 90 && image.GetBlue(x, y) < 90)
                ++red;
    return red;
}

// Red, or red blended into the white background by antialiasing, as the
// thin strokes of a mark alone are.
int ReddishPixels(const wxImage& image)
{
    int red = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) > 180 && image.GetRed(x, y) - image.GetGreen(x, y) > 60
                && image.GetRed(x, y) - image.GetBlue(x, y) > 60)
                ++red;
    return red;
}

} // namespace

TEST_F(WindowListTest, EveryRowTellsItsWindowApart)
{
    OpenVilla();
    ASSERT_EQ(list->GetColumnCount(), WindowSummary::COLUMN_COUNT);
    const char* const headings[]
        = {"Nome", "Quantita'", "Tipologia", "Misure anta (mm)", "Vetro (mm)", "Apertura", "Cerniera", "Stato"};
    for (int column = 0; column < list->GetColumnCount(); ++column) {
        wxListItem heading;
        heading.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_FORMAT);
        ASSERT_TRUE(list->GetColumn(column, heading));
        EXPECT_EQ(heading.GetText(), headings[column]);
        EXPECT_EQ(heading.GetAlign(),
            column == WindowSummary::QUANTITY || column == WindowSummary::GLASS ? wxLIST_FORMAT_RIGHT
                                                                                : wxLIST_FORMAT_LEFT)
            << column;
    }
    ASSERT_EQ(list->GetItemCount(), 6);
    const std::vector<std::vector<wxString>> rows = {
        {"Cucina", "2", "Mono anta", "800 x 1200", "24", "Anta sinistra", "Portata max 110 Kg sormonto", ""},
        {"Sala", "1", "Doppia anta", "700 + 600 x 1500", "24", "Anta destra", "Portata max 110 Kg sormonto", ""},
        {"Portafinestra", "1", "Mono anta", "1450 x 2300", "10", "Anta sinistra", "Portata max 110 Kg sormonto",
            WIDE_PIVOT},
        {"Bagno", "12", "Mono anta", "600 x 900", "20", "Anta sinistra", "Portata max 110 Kg sormonto",
            "Non e' stata selezionata nessuna cremonese o martellina"},
        {"Camera", "3", "Mono anta", "900 x 1400", "28", "Anta sinistra", "Portata max 110 Kg sormonto", ""},
        {"", "1", "Mono anta", "800 x 1200", "24", "Anta sinistra", "", "Nome del serramento mancante"},
    };
    for (long item = 0; item < 6; ++item)
        EXPECT_EQ(Row(list, item), rows[static_cast<std::size_t>(item)]) << item;
    EXPECT_TRUE(app.messages.Messages().empty()) << app.messages.Transcript();
}

// The status and name cells of incomplete windows are red, and only while
// their row is not selected (a selected row has the selection's colours).
TEST_F(WindowListTest, AnIncompleteWindowHasItsNameAndStatusInRed)
{
    OpenVilla();
    const auto cell = [&](const wxImage& screen, long item, int column) {
        wxRect rect;
        EXPECT_TRUE(list->GetSubItemRect(item, column, rect));
        return Part(screen, list, rect.Deflate(0, 1).Intersect(list->GetClientRect()));
    };
    const auto row = [&](const wxImage& screen, long item) {
        wxRect rect;
        EXPECT_TRUE(list->GetItemRect(item, rect));
        return Part(screen, list, rect.Intersect(list->GetClientRect()));
    };
    wxImage screen = Screen(app.dir);
    ASSERT_TRUE(screen.IsOk());
    for (long item : {2L, 3L, 5L}) {
        EXPECT_GT(RedPixels(cell(screen, item, WindowSummary::STATUS)), 20) << item;
        EXPECT_GT(ReddishPixels(cell(screen, item, WindowSummary::NAME)), 20) << item;
        for (int column = WindowSummary::NAME + 1; column < WindowSummary::STATUS; ++column)
            EXPECT_EQ(RedPixels(cell(screen, item, column)), 0) << item << " " << column;
    }
    for (long item : {0L, 1L, 4L})
        EXPECT_EQ(RedPixels(row(screen, item)), 0) << item;

    list->SetItemState(2, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    Pump(300);
    screen = Screen(app.dir);
    EXPECT_EQ(RedPixels(row(screen, 2)), 0) << "a selected row is drawn in the selection's colours";
    EXPECT_GT(RedPixels(cell(screen, 3, WindowSummary::STATUS)), 20);
    EXPECT_GT(RedPixels(cell(screen, 3, WindowSummary::NAME)), 20);

    // Scrolled sideways, the red stays in its cell. The frame is as wide as
    // needed for a list about 650 pixels wide beside the drawing's column.
    frame->SetClientSize(1100, 500);
    Pump(200);
    list->Scroll(1000, -1); // to the end
    Pump(300);
    screen = Screen(app.dir);
    EXPECT_GT(RedPixels(cell(screen, 3, WindowSummary::STATUS)), 20);
    const wxImage hinge = cell(screen, 3, WindowSummary::HINGE); // the cell beside it, on screen
    ASSERT_TRUE(hinge.IsOk());
    EXPECT_EQ(RedPixels(hinge), 0);
}

// At the frame's first size the status column lies beyond the list's right
// edge: the name column, always in view, marks the incomplete windows, and
// the row's tooltip tells why. The names the list gives out stay plain, so
// typing a name's first letters still finds its row.
TEST_F(WindowListTest, AtTheFirstSizeTheNameMarksAnIncompleteWindowAndTheTooltipTellsWhy)
{
    CloseFrame();
    // As a first start makes it: the settings' default geometry.
    CAppSettings& settings = wxGetApp().m_settings;
    settings.x = 50;
    settings.y = 50;
    settings.w = 600;
    settings.h = 400;
    frame = NewMainFrame();
    frame->Show();
    list = frame->m_lstSerramenti;
    Pump(100);
    OpenVilla();
    wxRect status;
    ASSERT_TRUE(list->GetSubItemRect(3, WindowSummary::STATUS, status));
    ASSERT_GT(status.x, list->GetClientSize().GetWidth()) << "the status column is out of view";

    const char* const mark = "\xE2\x9A\xA0 "; // U+26A0, the warning sign
    const struct {
        long item;
        const char* shown;
        const char* tooltip;
    } rows[] = {
        {0, "Cucina", ""},
        {2, "Portafinestra", WIDE_PIVOT},
        {3, "Bagno", "Non e' stata selezionata nessuna cremonese o martellina"},
        {4, "Camera", ""},
        {5, "", "Nome del serramento mancante"},
    };
    wxUIActionSimulator simulator;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.item);
        const bool incomplete = *r.tooltip != '\0';
        const wxString expected = incomplete ? (wxString::FromUTF8(mark) + wxString::FromUTF8(r.shown)).Strip()
                                             : wxString::FromUTF8(r.shown);
        EXPECT_EQ(list->DisplayedText(r.item, WindowSummary::NAME), expected);
        EXPECT_EQ(list->GetItemText(r.item, WindowSummary::NAME), r.shown);

        wxRect rect;
        ASSERT_TRUE(list->GetItemRect(r.item, rect));
        simulator.MouseMove(list->ClientToScreen(rect.GetPosition() + wxPoint(30, rect.height / 2)));
        Pump(150);
        EXPECT_EQ(list->RowsToolTip(), r.tooltip);
    }
    // A change of the job may change the status: the tooltip waits for the next move.
    frame->RefreshWindowList();
    EXPECT_EQ(list->RowsToolTip(), "");
    simulator.MouseMove(frame->ClientToScreen(wxPoint(5, 5)));
    Pump(150);

    const wxImage screen = Screen(app.dir);
    for (const auto& r : rows) {
        wxRect name;
        ASSERT_TRUE(list->GetSubItemRect(r.item, WindowSummary::NAME, name));
        EXPECT_EQ(ReddishPixels(Part(screen, list, name.Deflate(0, 1))) > 20, *r.tooltip != '\0') << r.item;
    }

    list->SetFocus();
    Pump(100);
    simulator.Char('b');
    Pump(200);
    EXPECT_EQ(list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED), 3) << "typing finds Bagno";
}

TEST_F(WindowListTest, StatusesAreWorkedOutForRowsOnScreenAndKeptUntilTheJobChanges)
{
    const wxString path = app.dir.File("million.zvt");
    WriteFileBytes(
        path, "<?xml version=\"1.0\"?>\n<kvx_root><Serramenti><Numero>1000000</Numero></Serramenti></kvx_root>\n");
    ASSERT_TRUE(frame->OpenJobFile(path));
    Pump(200);
    const std::size_t shown = list->StatusesComputed();
    EXPECT_GT(shown, 0u);
    EXPECT_LE(shown, static_cast<std::size_t>(list->GetCountPerPage()) + 2);

    // Off screen: nothing worked out, nothing shown.
    EXPECT_EQ(list->GetItemText(999999, WindowSummary::STATUS), "");
    // On screen: kept, asked for again and again without working it out again.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list->GetItemText(0, WindowSummary::STATUS), "Nome del serramento mancante");
    list->Refresh();
    list->Update();
    Pump(100);
    EXPECT_EQ(list->StatusesComputed(), shown);

    // A change of the job drops what was kept.
    Job().Serramenti[0].Nome = "Cucina";
    Job().Serramenti[0].Quantita = 1;
    EXPECT_EQ(list->GetItemText(0, WindowSummary::STATUS), "Nome del serramento mancante") << "until it is told";
    frame->RefreshWindowList();
    EXPECT_EQ(list->GetItemText(0, WindowSummary::STATUS), "Larghezza anta mancante");
    EXPECT_EQ(list->StatusesComputed(), shown + 1);

    // Scrolled to the end, the rows there are worked out.
    list->EnsureVisible(999999);
    Pump(200);
    EXPECT_EQ(list->GetItemText(999999, WindowSummary::STATUS), "Nome del serramento mancante");
    EXPECT_LE(list->StatusesComputed(), shown + 1 + static_cast<std::size_t>(list->GetCountPerPage()) + 2);
}

// The extruder and profile are chosen without the list being told.
TEST_F(WindowListTest, AnotherProfileGivesTheStatusesAgain)
{
    OpenVilla();
    ASSERT_EQ(list->GetItemText(1, WindowSummary::STATUS), "") << "the profile's bolt is taken";
    Job().Estrusore = NO_EXTRUDER;
    EXPECT_EQ(list->GetItemText(1, WindowSummary::STATUS), "Non e' stato selezionato nessun paletto");
}

TEST_F(WindowListTest, EnterModifiesTheWindowOnTheSelectedRow)
{
    OpenVilla();
    wxString opened;
    wxString title;
    ModalAnswer answer([&](wxDialog* dialog) {
        title = dialog->GetTitle();
        if (auto* window = dynamic_cast<CDatiSerramentoDialog*>(dialog))
            opened = window->GetSerramento().Nome;
        return wxID_CANCEL;
    });
    list->SetItemState(3, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    wxUIActionSimulator simulator;
    wxRect rect;
    ASSERT_TRUE(list->GetItemRect(3, rect));
    simulator.MouseMove(list->ClientToScreen(rect.GetPosition() + wxPoint(10, rect.height / 2)));
    list->SetFocus();
    Pump(200);
    simulator.Char(WXK_RETURN);
    Pump(300);
    EXPECT_EQ(answer.shown, 1);
    EXPECT_EQ(title, "Modifica serramento");
    EXPECT_EQ(opened, "Bagno");
}

TEST_F(WindowListTest, ColumnsFitTheirTextsAndTheNameTakesTheRest)
{
    // A new job: the headings fit, and the name column fills the list as it
    // did when it was one of two.
    EXPECT_FALSE(list->HasChosenWidths());
    int total = 0;
    for (int column = 0; column < list->GetColumnCount(); ++column) {
        total += list->GetColumnWidth(column);
        EXPECT_GT(list->GetColumnWidth(column), list->GetTextExtent(WindowSummary::Heading(column)).GetWidth())
            << column;
    }
    EXPECT_GE(list->GetColumnWidth(WindowSummary::QUANTITY), 70);
    EXPECT_EQ(total, list->GetClientSize().GetWidth() - 2);

    // A job: every text of the rows on screen fits too.
    OpenVilla();
    for (int column = 0; column < list->GetColumnCount(); ++column)
        for (long item = 0; item < list->GetItemCount(); ++item)
            EXPECT_GT(list->GetColumnWidth(column), list->GetTextExtent(list->GetItemText(item, column)).GetWidth())
                << column << " " << item;
    EXPECT_GT(list->GetColumnWidth(WindowSummary::STATUS), list->GetTextExtent(WIDE_PIVOT).GetWidth());

    // Narrower: the name column gives way, down to its own texts.
    frame->SetClientSize(700, 500);
    Pump(200);
    EXPECT_GT(list->GetColumnWidth(WindowSummary::NAME), list->GetTextExtent("Portafinestra").GetWidth());
    EXPECT_LT(list->GetColumnWidth(WindowSummary::NAME), 200);
}

TEST_F(WindowListTest, WidthsTheUserChoseComeBackAtTheNextStart)
{
    OpenVilla();
    // Widths the list worked out itself are not stored.
    CloseFrame();
    wxString stored;
    EXPECT_FALSE(wxConfigBase::Get()->Read("/Settings/WindowListColumns", &stored)) << stored;

    OpenFrame();
    OpenVilla();
    list->SetColumnWidth(WindowSummary::STATUS, 333);
    wxListEvent dragged(wxEVT_LIST_COL_END_DRAG, list->GetId());
    dragged.SetEventObject(list);
    list->GetEventHandler()->ProcessEvent(dragged);
    EXPECT_TRUE(list->HasChosenWidths());
    frame->SetClientSize(900, 450); // a new size does not lay the columns out again
    Pump(200);
    EXPECT_EQ(list->GetColumnWidth(WindowSummary::STATUS), 333);
    std::vector<int> widths;
    for (int column = 0; column < list->GetColumnCount(); ++column)
        widths.push_back(list->GetColumnWidth(column));
    CloseFrame();
    ASSERT_TRUE(wxConfigBase::Get()->Read("/Settings/WindowListColumns", &stored));
    EXPECT_EQ(std::count(stored.begin(), stored.end(), ','), WindowSummary::COLUMN_COUNT - 1) << stored;

    OpenFrame();
    EXPECT_TRUE(list->HasChosenWidths());
    for (int column = 0; column < list->GetColumnCount(); ++column)
        EXPECT_EQ(list->GetColumnWidth(column), widths[static_cast<std::size_t>(column)]) << column;
    CloseFrame();

    // Widths for another set of columns are left alone.
    wxConfigBase::Get()->Write("/Settings/WindowListColumns", "200,70");
    OpenFrame();
    EXPECT_FALSE(list->HasChosenWidths());
    EXPECT_NE(list->GetColumnWidth(WindowSummary::NAME), 200);
}
