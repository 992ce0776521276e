#pragma once

#include <wx/dialog.h>

#include <array>
#include <memory>
#include <vector>

#include "window/WindowEditor.h"

class wxCheckBox;
class wxChoice;
class wxListCtrl;
class wxRadioBox;
class wxStaticBitmap;
class wxStaticText;
class wxTextCtrl;
class CWindowLayout;
class WindowDrawingPanel;

// The dialog in which the user enters one window. All rules live in the
// WindowEditor it owns: every control event copies the controls into the
// editor, runs the editor's handler and shows the editor's state again.
class CDatiSerramentoDialog : public wxDialog {
    wxDECLARE_DYNAMIC_CLASS(CDatiSerramentoDialog);

public:
    CDatiSerramentoDialog();
    CDatiSerramentoDialog(wxWindow* parent, wxWindowID id, const wxString& caption,
        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(500, 400),
        long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMAXIMIZE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    ~CDatiSerramentoDialog() override;

    bool Create(
        wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size, long style);

    // The working record: set it before ShowModal, read it after OK.
    CSerramento& GetSerramento() { return m_editor.m_serramento; }
    WindowEditor& Editor() { return m_editor; }

    bool Validate() override;
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    void LayoutArticleColumns();

    // Builds the controls; run once by the creation step.
    void CreateControls();

private:
    void BindEvents();

    // Runs one editor operation between the two copies.
    template <typename Operation> void Run(Operation operation);
    void CopyControlsToEditor();
    void ShowEditor();
    void ShowRows();
    // The window as the controls describe it now, sizes being typed included.
    void ShowDrawing();
    // Makes room for controls whose texts changed; the dialog grows, never shrinks.
    void FitToContents();
    // True when the dialog may close without OK: nothing changed since it
    // opened, or the user agrees to lose the changes.
    bool ConfirmDiscard();
    // Puts the keyboard focus on the control with this id, when the user can reach it.
    void FocusControl(int id);

    WindowEditor m_editor;
    std::unique_ptr<CWindowLayout> m_layout;

    wxTextCtrl* m_txtNome = nullptr;
    wxTextCtrl* m_txtQuantita = nullptr;
    wxRadioBox* m_radTipologia = nullptr;
    wxTextCtrl* m_txtLarghezzaAntaAffiancata = nullptr;
    wxTextCtrl* m_txtLarghezzaAnta = nullptr;
    wxTextCtrl* m_txtAltezzaAnta = nullptr;
    wxTextCtrl* m_txtSpessoreVetro = nullptr;
    wxChoice* m_choTipoCerniera = nullptr;
    wxChoice* m_choFinituraCerniera = nullptr;
    wxRadioBox* m_radManovra = nullptr;
    wxRadioBox* m_radFulcro = nullptr;
    wxRadioBox* m_radApertura = nullptr;
    wxStaticBitmap* m_bmpPicture = nullptr;
    WindowDrawingPanel* m_drawing = nullptr;
    wxRadioBox* m_radTipoComando = nullptr;
    wxChoice* m_choCodiceComando = nullptr;
    wxChoice* m_choFinituraComando = nullptr;
    wxCheckBox* m_chkAltInf350 = nullptr;
    wxCheckBox* m_chkAltCremonese300 = nullptr;
    wxRadioBox* m_radConfezionamento = nullptr;
    wxCheckBox* m_chkKit6 = nullptr;
    wxCheckBox* m_chkKit8 = nullptr;
    wxTextCtrl* m_txtNRostri = nullptr;
    wxRadioBox* m_radPalettoNasello = nullptr;
    wxChoice* m_choFerrogliere = nullptr;
    wxStaticText* m_lblPaletto = nullptr;
    wxChoice* m_choPaletto = nullptr;
    wxListCtrl* m_lstArticoli = nullptr;

    std::array<int, 5> m_headerWidths{}; // the narrowest each list column may be
    std::vector<ArticleRow> m_shownRows; // what the list shows, to redraw only on change
    WindowPicture m_shownPicture = WindowPicture::SingleLeft;
    bool m_askingToDiscard = false; // the question before closing is open
};
