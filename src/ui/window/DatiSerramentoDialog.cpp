/*
 * Edits one window of a job and shows the article list, picture and scale drawing that follow from
 * its data. The rules live in m_editor, which holds its own copy of the controls' state. An event
 * normally goes through Run: controls are copied into the editor, one editor operation runs, and
 * the result is shown again. Opening the dialog goes through TransferDataToWindow; OK goes through
 * Validate and then TransferDataFromWindow. m_shownRows and m_shownPicture remember what is on
 * screen, so that showing an unchanged state touches little.
 */
#include "window/DatiSerramentoDialog.h"
#include "app/DialogCreation.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>
#include <wx/valtext.h>
#include <wx/wrapsizer.h>

#include <algorithm>

#include "app/KalvexApp.h"
#include "app/KeyboardAccess.h"
#include "app/WindowLayout.h"
#include "catalogue/MessageBoxes.h"
#include "resources/WindowPictures.h"
#include "window/WindowDrawingPanel.h"

wxIMPLEMENT_DYNAMIC_CLASS(CDatiSerramentoDialog, wxDialog);

namespace {

// Shared by most rows. Variants start from a copy, as in wxSizerFlags(Item).Proportion(1), because
// the flag setters change the object they are called on.
const wxSizerFlags Item = wxSizerFlags().Border(wxALL, 5).CenterVertical();

// One row puts the two options side by side. The editor receives the bare index, 0 for first and 1
// for second, so swapping the two texts in a call would swap their meaning.
wxRadioBox* MakeRadio(wxWindow* parent, int id, const wxString& title, const wxString& first, const wxString& second)
{
    const wxString items[] = {first, second};
    auto* radio = new wxRadioBox(parent, id, title, wxDefaultPosition, wxDefaultSize, 2, items, 1, wxRA_SPECIFY_ROWS);
    radio->SetSelection(0);
    return radio;
}

wxTextCtrl* MakeNumber(wxWindow* parent, int id, int width)
{
    // Digits only: the numeric filter, and no separators or signs.
    auto* text = new wxTextCtrl(
        parent, id, wxEmptyString, wxDefaultPosition, wxSize(width, -1), 0, wxTextValidator(wxFILTER_NUMERIC));
    // A key event that is not skipped ends here and the character is dropped: with 12 in the
    // field, typing a comma leaves 12.
    text->Bind(wxEVT_CHAR, [](wxKeyEvent& event) {
        const int key = event.GetKeyCode();
        if (key != ',' && key != '-' && key != '.')
            event.Skip();
    });
    return text;
}

// The picture with its double-size drawing, so it stays sharp at a scale factor of 2.
wxBitmapBundle PictureOf(WindowPicture picture)
{
    // The application decodes each picture once; tests may run without it.
    if (auto* app = dynamic_cast<KalvexApp*>(wxTheApp))
        return app->WindowPictureBitmap(picture);
    return DecodeWindowPicture(picture);
}

// The modified mark travels with the text, so the editor can tell a user's edit from a value the
// program wrote.
void CopyText(const wxTextCtrl* control, TextFieldState& state)
{
    state.text = control->GetValue();
    state.modified = control->IsModified();
}

// Writes only a text that differs, so the caret stays put while the user types. ChangeValue,
// unlike SetValue, sends no text event, so showing the state does not start another Run. When the
// text is equal but the editor has cleared its mark, the control's mark must be cleared too, or
// the next CopyText would bring it back.
void ShowText(wxTextCtrl* control, const TextFieldState& state)
{
    if (control->GetValue() != state.text)
        control->ChangeValue(state.text);
    else if (!state.modified && control->IsModified())
        control->DiscardEdits();
    control->Enable(state.enabled);
}

void ShowRadio(wxRadioBox* control, const RadioState& state)
{
    if (control->GetSelection() != state.selection)
        control->SetSelection(state.selection);
    control->Enable(state.enabled);
}

// True when the items changed: the choice may then want another width.
template <typename Client> bool ShowChoice(wxChoice* control, const ChoiceState<Client>& state)
{
    // The counts are compared first, so the loop indexes both lists within range, and it stops at
    // the first difference. Showing A, B when the state holds A, C ends at index 1 and refills the
    // list.
    bool same = control->GetCount() == state.items.size();
    for (unsigned i = 0; same && i < control->GetCount(); ++i)
        same = control->GetString(i) == state.items[i].text;
    if (!same) {
        control->Clear();
        for (const auto& item : state.items)
            control->Append(item.text);
        // The toolkit caches the best size; without this the next layout would still use the width
        // of the old items.
        control->InvalidateBestSize();
    }
    // Comes after the refill because Clear drops the selection.
    if (control->GetSelection() != state.selection)
        control->SetSelection(state.selection);
    control->Enable(state.enabled);
    return !same;
}

constexpr int MIN_HINGE_CHOICE_WIDTH = 200;

// A choice at least as wide as the longest of the texts it may show,
// measured with its own font, so that no language cuts an item.
void FitChoiceToTexts(wxChoice* choice, const std::vector<wxString>& texts, int atLeast)
{
    int longest = 0;
    for (const wxString& text : texts)
        longest = std::max(longest, choice->GetTextExtent(text).x);
    // The text width grows by the room for the arrow and borders before it is compared with
    // atLeast: with a floor of 200, a need of 260 gives 260 and a need of 150 gives 200. The
    // height of -1 is left to the toolkit.
    choice->SetMinSize(wxSize(std::max(atLeast, choice->GetSizeFromTextSize(longest).x), -1));
}

void ShowCheck(wxCheckBox* control, const CheckBoxState& state)
{
    if (control->GetValue() != state.checked)
        control->SetValue(state.checked);
    SetLabelKeepingMnemonic(control, state.label);
    control->Enable(state.enabled);
}

// The same rows, totals aside.
bool SameArticles(const std::vector<ArticleRow>& a, const std::vector<ArticleRow>& b)
{
    // Position counts: the same rows in another order are different. ShowRows relies on equal
    // sizes here when it walks both lists with one index.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].codice != b[i].codice || a[i].finitura != b[i].finitura || a[i].pezzi != b[i].pezzi
            || a[i].descrizione != b[i].descrizione || a[i].message != b[i].message)
            return false;
    return true;
}

} // namespace

// Makes the object without a window; Create must follow before any control is used. Both
// constructors take the rules context from the application object, which therefore has to exist
// first.
CDatiSerramentoDialog::CDatiSerramentoDialog() : m_editor(wxGetApp().CurrentJobRulesContext()) { }

CDatiSerramentoDialog::CDatiSerramentoDialog(
    wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size, long style)
    : m_editor(wxGetApp().CurrentJobRulesContext())
{
    Create(parent, id, caption, pos, size, style);
}

CDatiSerramentoDialog::~CDatiSerramentoDialog()
{
    // m_layout is still null when Create failed or was never called. The save has to happen in
    // this body, while the dialog's window and controls still exist.
    if (m_layout)
        m_layout->SaveLayout();
}

bool CDatiSerramentoDialog::Create(
    wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size, long style)
{
    if (!CreateProgramDialog(this, parent, id, caption, pos, size, style))
        return false;
    // Taller than the main frame: centred on it, the top would be cut to the
    // screen's edge.
    CentreOnScreen();
    // Made after the controls and restored after the centring, so that centring cannot undo what
    // was restored. The columns come last because they depend on the list's final width.
    m_layout = std::make_unique<CWindowLayout>(this);
    m_layout->RestoreLayout();
    LayoutArticleColumns();
    return true;
}

// Each row is a sizer stacked in main. Controls are created in the order in which Tab visits them,
// so moving a creation changes keyboard use as well as the source.
void CDatiSerramentoDialog::CreateControls()
{
    wxBusyCursor busy;
    auto* main = new wxBoxSizer(wxVERTICAL);
    // The dialog owns this sizer, which owns the nested ones, and the controls are children of the
    // dialog; nothing made here is deleted by hand.
    SetSizer(main);

    auto* row1 = new wxBoxSizer(wxHORIZONTAL);
    main->Add(row1, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxTOP, 5));
    row1->Add(new wxStaticText(this, wxID_STATIC, _("Nome del serramento")), Item);
    m_txtNome = new wxTextCtrl(this, ID_NOME, wxEmptyString, wxDefaultPosition, wxSize(340, -1));
    row1->Add(m_txtNome, Item);
    row1->Add(5, 5, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    row1->Add(new wxStaticText(this, wxID_STATIC, _("Quantita'")), Item);
    m_txtQuantita = MakeNumber(this, ID_QUANTITA, 40);
    row1->Add(m_txtQuantita, Item);
    row1->Add(5, 5, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* row2 = new wxBoxSizer(wxHORIZONTAL);
    main->Add(row2, wxSizerFlags().Expand().Border(wxRIGHT, 5));
    auto* column1 = new wxBoxSizer(wxVERTICAL);
    row2->Add(column1, wxSizerFlags().CenterVertical().Border(wxRIGHT, 5));

    auto* rowA = new wxBoxSizer(wxHORIZONTAL);
    column1->Add(rowA, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, 5));
    m_radTipologia = MakeRadio(this, ID_TIPOLOGIA, _("Tipologia di serramento"), _("Mono anta"), _("Doppia anta"));
    rowA->Add(m_radTipologia, Item);
    rowA->Add(new wxStaticText(this, wxID_STATIC, _("Larghezza anta affiancata (mm)")), Item);
    m_txtLarghezzaAntaAffiancata = MakeNumber(this, ID_LARGHEZZA_AFFIANCATA, 50);
    rowA->Add(m_txtLarghezzaAntaAffiancata, Item);

    auto* rowB = new wxBoxSizer(wxHORIZONTAL);
    column1->Add(rowB, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, 5));
    rowB->Add(new wxStaticText(this, wxID_STATIC, _("Larghezza anta (mm)")), Item);
    m_txtLarghezzaAnta = MakeNumber(this, ID_LARGHEZZA_ANTA, 50);
    rowB->Add(m_txtLarghezzaAnta, Item);
    rowB->Add(5, 5, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    rowB->Add(new wxStaticText(this, wxID_STATIC, _("Altezza anta (mm)")), Item);
    m_txtAltezzaAnta = MakeNumber(this, ID_ALTEZZA_ANTA, 50);
    rowB->Add(m_txtAltezzaAnta, Item);
    rowB->Add(5, 5, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    rowB->Add(new wxStaticText(this, wxID_STATIC, _("Spessore vetro (mm)")), Item);
    m_txtSpessoreVetro = MakeNumber(this, ID_SPESSORE_VETRO, 50);
    rowB->Add(m_txtSpessoreVetro, Item);

    auto* rowC = new wxBoxSizer(wxHORIZONTAL);
    column1->Add(rowC, wxSizerFlags().Expand().Border(wxALL, 5));
    rowC->Add(new wxStaticText(this, wxID_STATIC, _("Tipo di cerniera")), Item);
    m_choTipoCerniera = new wxChoice(this, ID_TIPO_CERNIERA);
    // Reserves room for the longest hinge text up front, so a refill with other hinge types does
    // not change the width. FitToContents may reduce it later, down to the same floor.
    FitChoiceToTexts(m_choTipoCerniera, WindowEditor::HingeTypeTexts(), MIN_HINGE_CHOICE_WIDTH);
    rowC->Add(m_choTipoCerniera, wxSizerFlags(Item).Proportion(1));
    rowC->Add(new wxStaticText(this, wxID_STATIC, _("Finitura")), Item);
    m_choFinituraCerniera = new wxChoice(this, ID_FINITURA_CERNIERA);
    rowC->Add(m_choFinituraCerniera, Item);

    auto* rowD = new wxBoxSizer(wxHORIZONTAL);
    column1->Add(rowD, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, 5));
    m_radManovra = MakeRadio(this, ID_MANOVRA, _("Tipo di manovra"), _("Tradizionale"), _("Logica"));
    rowD->Add(m_radManovra, Item);
    // Nothing here shows it again, since ShowRadio only sets selection and enabling. Its selection
    // still travels to the editor and back like the others.
    m_radManovra->Show(false);
    m_radFulcro = MakeRadio(this, ID_FULCRO, _("Tipo di fulcro"), _("Verticale"), _("Orizzontale"));
    rowD->Add(m_radFulcro, Item);
    m_radApertura = MakeRadio(this, ID_APERTURA, _("Tipo di apertura"), _("Anta sinistra"), _("Anta destra"));
    rowD->Add(m_radApertura, Item);

    auto* column2 = new wxBoxSizer(wxVERTICAL);
    row2->Add(column2, wxSizerFlags(1).Expand().Border(wxLEFT | wxTOP | wxBOTTOM, 5));
    // Has to be the picture that m_shownPicture starts with: ShowEditor replaces it only when the
    // editor's picture differs from that field, so a mismatch would leave a wrong picture on
    // screen.
    m_bmpPicture = new wxStaticBitmap(
        this, wxID_STATIC, PictureOf(WindowPicture::SingleLeft), wxDefaultPosition, wxSize(166, 157), wxBORDER_THEME);
    column2->Add(m_bmpPicture, wxSizerFlags().Align(wxALIGN_RIGHT).Border(wxALL, 5));
    column2->Add(5, 5, 1, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    auto* row3 = new wxBoxSizer(wxHORIZONTAL);
    main->Add(row3, wxSizerFlags().Border(wxLEFT | wxRIGHT, 5));
    m_radTipoComando = MakeRadio(this, ID_TIPO_COMANDO, _("Tipo di comando"), _("Cremonese"), _("Martellina"));
    row3->Add(m_radTipoComando, Item);
    row3->Add(new wxStaticText(this, wxID_STATIC, _("Codice")), Item);
    m_choCodiceComando = new wxChoice(this, ID_CODICE_COMANDO);
    row3->Add(m_choCodiceComando, Item);
    row3->Add(new wxStaticText(this, wxID_STATIC, _("Finitura")), Item);
    m_choFinituraComando = new wxChoice(this, ID_FINITURA_COMANDO);
    row3->Add(m_choFinituraComando, Item);
    row3->Add(5, 5, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* heights = new wxBoxSizer(wxVERTICAL);
    row3->Add(heights, wxSizerFlags().CenterVertical());
    m_chkAltInf350 = new wxCheckBox(this, ID_ALT_INF_350, _("Altezza cremonese inferiore a 350 mm"));
    heights->Add(m_chkAltInf350, wxSizerFlags().Border(wxALL, 5));
    m_chkAltCremonese300 = new wxCheckBox(this, ID_ALT_CREMONESE_300, _("Altezza cremonese 300 mm"));
    heights->Add(m_chkAltCremonese300, wxSizerFlags().Border(wxALL, 5));

    // Wraps on a narrow screen rather than push the dialog past its edge.
    auto* row4 = new wxWrapSizer(wxHORIZONTAL);
    main->Add(row4, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, 5));
    m_radConfezionamento
        = MakeRadio(this, ID_CONFEZIONAMENTO, _("Confezionamento"), _("Standard (5 pz)"), _("Industriale (20 pz)"));
    row4->Add(m_radConfezionamento, Item);
    m_chkKit6 = new wxCheckBox(this, ID_KIT6, _("Kit 6 punti di chiusura"));
    row4->Add(m_chkKit6, Item);
    row4->Add(5, 5, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_chkKit8 = new wxCheckBox(this, ID_KIT8, _("Kit 8 punti di chiusura"));
    row4->Add(m_chkKit8, Item);
    row4->Add(5, 5, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    row4->Add(new wxStaticText(this, wxID_STATIC, _("Rostro antiscasso (nr. pezzi):")), Item);
    m_txtNRostri = MakeNumber(this, ID_ROSTRI, 30);
    row4->Add(m_txtNRostri, Item);

    auto* row5 = new wxBoxSizer(wxHORIZONTAL);
    main->Add(row5, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, 5));
    row5->Add(new wxStaticText(this, wxID_STATIC, _("Accessori per anta affiancata")), Item);
    row5->Add(new wxStaticLine(this, wxID_STATIC), wxSizerFlags(Item).Proportion(1));

    auto* row6 = new wxBoxSizer(wxHORIZONTAL);
    main->Add(row6, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, 5));
    m_radPalettoNasello
        = MakeRadio(this, ID_PALETTO_NASELLO, _("Paletto/Nasello"), _("Due paletti"), _("Paletto + nasello"));
    row6->Add(m_radPalettoNasello, wxSizerFlags().CenterVertical().Border(wxLEFT | wxRIGHT | wxBOTTOM, 5));
    m_radPalettoNasello->Show(false);
    row6->Add(new wxStaticText(this, wxID_STATIC, _("Ferrogliere")), Item);
    m_choFerrogliere = new wxChoice(this, ID_FERROGLIERE);
    row6->Add(m_choFerrogliere, Item);
    row6->Add(5, 5, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_lblPaletto = new wxStaticText(this, wxID_STATIC, _("Paletto"));
    row6->Add(m_lblPaletto, Item);
    m_choPaletto = new wxChoice(this, ID_PALETTO);
    row6->Add(m_choPaletto, Item);
    // This spacer has a proportion of 1, so it takes the free width and pushes the two buttons to
    // the right edge.
    row6->Add(5, 5, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // The standard identifier brings the toolkit's own handling: Validate, then
    // TransferDataFromWindow, and the dialog ends only if both return true.
    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    ok->SetDefault();
    row6->Add(ok, Item);
    row6->Add(new wxButton(this, wxID_CANCEL, _("Annulla")), Item);

    // The drawing to scale beside the articles: the rows above leave no
    // room on a 1024-pixel screen, and both grow with the dialog.
    auto* row7 = new wxBoxSizer(wxHORIZONTAL);
    main->Add(row7, wxSizerFlags(1).Expand());
    m_lstArticoli
        = new wxListCtrl(this, ID_ARTICOLI, wxDefaultPosition, wxSize(100, 200), wxLC_REPORT | wxLC_NO_SORT_HEADER);
    // Proportions 3 and 1 share the row: 800 pixels give about 600 to the list and 200 to the
    // drawing, borders included.
    row7->Add(m_lstArticoli, wxSizerFlags(3).Expand().Border(wxALL, 5));
    m_drawing = new WindowDrawingPanel(this, wxID_ANY);
    row7->Add(m_drawing, wxSizerFlags(1).Expand().Border(wxALL, 5));
    // The order fixes the column numbers. ShowRows writes to columns 0 to 4 and
    // LayoutArticleColumns keeps its widths in the same order, so a new or moved column means
    // changing all three.
    const struct {
        wxString header;
        wxListColumnFormat format;
    } columns[] = {
        {_("Codice"), wxLIST_FORMAT_LEFT},
        {_("Finitura"), wxLIST_FORMAT_LEFT},
        {_("N."), wxLIST_FORMAT_RIGHT},
        {_("Descrizione"), wxLIST_FORMAT_LEFT},
        {_("Totale"), wxLIST_FORMAT_RIGHT},
    };
    for (std::size_t i = 0; i < m_headerWidths.size(); ++i) {
        m_lstArticoli->AppendColumn(columns[i].header, columns[i].format);
        // The list is empty: the toolkit measures the header alone, with its own font and padding.
        m_lstArticoli->SetColumnWidth(static_cast<int>(i), wxLIST_AUTOSIZE_USEHEADER);
        m_headerWidths[i] = m_lstArticoli->GetColumnWidth(static_cast<int>(i));
    }
    // The list's own size: the dialog's size event comes before its sizer
    // has resized the list.
    m_lstArticoli->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        LayoutArticleColumns();
        event.Skip();
    });

    // Shown only where the editor says so: the French 300 mm variant and the
    // bolt choice of a job without extruder.
    m_chkAltCremonese300->Show(m_editor.m_chkAltCremonese300.visible);
    // Visibility is read from the editor once, here. ShowEditor later updates contents and
    // enabling but not this, so the editor must have settled it by the time the controls are
    // built.
    m_lblPaletto->Show(m_editor.m_lblPaletto.visible);
    m_choPaletto->Show(m_editor.m_choPaletto.visible);
    // Comes last: BindEvents uses the text fields directly, and its handlers read all the controls
    // through CopyControlsToEditor.
    BindEvents();
}

// Copying first protects the user's input: if the field says 3 while the editor still holds 2,
// ShowEditor alone would write 2 back. An operation can therefore count on the editor being
// current and need not touch a control.
template <typename Operation> void CDatiSerramentoDialog::Run(Operation operation)
{
    CopyControlsToEditor();
    operation();
    ShowEditor();
}

void CDatiSerramentoDialog::BindEvents()
{
    // Binds on the dialog, which command events reach by travelling up from the control, and picks
    // them by identifier. The inner lambda captures by value because it outlives this call. With
    // skip true the event goes on to other handlers; otherwise it ends here.
    auto on = [this](const auto& type, int id, void (WindowEditor::*handler)(), bool skip = false) {
        Bind(
            type,
            [this, handler, skip](wxEvent& event) {
                Run([this, handler] { (m_editor.*handler)(); });
                event.Skip(skip);
            },
            id);
    };
    on(wxEVT_TEXT, ID_QUANTITA, &WindowEditor::OnQuantitaText, true);
    on(wxEVT_RADIOBOX, ID_TIPOLOGIA, &WindowEditor::OnTipologiaSelected);
    // The toolkit sends update events over and over in idle time, and each one makes a full Run.
    // The Show functions must therefore write only what differs, or the dialog would flicker and
    // lose the caret. The event's own Enable is not used: ShowEditor applies the enabled state.
    on(wxEVT_UPDATE_UI, ID_LARGHEZZA_AFFIANCATA, &WindowEditor::OnUpdateLarghezzaAntaAffiancata);
    on(wxEVT_TEXT, ID_SPESSORE_VETRO, &WindowEditor::OnSpessoreVetroText, true);
    on(wxEVT_CHOICE, ID_TIPO_CERNIERA, &WindowEditor::OnTipoCernieraSelected);
    on(wxEVT_CHOICE, ID_FINITURA_CERNIERA, &WindowEditor::OnFinituraCernieraSelected);
    on(wxEVT_RADIOBOX, ID_MANOVRA, &WindowEditor::OnManovraSelected);
    on(wxEVT_RADIOBOX, ID_FULCRO, &WindowEditor::OnFulcroSelected);
    on(wxEVT_UPDATE_UI, ID_FULCRO, &WindowEditor::OnUpdateFulcro);
    on(wxEVT_RADIOBOX, ID_APERTURA, &WindowEditor::OnAperturaSelected);
    on(wxEVT_RADIOBOX, ID_TIPO_COMANDO, &WindowEditor::OnTipoComandoSelected);
    on(wxEVT_CHOICE, ID_CODICE_COMANDO, &WindowEditor::OnCodiceComandoSelected);
    on(wxEVT_CHOICE, ID_FINITURA_COMANDO, &WindowEditor::OnFinituraComandoSelected);
    on(wxEVT_CHECKBOX, ID_ALT_INF_350, &WindowEditor::OnAltInf350Click);
    on(wxEVT_UPDATE_UI, ID_ALT_INF_350, &WindowEditor::OnUpdateAltInf350);
    on(wxEVT_CHECKBOX, ID_ALT_CREMONESE_300, &WindowEditor::OnAltCremonese300Click, true);
    on(wxEVT_UPDATE_UI, ID_ALT_CREMONESE_300, &WindowEditor::OnUpdateAltCremonese300);
    on(wxEVT_RADIOBOX, ID_CONFEZIONAMENTO, &WindowEditor::OnConfezionamentoSelected);
    on(wxEVT_UPDATE_UI, ID_CONFEZIONAMENTO, &WindowEditor::OnUpdateConfezionamento);
    on(wxEVT_CHECKBOX, ID_KIT6, &WindowEditor::OnKit6Click);
    on(wxEVT_UPDATE_UI, ID_KIT6, &WindowEditor::OnUpdateKit6);
    on(wxEVT_CHECKBOX, ID_KIT8, &WindowEditor::OnKit8Click);
    on(wxEVT_UPDATE_UI, ID_KIT8, &WindowEditor::OnUpdateKit8);
    on(wxEVT_TEXT, ID_ROSTRI, &WindowEditor::OnNRostriText, true);
    on(wxEVT_RADIOBOX, ID_PALETTO_NASELLO, &WindowEditor::OnPalettoNaselloSelected);
    on(wxEVT_UPDATE_UI, ID_PALETTO_NASELLO, &WindowEditor::OnUpdatePalettoNasello);
    on(wxEVT_CHOICE, ID_FERROGLIERE, &WindowEditor::OnFerrogliereSelected);
    on(wxEVT_UPDATE_UI, ID_FERROGLIERE, &WindowEditor::OnUpdateFerrogliere);
    on(wxEVT_CHOICE, ID_PALETTO, &WindowEditor::OnPalettoSelected);
    on(wxEVT_UPDATE_UI, ID_PALETTO, &WindowEditor::OnUpdatePaletto);

    // The editor takes a size when its field is left; the drawing follows
    // each keystroke.
    for (int id : {ID_LARGHEZZA_ANTA, ID_ALTEZZA_ANTA, ID_LARGHEZZA_AFFIANCATA})
        Bind(
            wxEVT_TEXT,
            [this](wxCommandEvent& event) {
                // Stops short of Run: ShowEditor is not needed for the drawing, and the rule for
                // the size itself waits until the field loses the focus.
                CopyControlsToEditor();
                ShowDrawing();
                event.Skip();
            },
            id);

    // Focus events do not travel up to the parent, so these handlers are bound to each field and
    // not to the dialog.
    const struct {
        wxTextCtrl* field;
        void (WindowEditor::*handler)();
    } focusLoss[] = {
        {m_txtLarghezzaAnta, &WindowEditor::OnLarghezzaAntaKillFocus},
        {m_txtAltezzaAnta, &WindowEditor::OnAltezzaAntaKillFocus},
        {m_txtSpessoreVetro, &WindowEditor::OnSpessoreVetroKillFocus},
        {m_txtLarghezzaAntaAffiancata, &WindowEditor::OnLarghezzaAntaAffiancataKillFocus},
    };
    for (const auto& f : focusLoss) {
        // Copied out of the array, which is gone by the time the event arrives.
        const auto handler = f.handler;
        f.field->Bind(wxEVT_KILL_FOCUS, [this, handler](wxFocusEvent& event) {
            // The question before closing takes the focus too: leaving the
            // dialog is no edit, and a box of the field would cover it.
            if (!m_askingToDiscard)
                Run([this, handler] { (m_editor.*handler)(); });
            // The native text control needs this event too, for instance to stop its caret.
            event.Skip();
        });
    }

    // "Annulla", Escape and the close box all come here as a Cancel click.
    Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent& event) {
            // A refused question leaves the event unskipped, which consumes the click and keeps
            // the dialog open.
            if (ConfirmDiscard())
                event.Skip(); // the toolkit ends the dialog
        },
        wxID_CANCEL);
}

// Returns true when the dialog may close. The copy comes first so that a value still being typed
// counts as a change. The flag is raised only around the question, so the focus handlers work
// again if the user decides to stay.
bool CDatiSerramentoDialog::ConfirmDiscard()
{
    CopyControlsToEditor();
    if (!m_editor.HasChanges())
        return true;
    m_askingToDiscard = true;
    const bool discard = AskYesNoBox(_("Le modifiche fatte al serramento andranno perse.\n\nSei sicuro di voler "
                                       "chiudere senza confermarle?"));
    m_askingToDiscard = false;
    return discard;
}

void CDatiSerramentoDialog::FocusControl(int id)
{
    // An id of 0 stands for no control, in which case the focus stays where it is.
    wxWindow* control = id != 0 ? FindWindow(id) : nullptr;
    // A control the user cannot reach keeps the focus where it is.
    if (!control || !control->IsShown() || !control->IsEnabled())
        return;
    control->SetFocus();
    // With the text selected, the user can type the correct value straight over the rejected one.
    if (auto* text = dynamic_cast<wxTextCtrl*>(control))
        text->SelectAll();
}

// Takes over what the user can change: texts, selections and ticks. Enabling and labels flow only
// the other way, since the editor decides them. A control added to ShowEditor but forgotten here
// would jump back to the editor's old value at the next Run.
void CDatiSerramentoDialog::CopyControlsToEditor()
{
    WindowEditor& e = m_editor;
    CopyText(m_txtNome, e.m_txtNome);
    CopyText(m_txtQuantita, e.m_txtQuantita);
    CopyText(m_txtLarghezzaAntaAffiancata, e.m_txtLarghezzaAntaAffiancata);
    CopyText(m_txtLarghezzaAnta, e.m_txtLarghezzaAnta);
    CopyText(m_txtAltezzaAnta, e.m_txtAltezzaAnta);
    CopyText(m_txtSpessoreVetro, e.m_txtSpessoreVetro);
    CopyText(m_txtNRostri, e.m_txtNRostri);
    e.m_radTipologia.selection = m_radTipologia->GetSelection();
    e.m_radManovra.selection = m_radManovra->GetSelection();
    e.m_radFulcro.selection = m_radFulcro->GetSelection();
    e.m_radApertura.selection = m_radApertura->GetSelection();
    e.m_radConfezionamento.selection = m_radConfezionamento->GetSelection();
    e.m_radTipoComando.selection = m_radTipoComando->GetSelection();
    e.m_radPalettoNasello.selection = m_radPalettoNasello->GetSelection();
    // With nothing chosen GetSelection gives wxNOT_FOUND, and that is what Select receives.
    e.m_choTipoCerniera.Select(m_choTipoCerniera->GetSelection());
    e.m_choFinituraCerniera.Select(m_choFinituraCerniera->GetSelection());
    e.m_choCodiceComando.Select(m_choCodiceComando->GetSelection());
    e.m_choFinituraComando.Select(m_choFinituraComando->GetSelection());
    e.m_choFerrogliere.Select(m_choFerrogliere->GetSelection());
    e.m_choPaletto.Select(m_choPaletto->GetSelection());
    e.m_chkAltInf350.checked = m_chkAltInf350->GetValue();
    e.m_chkAltCremonese300.checked = m_chkAltCremonese300->GetValue();
    e.m_chkKit6.checked = m_chkKit6->GetValue();
    e.m_chkKit8.checked = m_chkKit8->GetValue();
}

void CDatiSerramentoDialog::ShowEditor()
{
    const WindowEditor& e = m_editor;
    ShowText(m_txtNome, e.m_txtNome);
    ShowText(m_txtQuantita, e.m_txtQuantita);
    ShowText(m_txtLarghezzaAntaAffiancata, e.m_txtLarghezzaAntaAffiancata);
    ShowText(m_txtLarghezzaAnta, e.m_txtLarghezzaAnta);
    ShowText(m_txtAltezzaAnta, e.m_txtAltezzaAnta);
    ShowText(m_txtSpessoreVetro, e.m_txtSpessoreVetro);
    ShowText(m_txtNRostri, e.m_txtNRostri);
    ShowRadio(m_radTipologia, e.m_radTipologia);
    ShowRadio(m_radManovra, e.m_radManovra);
    ShowRadio(m_radFulcro, e.m_radFulcro);
    ShowRadio(m_radApertura, e.m_radApertura);
    ShowRadio(m_radConfezionamento, e.m_radConfezionamento);
    ShowRadio(m_radTipoComando, e.m_radTipoComando);
    ShowRadio(m_radPalettoNasello, e.m_radPalettoNasello);
    bool refilled = ShowChoice(m_choTipoCerniera, e.m_choTipoCerniera);
    // ShowChoice stands on the left so that it runs even when refilled is already true; the other
    // way round, short-circuiting would leave this list out of date.
    refilled = ShowChoice(m_choFinituraCerniera, e.m_choFinituraCerniera) || refilled;
    refilled = ShowChoice(m_choCodiceComando, e.m_choCodiceComando) || refilled;
    refilled = ShowChoice(m_choFinituraComando, e.m_choFinituraComando) || refilled;
    refilled = ShowChoice(m_choFerrogliere, e.m_choFerrogliere) || refilled;
    refilled = ShowChoice(m_choPaletto, e.m_choPaletto) || refilled;
    ShowCheck(m_chkAltInf350, e.m_chkAltInf350);
    ShowCheck(m_chkAltCremonese300, e.m_chkAltCremonese300);
    ShowCheck(m_chkKit6, e.m_chkKit6);
    ShowCheck(m_chkKit8, e.m_chkKit8);
    ShowRows();
    // Setting the bitmap only on a change spares a repaint on the many passes that idle-time
    // update events cause.
    if (e.m_picture != m_shownPicture) {
        m_shownPicture = e.m_picture;
        m_bmpPicture->SetBitmap(PictureOf(e.m_picture));
    }
    ShowDrawing();
    // A refilled choice may need another width. Without the condition the dialog would be fitted
    // again on each pass.
    if (refilled)
        FitToContents();
}

// Draws from the editor's copy, so a caller that reacts to a control must run CopyControlsToEditor
// first.
void CDatiSerramentoDialog::ShowDrawing() { m_drawing->SetWindow(m_editor.RecordFromControls()); }

// Raises the minimum size to what the controls need now and enlarges the dialog if it is smaller;
// it does not shrink a dialog the user has made larger.
void CDatiSerramentoDialog::FitToContents()
{
    wxSize needed = GetSizer()->ComputeFittingClientSize(this);
    // On a narrow screen the hinge types give way first: the toolkit then
    // shortens the shown item, and the open list still shows every text whole.
    const int screenWidth = wxGetClientDisplayRect().GetWidth() - (GetSize().x - GetClientSize().x);
    const int hingeWidth = m_choTipoCerniera->GetMinSize().x;
    // Only the excess is taken from the hinge list: 1100 needed on 1000 available turns a hinge
    // width of 320 into 220. With an excess of 150 the result would be 170, so the floor of 200
    // applies. The needed size is then measured again.
    if (needed.x > screenWidth && hingeWidth > MIN_HINGE_CHOICE_WIDTH) {
        m_choTipoCerniera->SetMinSize(
            wxSize(std::max(MIN_HINGE_CHOICE_WIDTH, hingeWidth - (needed.x - screenWidth)), -1));
        needed = GetSizer()->ComputeFittingClientSize(this);
    }
    SetMinClientSize(needed);
    const wxSize client = GetClientSize();
    // Each direction grows on its own: a client area of 900 x 700 with 950 x 650 needed becomes
    // 950 x 700.
    if (client.x < needed.x || client.y < needed.y)
        SetClientSize(std::max(client.x, needed.x), std::max(client.y, needed.y));
    // Needed even when the size stays the same, because then no size event arrives to place the
    // refilled choices.
    Layout();
}

// Compares the editor's rows with those on screen and chooses between rewriting totals and filling
// the list anew. A job quantity going from 2 to 3, with the same articles and pieces, takes the
// first path.
void CDatiSerramentoDialog::ShowRows()
{
    const std::vector<ArticleRow>& rows = m_editor.m_rows;
    if (SameArticles(m_shownRows, rows)) {
        // A new quantity: rewrite the totals in place, the list keeps its scroll position.
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (m_shownRows[i].totale != rows[i].totale)
                m_lstArticoli->SetItem(static_cast<long>(i), 4, rows[i].totale);
        // Without this the next call would compare against the old totals.
        m_shownRows = rows;
        return;
    }
    m_shownRows = rows;
    m_lstArticoli->DeleteAllItems();
    for (std::size_t i = 0; i < m_shownRows.size(); ++i) {
        const ArticleRow& row = m_shownRows[i];
        // The list returns the index it really used, and the other columns are set through that
        // one.
        const long item = m_lstArticoli->InsertItem(static_cast<long>(i), row.codice);
        m_lstArticoli->SetItem(item, 1, row.finitura);
        m_lstArticoli->SetItem(item, 2, row.pezzi);
        m_lstArticoli->SetItem(item, 3, row.descrizione);
        m_lstArticoli->SetItem(item, 4, row.totale);
        if (row.message)
            m_lstArticoli->SetItemTextColour(item, *wxRED);
    }
    // A different number of rows can add or remove the vertical scroll bar, which changes the
    // width left for the description.
    LayoutArticleColumns();
}

// Code 100, finish 60, pieces 40 and total 60 pixels, or as wide as their
// header in the interface language; the description takes the rest, less
// 2 pixels that keep the horizontal scroll bar away.
void CDatiSerramentoDialog::LayoutArticleColumns()
{
    // The list does not exist before CreateControls has made it.
    if (!m_lstArticoli)
        return;
    const int nominal[] = {100, 60, 40, 0, 60};
    int widths[5];
    int fixed = 0;
    for (int i = 0; i < 5; ++i) {
        widths[i] = std::max(nominal[i], m_headerWidths[i]);
        if (i != 3)
            fixed += widths[i];
    }
    // With headers narrower than the nominal widths, fixed is 100 + 60 + 40 + 60 = 260, so a
    // client width of 600 leaves 338. A width of 250 would give -12, and the header's own width is
    // used instead.
    widths[3] = std::max(m_headerWidths[3], m_lstArticoli->GetClientSize().GetWidth() - fixed - 2);
    // Widths already right are left alone, which matters because this runs on each size event of
    // the list.
    for (int i = 0; i < 5; ++i)
        if (m_lstArticoli->GetColumnWidth(i) != widths[i])
            m_lstArticoli->SetColumnWidth(i, widths[i]);
}

bool CDatiSerramentoDialog::TransferDataToWindow()
{
    wxBusyCursor busy;
    m_editor.TransferDataToWindow();
    // Has to come before Run, which starts by copying the controls into the editor: with the
    // controls not yet filled, that copy would overwrite the loaded window.
    ShowEditor();
    // The values the enabling rules force belong to what the dialog showed
    // when it opened: closing it at once asks nothing.
    Run([this] {
        m_editor.RunEnablingRules();
        m_editor.TakeBaseline();
    });
    // Called whether or not a choice was refilled. The layout is restored after it because fitting
    // may have changed the size that Create restored.
    FitToContents();
    if (m_layout)
        m_layout->RestoreLayout();
    return true;
}

// The toolkit calls this after Validate has returned true; a false result keeps the dialog open.
bool CDatiSerramentoDialog::TransferDataFromWindow()
{
    CopyControlsToEditor();
    return m_editor.TransferDataFromWindow();
}

bool CDatiSerramentoDialog::Validate()
{
    // Enter can press OK while a field still has the focus, so its last value may not have reached
    // the editor yet.
    CopyControlsToEditor();
    // The toolkit's numeric validators first; they show their own message.
    if (!wxDialog::Validate())
        return false;
    const ValidationFailure failure = m_editor.FirstFailingRule();
    // Shown whatever the outcome, so that anything the check changed in the editor is on screen
    // before the message.
    ShowEditor();
    if (failure.message.empty())
        return true;
    ShowErrorBox(failure.message);
    // Comes after the message box has closed; set earlier, the focus would be taken away by the
    // box.
    FocusControl(failure.control);
    return false;
}
