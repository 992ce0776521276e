#pragma once

#include <wx/string.h>

#include <vector>

#include "document/Serramento.h"
#include "window/ClientData.h"
#include "window/EditorControls.h"
#include "window/WindowContext.h"
#include "window/WindowPicture.h"

class Catalogue;

// Control identifiers of the window dialog.
enum WindowDialogId {
    ID_DATI_SERRAMENTO = 10006,
    ID_TIPOLOGIA = 10007,
    ID_NOME = 10008,
    ID_QUANTITA = 10009,
    ID_LARGHEZZA_AFFIANCATA = 10010,
    ID_LARGHEZZA_ANTA = 10011,
    ID_ALTEZZA_ANTA = 10012,
    ID_SPESSORE_VETRO = 10013,
    ID_MANOVRA = 10014,
    ID_FULCRO = 10015,
    ID_APERTURA = 10016,
    ID_CONFEZIONAMENTO = 10017,
    ID_ARTICOLI = 10018,
    ID_TIPO_CERNIERA = 10021,
    ID_FINITURA_CERNIERA = 10022,
    ID_TIPO_COMANDO = 10023,
    ID_CODICE_COMANDO = 10024,
    ID_FINITURA_COMANDO = 10025,
    ID_KIT6 = 10030,
    ID_KIT8 = 10031,
    ID_ROSTRI = 10032,
    ID_PALETTO_NASELLO = 10039,
    ID_FERROGLIERE = 10040,
    ID_PALETTO = 10044,
    ID_ALT_INF_350 = 10045,
    ID_ALT_CREMONESE_300 = 10046,
};

// The first validation rule a window fails: its message and the control
// that holds the value to put right.
struct ValidationFailure {
    wxString message; // empty: the window passes
    int control = 0;  // a WindowDialogId; 0 when the window passes
};

// The window dialog without widgets: the controls' state, the working
// record, every fill, rule, validation and the bill of materials. The form
// state (fields, radios, choices, checkboxes, list rows) is kept apart from
// the working record: transfers copy between them, and several rules read
// one or the other on purpose.
//
// Reads what it is given: the catalogue, the job's Estrusore and Profilo,
// LanguageID and the French interface flag.
class WindowEditor {
public:
    explicit WindowEditor(const WindowContext& context);

    // --- controls (public: the dialog mirrors them, tests and the CLI drive them)
    TextFieldState m_txtNome;
    TextFieldState m_txtQuantita;
    TextFieldState m_txtLarghezzaAntaAffiancata;
    TextFieldState m_txtLarghezzaAnta;
    TextFieldState m_txtAltezzaAnta;
    TextFieldState m_txtSpessoreVetro;
    TextFieldState m_txtNRostri;
    RadioState m_radTipologia;
    RadioState m_radManovra;
    RadioState m_radFulcro;
    RadioState m_radApertura;
    RadioState m_radConfezionamento;
    RadioState m_radTipoComando;
    RadioState m_radPalettoNasello;
    ChoiceState<ClientDataTipoCerniera> m_choTipoCerniera;
    ChoiceState<ClientDataFiniture> m_choFinituraCerniera;
    ChoiceState<ClientDataCodiciComando> m_choCodiceComando;
    ChoiceState<ClientDataFiniture> m_choFinituraComando;
    ChoiceState<ClientDataFerrogliere> m_choFerrogliere;
    ChoiceState<ClientDataPaletti> m_choPaletto;
    CheckBoxState m_chkAltInf350;
    CheckBoxState m_chkAltCremonese300;
    CheckBoxState m_chkKit6;
    CheckBoxState m_chkKit8;
    ControlState m_lblPaletto; // the bolt choice's label, shown and hidden with it
    std::vector<ArticleRow> m_rows;
    WindowPicture m_picture = WindowPicture::SingleLeft;

    // --- the working record and the text buffers between fields and record
    CSerramento m_serramento;
    wxString m_bufQuantita;
    wxString m_bufLarghezzaAntaAffiancata;
    wxString m_bufLarghezzaAnta;
    wxString m_bufAltezzaAnta;
    wxString m_bufSpessoreVetro;
    wxString m_bufNRostri;
    bool m_filling = false;
    CSerramento m_baseline;

    // --- transfers and display (window dialog controls)
    bool TransferDataToWindow();
    bool TransferDataFromWindow();
    // The working record with the controls' values, as TransferDataFromWindow
    // would make it; the record itself stays as it is.
    CSerramento RecordFromControls() const;
    void ShowArticles();
    // Puts the current window quantity into the rows' totals; rows and messages stay.
    void UpdateTotals();
    void AddMessageRow(const wxString& text);
    // Pieces of an article line over all windows of the type; saturates instead of overflowing.
    static int LineTotal(int articleQuantity, int windowQuantity);
    void UpdatePicture();

    // --- choice lists
    void FillHingeTypes();
    void AddHingeType(int code);
    static int MaxGlassThickness(int H, int L, int a, int b, int c);
    // Every text the hinge-type choice can show, translated; the dialog sizes the choice by them.
    static std::vector<wxString> HingeTypeTexts();
    void FillFinishes(ChoiceState<ClientDataFiniture>& choice, int article);
    void FillHingeFinishes();
    void FillHandleCodes();
    void FillHandleFinishes();
    bool IsArticleForProfile(int profile, int article);
    void FillKeepers(int profile);
    void FillBolts();
    int DefaultBoltForProfile(int profile);
    bool IsHingeTypeUnfeasible(int index) const;
    bool NoHingeTypeFeasible() const;
    // The thickest glass that a hinge type of the choice allows for the
    // current sash, mm; INT_MIN for an empty choice.
    int ThickestGlassAllowed() const;

    // --- event handlers, focus-loss handlers and enabling rules
    void OnQuantitaText();
    void OnTipologiaSelected();
    void OnUpdateLarghezzaAntaAffiancata();
    void OnSpessoreVetroText();
    void OnTipoCernieraSelected();
    void OnFinituraCernieraSelected();
    void OnManovraSelected();
    void OnFulcroSelected();
    void OnUpdateFulcro();
    void OnAperturaSelected();
    void OnTipoComandoSelected();
    void OnCodiceComandoSelected();
    void OnFinituraComandoSelected();
    void OnAltInf350Click();
    void OnUpdateAltInf350();
    void OnAltCremonese300Click();
    void OnUpdateAltCremonese300();
    void OnConfezionamentoSelected();
    void OnUpdateConfezionamento();
    void OnKit6Click();
    void OnUpdateKit6();
    void OnKit8Click();
    void OnUpdateKit8();
    void OnNRostriText();
    void OnPalettoNaselloSelected();
    void OnUpdatePalettoNasello();
    void OnFerrogliereSelected();
    void OnUpdateFerrogliere();
    void OnPalettoSelected();
    void OnUpdatePaletto();
    void OnLarghezzaAntaKillFocus();
    void OnAltezzaAntaKillFocus();
    void OnSpessoreVetroKillFocus();
    void OnLarghezzaAntaAffiancataKillFocus();
    // Every enabling rule once, in the order of the dialog's event table.
    void RunEnablingRules();
    void UpdateHeightCheckLabel();
    // Shows the first failing message and returns false; true when the window may be confirmed.
    bool Validate();
    // The first failing validation rule, or an empty message; shows nothing.
    ValidationFailure FirstFailingRule();
    // The message of the first failing validation rule, or empty; shows nothing.
    wxString FirstValidationFailure() { return FirstFailingRule().message; }
    // "Non eseguibile" with the limit that rules out every hinge type the
    // choice offers, for the sizes of the working record.
    wxString NotFeasibleMessage() const;

    // --- changes since the dialog opened
    // Remembers the window as the controls describe it, once the dialog has
    // filled itself and its enabling rules have run.
    void TakeBaseline();
    // True when the controls now describe another window than the baseline
    // (articles aside: they follow from the rest).
    bool HasChanges() const;
    // The fields the dialog edits are equal in both windows.
    static bool SameEditedFields(const CSerramento& a, const CSerramento& b);

    // --- bill of materials
    void UpdateArticles();
    void AddArticlesFromQuery(const wxString& query, std::vector<CArticolo>& articles, const wxString& finish);
    void ReplaceArticleCode(std::vector<CArticolo>& articles, const wxString& code, int articleId);
    wxString BuildKitQuery(const wxString& table, bool mirror, const wxString& extraColumn) const;
    wxString GetKitBaseQuery() const;
    wxString GetBracciQuery() const;
    wxString GetBracciPalettoNaselloQuery() const;
    wxString GetCerniereQuery() const;
    wxString GetAntaAffiancataQuery() const;
    void AddArms(std::vector<CArticolo>& articles);
    void AddHandle(std::vector<CArticolo>& articles);
    void AddClosingKits(std::vector<CArticolo>& articles);
    void AddSecondSashAccessories(std::vector<CArticolo>& articles);
    // False when a database error ended the look-up (already reported).
    bool AddArticleById(std::vector<CArticolo>& articles, int articleId, const wxString& finish, int quantity);
    std::vector<CArticolo> ComputeRods(int width, int height, bool kit6, bool kit8);
    void AddRods(std::vector<CArticolo>& articles);

    // --- what the editor was given
    Catalogue& GetCatalogue() const { return m_context.catalogue; }
    int JobEstrusore() const { return m_context.estrusore; }
    int JobProfilo() const { return m_context.profilo; }
    int LanguageID() const { return m_context.languageId; }
    bool FrenchInterface() const { return m_context.french; }
    const WindowContext& Context() const { return m_context; }

private:
    WindowContext m_context;
};
