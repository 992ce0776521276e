// The window editor's behaviour while the user edits: event handlers,
// focus-loss handlers, enabling rules (some force a value) and validation.

#include <wx/intl.h>

#include "app/BlankText.h"
#include "app/Constants.h"
#include "catalogue/Formatting.h"
#include "catalogue/MessageBoxes.h"
#include "window/WindowEditor.h"
#include "window/WindowLimits.h"

// The totals follow the quantity while it is typed; the articles stay as they are.
void WindowEditor::OnQuantitaText()
{
    // While m_filling is set the controls are not read back, so m_serramento and the totals stay
    // as they are.
    if (m_filling)
        return;
    TransferDataFromWindow();
    UpdateTotals();
}

void WindowEditor::OnTipologiaSelected()
{
    TransferDataFromWindow();
    // Only a second width still at 0 is filled in: a main sash of 800 puts 800 in the second box,
    // while a 600 already there is kept.
    if (m_serramento.Tipologia == 1 && m_serramento.LarghezzaAntaAffiancata == 0)
        m_txtLarghezzaAntaAffiancata.ChangeValue(FormatInt(m_serramento.LarghezzaAnta));
    UpdatePicture();
    UpdateArticles();
}

void WindowEditor::OnUpdateLarghezzaAntaAffiancata()
{
    TransferDataFromWindow();
    m_txtLarghezzaAntaAffiancata.enabled = m_serramento.Tipologia == 1;
}

void WindowEditor::OnSpessoreVetroText()
{
    if (m_filling)
        return;
    TransferDataFromWindow();
    // Below the minimum thickness no articles are computed. Articoli and m_rows are emptied
    // together, so neither keeps articles that belong to the previous thickness, and the hinge
    // type list stays as it was until the value reaches the minimum.
    if (m_serramento.SpessoreVetro >= GLASS_THICKNESS.min) {
        FillHingeTypes();
        UpdateArticles();
    } else {
        m_serramento.Articoli.clear();
        m_rows.clear();
    }
}

void WindowEditor::OnTipoCernieraSelected()
{
    TransferDataFromWindow();
    // The finishes are refilled after the transfer and before the articles, so the articles are
    // computed with the finish list of the new hinge type.
    FillHingeFinishes();
    UpdateArticles();
}

void WindowEditor::OnFinituraCernieraSelected() { UpdateArticles(); }

void WindowEditor::OnManovraSelected()
{
    UpdateArticles();
    FillHandleCodes();
}

void WindowEditor::OnFulcroSelected() { UpdateArticles(); }

void WindowEditor::OnUpdateFulcro()
{
    TransferDataFromWindow();
    const int fulcro = m_serramento.Fulcro;
    // Enabled first, because each of the two rules below can only disable it; without this the
    // choice would stay locked after both conditions had gone.
    m_radFulcro.enabled = true;
    // Industrial pack with the "Logica" operation exists only with the horizontal pivot.
    if (m_serramento.Confezionamento == 1 && m_serramento.Manovra == 1) {
        m_radFulcro.enabled = false;
        if (fulcro == 0)
            m_radFulcro.selection = 1;
    }
    // So does a handle below 350 mm.
    if (m_serramento.AltCremMartInf350) {
        m_radFulcro.enabled = false;
        // fulcro was read before either rule ran. If both conditions hold and it was 0, the rule
        // above has already selected 1, yet this test still sees 0 and recomputes the articles.
        // Once the selection 1 has been transferred, a later run skips this step.
        if (fulcro == 0) {
            m_radFulcro.selection = 1;
            UpdateArticles();
        }
    }
}

void WindowEditor::OnAperturaSelected()
{
    TransferDataFromWindow();
    UpdatePicture();
    FillHandleCodes();
    UpdateArticles();
}

void WindowEditor::OnTipoComandoSelected()
{
    TransferDataFromWindow();
    // The label is chosen from m_serramento.TipoComando, so this has to follow the transfer.
    UpdateHeightCheckLabel();
    FillHandleCodes();
    UpdateArticles();
}

void WindowEditor::OnCodiceComandoSelected()
{
    TransferDataFromWindow();
    // The finishes belong to the handle code, so their list is rebuilt once the new code has been
    // transferred and before the articles are computed.
    FillHandleFinishes();
    UpdateArticles();
}

void WindowEditor::OnFinituraComandoSelected() { UpdateArticles(); }

void WindowEditor::OnAltInf350Click()
{
    // This only warns, and only when the box is ticked. The pivot itself is moved from 0 to 1 by
    // OnUpdateFulcro, which also recomputes the articles.
    if (!m_chkAltInf350.checked)
        return;
    TransferDataFromWindow();
    if (m_serramento.Fulcro == 0)
        ShowInfoBox(_("Attenzione: possibile solo con la versione con fulcro orizzontale"));
}

void WindowEditor::OnUpdateAltInf350()
{
    // With the French interface the two height boxes exclude each other: each is disabled while
    // the other is ticked. With other languages neither rule touches its box.
    if (FrenchInterface())
        m_chkAltInf350.enabled = !m_chkAltCremonese300.checked;
}

void WindowEditor::OnAltCremonese300Click()
{
    if (m_chkAltCremonese300.checked)
        ShowInfoBox(_("Attenzione: codice specifico 7150.3R o 7150.3L"));
    UpdateArticles();
}

void WindowEditor::OnUpdateAltCremonese300()
{
    if (!FrenchInterface())
        return;
    TransferDataFromWindow();
    // Besides the other box being clear, this one needs TipoComando 0, hence the transfer before
    // the test. The rule locks the box but leaves its tick alone.
    m_chkAltCremonese300.enabled = m_serramento.TipoComando == 0 && !m_chkAltInf350.checked;
}

void WindowEditor::OnConfezionamentoSelected()
{
    TransferDataFromWindow();
    FillHingeFinishes();
    UpdateArticles();
}

void WindowEditor::OnUpdateConfezionamento()
{
    // Flush hinges come in the standard pack only.
    const ClientDataTipoCerniera* hinge = m_choTipoCerniera.Selected();
    // With no hinge selected the pack stays free to choose.
    if (hinge && hinge->flush) {
        m_radConfezionamento.enabled = false;
        // The stored value is compared, so it must be current when this runs. The transfer below
        // stores the 0 just selected, and the next run then finds nothing to change and does not
        // compute the articles again.
        if (m_serramento.Confezionamento != 0) {
            m_radConfezionamento.selection = 0;
            TransferDataFromWindow();
            UpdateArticles();
        }
    } else {
        m_radConfezionamento.enabled = true;
    }
}

void WindowEditor::OnKit6Click() { UpdateArticles(); }

void WindowEditor::OnUpdateKit6()
{
    TransferDataFromWindow();
    // A tall sash ticks the box and locks it. When the sash is no longer tall the box is only
    // unlocked and keeps its tick; OnAltezzaAntaKillFocus is what clears it.
    if (IsTallSash(m_serramento.AltezzaAnta)) {
        m_chkKit6.enabled = false;
        m_chkKit6.checked = true;
    } else {
        m_chkKit6.enabled = true;
    }
}

void WindowEditor::OnKit8Click() { UpdateArticles(); }

void WindowEditor::OnUpdateKit8()
{
    TransferDataFromWindow();
    // A wide sash requires it; a narrow one has no room for it.
    const int width = m_serramento.LarghezzaAnta;
    // There are three cases: a wide sash is locked with the tick on, one too narrow is locked with
    // the tick off, and a width in between unlocks the box and leaves the tick as it was.
    if (IsWideSash(width)) {
        m_chkKit8.enabled = false;
        m_chkKit8.checked = true;
    } else if (!Kit8Fits(width)) {
        m_chkKit8.enabled = false;
        m_chkKit8.checked = false;
    } else {
        m_chkKit8.enabled = true;
    }
}

void WindowEditor::OnNRostriText()
{
    if (!m_filling)
        UpdateArticles();
}

void WindowEditor::OnPalettoNaselloSelected() { UpdateArticles(); }

void WindowEditor::OnUpdatePalettoNasello()
{
    TransferDataFromWindow();
    m_radPalettoNasello.enabled = m_serramento.Tipologia != 0;
}

void WindowEditor::OnFerrogliereSelected() { UpdateArticles(); }

void WindowEditor::OnUpdateFerrogliere()
{
    TransferDataFromWindow();
    m_choFerrogliere.enabled = m_serramento.Tipologia != 0;
}

void WindowEditor::OnPalettoSelected() { UpdateArticles(); }

void WindowEditor::OnUpdatePaletto()
{
    TransferDataFromWindow();
    m_choPaletto.enabled = m_serramento.Tipologia != 0 && JobEstrusore() == NO_EXTRUDER;
}

void WindowEditor::OnLarghezzaAntaKillFocus()
{
    // Focus passing through an unedited field changes nothing; without this test each visit would
    // refill the hinge types and recompute the articles.
    if (!m_txtLarghezzaAnta.modified)
        return;
    TransferDataFromWindow();
    FillHingeTypes();
    UpdateArticles();
}

void WindowEditor::OnAltezzaAntaKillFocus()
{
    if (!m_txtAltezzaAnta.modified)
        return;
    TransferDataFromWindow();
    // OnUpdateKit6 ticks the box for a tall sash but never unticks it, so the tick is dropped here
    // once the edited height is no longer tall. A tick set by hand on a short sash goes too when
    // its height is edited.
    if (!IsTallSash(m_serramento.AltezzaAnta) && m_chkKit6.checked)
        m_chkKit6.checked = false;
    FillHingeTypes();
    UpdateArticles();
}

void WindowEditor::OnSpessoreVetroKillFocus()
{
    if (!m_txtSpessoreVetro.modified)
        return;
    // The message only informs: the typed thickness is kept, and FirstFailingRule reports the same
    // condition again at validation.
    if (NoHingeTypeFeasible())
        ShowErrorBox(NotFeasibleMessage());
    TransferDataFromWindow();
    FillHingeTypes();
    UpdateArticles();
}

void WindowEditor::OnLarghezzaAntaAffiancataKillFocus()
{
    TransferDataFromWindow();
    // A double window typed from the second sash gets the same main sash width.
    if (m_serramento.Tipologia == 1 && m_serramento.LarghezzaAnta == 0) {
        m_txtLarghezzaAnta.ChangeValue(FormatInt(m_serramento.LarghezzaAntaAffiancata));
        FillHingeTypes();
        UpdateArticles();
    }
}

// The order matters. OnUpdateConfezionamento tests a stored value that the transfers of the
// earlier rules have refreshed, and the ticks forced by the two kit rules reach m_serramento
// through the transfers of the rules after them.
void WindowEditor::RunEnablingRules()
{
    OnUpdateLarghezzaAntaAffiancata();
    OnUpdateFulcro();
    OnUpdateAltInf350();
    OnUpdateAltCremonese300();
    OnUpdateConfezionamento();
    OnUpdateKit6();
    OnUpdateKit8();
    OnUpdatePalettoNasello();
    OnUpdateFerrogliere();
    OnUpdatePaletto();
}

void WindowEditor::UpdateHeightCheckLabel()
{
    // TipoComando is read from m_serramento, so callers transfer the controls first.
    m_chkAltInf350.label = m_serramento.TipoComando != 0 ? _("Altezza martellina inferiore a 350 mm")
                                                         : _("Altezza cremonese inferiore a 350 mm");
}

// The rules run from the basic entries to the choices that depend on them and stop at the first
// failure, giving its message and the identifier of the control concerned. Nothing is shown here;
// Validate does that.
ValidationFailure WindowEditor::FirstFailingRule()
{
    TransferDataFromWindow();
    const CSerramento& s = m_serramento;

    if (IsBlankText(s.Nome))
        return {_("Nome del serramento mancante"), ID_NOME};
    if (s.Quantita <= 0)
        return {_("Quantita' mancante"), ID_QUANTITA};
    // An empty size was never filled in; a 0 typed is a size out of range.
    const EnteredSizes typed{
        !IsBlankText(m_bufLarghezzaAnta), !IsBlankText(m_bufAltezzaAnta), !IsBlankText(m_bufSpessoreVetro)};
    const ValidationFailure size = SizeValidationFailure(s, typed);
    if (!size.message.empty())
        return size;
    if (!m_choTipoCerniera.HasSelection())
        return {_("Non e' stata selezionata nessuna cerniera"), ID_TIPO_CERNIERA};
    // The sizes are in range: a glass too thick for them, or a sash no
    // hinge type carries at all.
    if (NoHingeTypeFeasible())
        return {NotFeasibleMessage(),
            ThickestGlassAllowed() >= GLASS_THICKNESS.min ? ID_SPESSORE_VETRO : ID_LARGHEZZA_ANTA};
    // At least one hinge type is feasible at this point, so the fault lies with the selected one
    // and the message points to its list.
    if (IsHingeTypeUnfeasible(m_choTipoCerniera.selection))
        return {_("Non eseguibile con la cerniera selezionata"), ID_TIPO_CERNIERA};
    if (!m_choFinituraCerniera.HasSelection())
        return {_("Non e' stata selezionata nessuna finitura per la cerniera"), ID_FINITURA_CERNIERA};
    if (!m_choCodiceComando.HasSelection())
        return {_("Non e' stata selezionata nessuna cremonese o martellina"), ID_CODICE_COMANDO};
    // Choosing no handle is a valid answer and needs no finish.
    if (s.CodiceComandoID != NO_HANDLE && !m_choFinituraComando.HasSelection())
        return {_("Non e' stata selezionata nessuna finitura per cremonese o martellina"), ID_FINITURA_COMANDO};
    // These two are required for Tipologia 1 only. A negative identifier means nothing was chosen,
    // while 0 passes.
    if (s.Tipologia == 1) {
        if (s.FerrogliereID < 0)
            return {_("Non e' stata selezionata nessuna ferrogliera"), ID_FERROGLIERE};
        if (s.PalettoID < 0)
            return {_("Non e' stato selezionato nessun paletto"), ID_PALETTO};
    }
    // An empty message is what tells callers that the window validates.
    return {};
}

bool WindowEditor::Validate()
{
    const ValidationFailure failure = FirstFailingRule();
    if (failure.message.empty())
        return true;
    ShowErrorBox(failure.message);
    return false;
}
