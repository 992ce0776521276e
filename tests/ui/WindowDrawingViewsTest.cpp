// The window drawing where the user works: in the window dialog it follows
// the controls as they change, in the main frame it shows the selected window.

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/radiobox.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "AppFixture.h"
#include "MainFrameFixture.h"
#include "ModalAnswer.h"
#include "WindowDrawingFigures.h"
#include "app/KalvexApp.h"
#include "mainframe/MainFrame.h"
#include "mainframe/WindowListCtrl.h"
#include "window/DatiSerramentoDialog.h"
#include "window/WindowDrawingPanel.h"

namespace {

WindowDrawingPanel* DrawingIn(wxWindow* window)
{
    // Depth first: each child is tested before its own children are searched, and the first panel
    // found ends the search. Null means that no panel exists at any depth.
    for (wxWindow* child : window->GetChildren()) {
        if (auto* panel = dynamic_cast<WindowDrawingPanel*>(child))
            return panel;
        if (auto* inner = DrawingIn(child))
            return inner;
    }
    return nullptr;
}

bool SamePicture(const wxImage& a, const wxImage& b)
{
    // The sizes are compared first because memcmp reads as many bytes from b as a has, three for
    // each pixel. Only the colour data is compared, so one differing channel in one pixel makes
    // the pictures unequal.
    return a.GetSize() == b.GetSize()
        && std::memcmp(a.GetData(), b.GetData(), static_cast<std::size_t>(a.GetWidth()) * a.GetHeight() * 3) == 0;
}

// Pixels that are not the white background.
int InkedPixels(const wxImage& image)
{
    int inked = 0;
    const unsigned char* p = image.GetData();
    // The pointer moves one pixel, three bytes, at a time, and the condition adds 1 when any
    // channel is below 255.
    for (int i = 0; i < image.GetWidth() * image.GetHeight(); ++i, p += 3)
        inked += p[0] != 255 || p[1] != 255 || p[2] != 255;
    return inked;
}

// Width over height of the glass (its fill colour) as drawn.
double GlassRatio(const wxImage& image)
{
    // The bounds start inside out, so a picture without glass leaves right below left and gives
    // 0.0. Glass in columns 50 to 149 and rows 20 to 219 gives 100 / 200 = 0.5.
    int left = image.GetWidth(), right = -1, top = image.GetHeight(), bottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (std::abs(image.GetRed(x, y) - 0xdc) < 4 && std::abs(image.GetGreen(x, y) - 0xeb) < 4
                && std::abs(image.GetBlue(x, y) - 0xf7) < 4) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return right < left ? 0.0 : double(right - left + 1) / (bottom - top + 1);
}

template <typename T> T* Control(wxWindow* dialog, int id)
{
    auto* control = dynamic_cast<T*>(dialog->FindWindow(id));
    // EXPECT_NE and not ASSERT_NE, which returns without a value and so cannot stand in a function
    // that returns a pointer. A wrong id or type is reported with its number, and null goes back
    // to the caller.
    EXPECT_NE(control, nullptr) << id;
    return control;
}

// The user types into a field and leaves it.
void TypeAndLeave(wxWindow* dialog, int id, const wxString& text)
{
    auto* field = Control<wxTextCtrl>(dialog, id);
    field->SetValue(text);
    // SetValue clears the field's modified mark, so it is set again afterwards to leave the field
    // as typing would. The focus event is then sent by hand, which works whether or not the field
    // really had the focus.
    field->MarkDirty();
    wxFocusEvent leave(wxEVT_KILL_FOCUS, id);
    leave.SetEventObject(field);
    field->GetEventHandler()->ProcessEvent(leave);
}

// The user clicks a radio item or a checkbox: the control changes, then its event.
void Click(wxWindow* dialog, int id, int value)
{
    wxWindow* control = dialog->FindWindow(id);
    wxCommandEvent event;
    if (auto* radio = dynamic_cast<wxRadioBox*>(control)) {
        // Setting a radio box or a checkbox from code sends no event, so one is built below and
        // processed at once. The value is set first so that a handler reading the control finds
        // the new state, as after a real click.
        radio->SetSelection(value);
        event.SetEventType(wxEVT_RADIOBOX);
    } else if (auto* check = dynamic_cast<wxCheckBox*>(control)) {
        check->SetValue(value != 0);
        event.SetEventType(wxEVT_CHECKBOX);
    }
    event.SetId(id);
    event.SetEventObject(control);
    event.SetInt(value);
    control->GetEventHandler()->ProcessEvent(event);
}

// A visible dialog with its drawing panel, filled in as a single window 700 wide and 1300 high
// with glass of 24 and a quantity of 2. The tests start from these figures and change them through
// the controls.
class DialogDrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The job is reset first and given its two values afterwards, before the dialog is built
        // on it.
        wxGetApp().ResetCommessa();
        wxGetApp().m_commessa->Estrusore = 2;
        wxGetApp().m_commessa->Profilo = 201;
        dialog = new CDatiSerramentoDialog(nullptr, ID_DATI_SERRAMENTO, "Aggiungi serramento");
        dialog->TransferDataToWindow();
        dialog->Show();
        Pump(200);
        panel = DrawingIn(dialog);
        // A failure here ends SetUp and skips the test body, so no test runs with a null panel;
        // TearDown still runs and closes the dialog.
        ASSERT_NE(panel, nullptr);
        TypeAndLeave(dialog, ID_QUANTITA, "2");
        TypeAndLeave(dialog, ID_LARGHEZZA_ANTA, "700");
        TypeAndLeave(dialog, ID_ALTEZZA_ANTA, "1300");
        TypeAndLeave(dialog, ID_SPESSORE_VETRO, "24");
    }
    void TearDown() override
    {
        // Closed as OK or Cancel close it: hidden first, so that the size
        // field being typed in loses the focus while the dialog is whole.
        dialog->Hide();
        Pump(20);
        // Destroying a top-level window only queues it for deletion; the pump that follows lets
        // the event loop delete it before the next test.
        dialog->Destroy();
        Pump(20);
    }

    // As a member it is constructed before SetUp and destroyed after TearDown, so it outlives the
    // dialog.
    AppFixture app;
    CDatiSerramentoDialog* dialog = nullptr;
    WindowDrawingPanel* panel = nullptr;
};

// A main frame with a job of two windows read from a file: row 0 is a single sash of 700 by 1300,
// row 1 a double one of 1100 and 500 by 1400. Nothing is selected at the start.
class FrameDrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = NewMainFrame();
        frame->SetClientSize(900, 600);
        frame->Show();
        const wxString path = app.dir.File("casa.zvt");
        WriteFileBytes(path,
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvx_root><Cliente>Rossi</Cliente><Estrusore>2</Estrusore>"
            "<Profilo>201</Profilo><Serramenti><Numero>2</Numero>"
            "<Serramento0><Nome>Cucina</Nome><Quantita>3</Quantita><LarghezzaAnta>700</LarghezzaAnta>"
            "<AltezzaAnta>1300</AltezzaAnta><SpessoreVetro>24</SpessoreVetro></Serramento0>"
            "<Serramento1><Nome>Sala</Nome><Quantita>1</Quantita><LarghezzaAnta>1100</LarghezzaAnta>"
            "<AltezzaAnta>1400</AltezzaAnta><Tipologia>1</Tipologia>"
            "<LarghezzaAntaAffiancata>500</LarghezzaAntaAffiancata></Serramento1></Serramenti></kvx_root>\n");
        ASSERT_TRUE(frame->OpenJobFile(path));
        Pump(200);
    }
    void TearDown() override { CloseMainFrame(frame); }

    // The user selects a row: the list's state, then its event.
    void SelectRow(long row)
    {
        // Unlike the controls in Click, the list sends its own selection event when its state is
        // set from code, so none is built here.
        frame->m_lstSerramenti->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        Pump(20);
    }

    // The texts of the drawn dimension lines, in order.
    std::string DrawnSizes() const
    {
        // The widths come first and the height last: row 1 gives "1100 500 1400". An empty panel
        // gives "none", whatever dimensions its drawing still holds.
        std::string sizes;
        for (const DrawingDimension& dimension : frame->m_drawing->Drawing().Dimensions())
            sizes += (sizes.empty() ? "" : " ") + dimension.text.ToStdString();
        return frame->m_drawing->HasWindow() ? sizes : "none";
    }

    AppFixture app;
    CMainFrame* frame = nullptr;
};

} // namespace

TEST_F(DialogDrawingTest, TypingAWidthRedrawsAtEachKeystroke)
{
    ASSERT_EQ(panel->Drawing().Dimensions().front().text, "700");
    const wxImage before = panel->Snapshot().ConvertToImage();
    ASSERT_GT(GlassRatio(before), 0.0);

    // Typing in the width field without leaving it: the editor takes the
    // size only on leaving, the drawing follows every keystroke.
    auto* width = Control<wxTextCtrl>(dialog, ID_LARGHEZZA_ANTA);
    width->SetFocus();
    width->SetInsertionPointEnd();
    // The steps build on each other: removing the character at position 2 turns "700" into "70",
    // clearing leaves no number and shows "?", then "14" and "00" make "1400". Each edit sends its
    // text event before it returns, so the drawing is checked without pumping.
    const struct {
        std::function<void()> edit;
        const char* shown;
    } steps[] = {
        {[width] { width->Remove(2, 3); }, "70"},
        {[width] { width->Clear(); }, "?"},
        {[width] { width->WriteText("14"); }, "14"},
        {[width] {
             width->SetInsertionPointEnd();
             width->WriteText("00");
         },
            "1400"},
    };
    for (const auto& step : steps) {
        step.edit();
        EXPECT_EQ(panel->Drawing().Dimensions().front().text, step.shown);
    }
    // No focus event has been sent since SetUp, so the dialog's window keeps 700 while the drawing
    // is already at 1400.
    EXPECT_EQ(dialog->GetSerramento().LarghezzaAnta, 700) << "still in the field";
    EXPECT_DOUBLE_EQ(panel->Drawing().Sashes().front().width, 1400.0);

    const wxImage after = panel->Snapshot().ConvertToImage();
    EXPECT_FALSE(SamePicture(before, after));
    // (1400 - 75) / (1300 - 75) against (700 - 75) / (1300 - 75): the glass
    // is drawn more than twice as wide for its height.
    EXPECT_GT(GlassRatio(after), 2.0 * GlassRatio(before));
}

TEST_F(DialogDrawingTest, EveryControlOfTheDrawnWindowRedraws)
{
    // Each case pairs a change with what the drawing must then hold. The order matters, as changes
    // add up: the second width and the right opening need the double sash chosen before them, and
    // the return to a single sash comes last.
    const struct {
        const char* what;
        std::function<void()> change;
        std::function<bool(const WindowDrawing&)> drawn;
    } cases[] = {
        {"height typed",
            [this] {
                // ChangeValue empties the field without an event, so the drawing first hears of
                // the change when 900 is written.
                Control<wxTextCtrl>(dialog, ID_ALTEZZA_ANTA)->ChangeValue("");
                Control<wxTextCtrl>(dialog, ID_ALTEZZA_ANTA)->WriteText("900");
            },
            [](const WindowDrawing& d) { return d.Dimensions().back().text == "900" && d.Height() == 900; }},
        {"glass typed", [this] { Control<wxTextCtrl>(dialog, ID_SPESSORE_VETRO)->SetValue("33"); },
            [](const WindowDrawing& d) { return d.Caption().Contains("33"); }},
        {"quantity typed", [this] { Control<wxTextCtrl>(dialog, ID_QUANTITA)->SetValue("17"); },
            [](const WindowDrawing& d) { return d.Caption().Contains("17"); }},
        {"double sash", [this] { Click(dialog, ID_TIPOLOGIA, 1); },
            [](const WindowDrawing& d) { return d.Sashes().size() == 2; }},
        {"second width typed", [this] { Control<wxTextCtrl>(dialog, ID_LARGHEZZA_AFFIANCATA)->SetValue("450"); },
            [](const WindowDrawing& d) {
                // With two sashes the dimensions are first width, second width, height, so index 1
                // is the one typed here.
                return d.Sashes().size() == 2 && d.Sashes().back().width == 450 && d.Dimensions()[1].text == "450";
            }},
        {"right opening", [this] { Click(dialog, ID_APERTURA, 1); },
            [](const WindowDrawing& d) {
                // Opening to the right puts the main sash last in the list, with its hinges on the
                // right.
                return d.Sashes().back().main && d.Sashes().back().hingeSide == DrawingSide::Right;
            }},
        {"single sash again", [this] { Click(dialog, ID_TIPOLOGIA, 0); },
            [](const WindowDrawing& d) { return d.Sashes().size() == 1; }},
    };
    for (const auto& c : cases) {
        // Taken anew for each case, so every change must alter the picture by itself and not lean
        // on an earlier one.
        const wxImage before = panel->Snapshot().ConvertToImage();
        c.change();
        EXPECT_TRUE(c.drawn(panel->Drawing())) << c.what;
        EXPECT_FALSE(SamePicture(before, panel->Snapshot().ConvertToImage())) << c.what;
    }
}

// The fulcrum is the kit's tilt mechanism: either choice draws the same
// tilt-and-turn sash.
TEST_F(DialogDrawingTest, TheFulcrumLeavesThePictureAsItIs)
{
    const wxImage vertical = panel->Snapshot().ConvertToImage();
    Click(dialog, ID_FULCRO, 1);
    // Without this check the test would also pass if the click had changed nothing.
    ASSERT_EQ(Control<wxRadioBox>(dialog, ID_FULCRO)->GetSelection(), 1);
    EXPECT_TRUE(SamePicture(vertical, panel->Snapshot().ConvertToImage()));
    EXPECT_EQ(panel->Drawing().Sashes().front().opening, SashOpening::TiltAndTurn);
}

TEST_F(DialogDrawingTest, TheFiguresAreAsTallAsTheDialogsTexts)
{
    const int figure = BottomFigureHeight(*panel);
    // The dialog's own font and the system's default can differ, so the figure is held to both.
    EXPECT_GE(figure, InkHeight("700", dialog->GetFont()));
    EXPECT_GE(figure, InkHeight("700", wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT)));
}

TEST_F(DialogDrawingTest, TheLowHandleMovesTheHandleDown)
{
    // The smallest y of all handle points, y growing downwards in the window's own measures and
    // not in pixels. With no handle it stays at 1e9, which the check against the height of 1300
    // catches.
    const auto handleTop = [this] {
        double top = 1e9;
        for (const DrawingShape& shape : panel->Drawing().Shapes())
            if (shape.role == DrawingRole::Handle)
                for (const DrawingPoint& p : shape.points)
                    top = std::min(top, p.y);
        return top;
    };
    const double middle = handleTop();
    ASSERT_LT(middle, 1300.0) << "a handle is drawn";
    Click(dialog, ID_ALT_INF_350, 1);
    // The box is read back because the dialog may refuse the choice; the handle's position would
    // then say nothing about the drawing.
    ASSERT_TRUE(Control<wxCheckBox>(dialog, ID_ALT_INF_350)->GetValue()) << "the rules allow it here";
    EXPECT_GT(handleTop(), middle + 300.0);
}

TEST_F(DialogDrawingTest, TheDrawingGrowsWithTheDialog)
{
    const wxSize smallest = panel->GetSize();
    EXPECT_GE(smallest.x, 150);
    EXPECT_GE(smallest.y, 140);
    // Of the 300 added to the width a quarter is 75, and 60 is asked for; of the 200 added to the
    // height, 180. The margins leave room for rounding and borders.
    dialog->SetSize(dialog->GetSize() + wxSize(300, 200));
    Pump(150);
    const wxSize grown = panel->GetSize();
    EXPECT_GE(grown.x, smallest.x + 60) << "a quarter of the new width";
    EXPECT_GE(grown.y, smallest.y + 180) << "the new height, with the articles";
    EXPECT_EQ(panel->Snapshot().GetSize(), panel->GetClientSize());
}

TEST_F(FrameDrawingTest, ShowsTheSelectedWindowOrNothing)
{
    EXPECT_EQ(frame->SelectedWindow(), -1);
    EXPECT_EQ(DrawnSizes(), "none");
    // Not one pixel may differ from white, so a leftover outline or caption would fail here.
    EXPECT_EQ(InkedPixels(frame->m_drawing->Snapshot().ConvertToImage()), 0) << "the background alone";
    EXPECT_GE(frame->m_drawing->GetSize().x, 150);

    SelectRow(1);
    EXPECT_EQ(DrawnSizes(), "1100 500 1400");
    EXPECT_GT(InkedPixels(frame->m_drawing->Snapshot().ConvertToImage()), 1000);
    SelectRow(0);
    EXPECT_EQ(DrawnSizes(), "700 1300");

    // A state of 0 under the selected mask clears the selection of row 0, and the drawing must
    // empty again rather than keep the last window.
    frame->m_lstSerramenti->SetItemState(0, 0, wxLIST_STATE_SELECTED);
    Pump(20);
    EXPECT_EQ(DrawnSizes(), "none");
}

// Beside the list and the buttons, the drawing takes the list's height: in the
// frame's first size it stays large enough for its figures, and on a wide
// frame it leaves the list most of the width for its columns.
TEST_F(FrameDrawingTest, TheDrawingStandsBesideTheListAtEverySize)
{
    // A window must be selected, or the blank panel would fail the ink count below.
    SelectRow(0);
    const struct {
        wxSize frame;
        int drawingWidthAtLeast;
        // The share is taken from the client width, while the sizes in the table are those of the
        // whole frame. A client width of 1260 would ask for a list of at least 819 pixels.
        double listShareAtLeast; // of the frame's client width
    } cases[] = {{{600, 400}, frame->FromDIP(170), 0.4}, {{1280, 900}, frame->FromDIP(170), 0.65}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame.x);
        frame->SetSize(c.frame);
        Pump(100);
        const wxRect list = frame->m_lstSerramenti->GetRect();
        const wxRect drawing = frame->m_drawing->GetRect();
        EXPECT_GT(drawing.GetLeft(), list.GetRight());
        EXPECT_EQ(drawing.GetTop(), list.GetTop());
        EXPECT_EQ(drawing.GetHeight(), list.GetHeight());
        EXPECT_GE(drawing.GetWidth(), c.drawingWidthAtLeast);
        EXPECT_GE(drawing.GetHeight(), 120);
        EXPECT_GE(list.GetWidth(), c.listShareAtLeast * frame->GetClientSize().x);
        EXPECT_GT(InkedPixels(frame->m_drawing->Snapshot().ConvertToImage()), 1000);
    }
}

// In the frame's first size the drawing is at its narrowest; its figures
// still read like the list's texts.
TEST_F(FrameDrawingTest, TheFiguresAreAsTallAsTheListsTextsInTheFirstSize)
{
    frame->SetSize(wxSize(500, 400)); // as the program makes it; the sizer keeps it at least its minimum
    Pump(100);
    SelectRow(0);
    // Makes sure that a window is drawn before its figures are measured; an empty panel would give
    // a height of 0.
    ASSERT_EQ(DrawnSizes(), "700 1300");
    const int figure = BottomFigureHeight(*frame->m_drawing);
    EXPECT_GE(figure, InkHeight("700", frame->m_lstSerramenti->GetFont()));
    EXPECT_GE(figure, InkHeight("700", wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT)));
}

TEST_F(FrameDrawingTest, FollowsEveryChangeOfTheJob)
{
    // The steps run on one job, each from the state the last one left. Moving row 0 down keeps the
    // same window selected, so the sizes stay. After the undo, row 1 must again be the double
    // window, which shows that the order came back too.
    SelectRow(0);
    // Each step, then what the drawing shows: the window selected afterwards.
    const struct {
        const char* what;
        std::function<void()> step;
        const char* drawn;
    } steps[] = {
        {"move down", [this] { frame->MoveSelectedWindow(+1); }, "700 1300"},
        {"undo", [this] { frame->Undo(); }, "700 1300"},
        {"select the other", [this] { SelectRow(1); }, "1100 500 1400"},
        {"duplicate", [this] { frame->DuplicateSelectedWindow(); }, "1100 500 1400"},
        {"delete the copy, the last one: the one before it is selected",
            [this] {
                // The answer is queued before the delete is called, since the call does not return
                // to the test in between.
                app.messages.ScriptAnswers({true});
                frame->DeleteSelectedWindow();
            },
            "1100 500 1400"},
        {"undo the delete", [this] { frame->Undo(); }, "1100 500 1400"},
        {"redo the delete", [this] { frame->Redo(); }, "1100 500 1400"},
    };
    for (const auto& s : steps) {
        s.step();
        // The copy has the same sizes as its original, so the row in the message helps to tell
        // which of them was selected.
        EXPECT_EQ(DrawnSizes(), s.drawn) << s.what << ", row " << frame->SelectedWindow();
    }
}

TEST_F(FrameDrawingTest, AModifiedWindowAndItsUndoAreDrawn)
{
    SelectRow(0);
    {
        // The answer is set up before the call that opens the dialog, because a modal dialog holds
        // up the test until it closes. The block ends the answer's life before the undo.
        ModalAnswer answer([](wxDialog* shown) {
            return FillAndConfirm(shown, [](WindowEditor& e) {
                e.m_txtLarghezzaAnta.text = "900";
                ChooseFirstHardware(e);
            });
        });
        frame->ModifySelectedWindow();
        ASSERT_EQ(answer.shown, 1);
    }
    // The job is checked before the drawing: if the edit was not taken over, the test stops here
    // and prints the messages shown, instead of blaming the picture.
    ASSERT_EQ(Job().Serramenti[0].LarghezzaAnta, 900) << app.messages.Transcript();
    EXPECT_EQ(DrawnSizes(), "900 1300");
    frame->Undo();
    // The undo must keep row 0 selected as well as bring back 700; with no selection the drawing
    // would be empty.
    EXPECT_EQ(frame->SelectedWindow(), 0);
    EXPECT_EQ(DrawnSizes(), "700 1300");
}
