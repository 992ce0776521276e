/*
 * Moves a window between its working record and the dialog's control state, and derives the
 * article rows, the picture and the test for changes. TransferDataToWindow goes from record to
 * text buffers to controls, filling each choice list before selecting in it.
 * TransferDataFromWindow goes back through RecordFromControls, which lays the control values over
 * a copy of the record. The display methods read the working record, so an edited control shows in
 * them only once the record has its value. The baseline for changes is built from the controls
 * instead, after the window has been filled.
 */
#include "window/WindowEditor.h"

#include <wx/intl.h>

#include "app/Constants.h"
#include "catalogue/Catalogue.h"
#include "catalogue/Formatting.h"
#include "document/IntegerText.h"
#include "document/JobFileFields.h"
#include "window/WindowLimits.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

// A numeric field's buffer holds the value only when it is not 0, so a
// value of 0 leaves the field as it was (empty in a new dialog).
void PutIfNotZero(wxString& buffer, int value)
{
    if (value != 0)
        buffer = FormatInt(value);
}

// An empty field counts as 0 without reaching ParseCInt, the counterpart of PutIfNotZero leaving a
// 0 unwritten.
int BufferValue(const wxString& buffer) { return buffer.empty() ? 0 : ParseCInt(buffer); }

} // namespace

WindowEditor::WindowEditor(const WindowContext& context) : m_context(context)
{
    // Both groups start hidden, yet the transfers still copy their selections, so the record's
    // values survive a round trip.
    m_radManovra.visible = false;
    m_radPalettoNasello.visible = false;
    m_chkAltInf350.label = _("Altezza cremonese inferiore a 350 mm");
    m_chkAltCremonese300.label = _("Altezza cremonese 300 mm");
    m_chkKit6.label = _("Kit 6 punti di chiusura");
    m_chkKit8.label = _("Kit 8 punti di chiusura");
    m_chkAltCremonese300.visible = FrenchInterface();
    // The bolt choice is needed only where nothing preselects the bolt: in a
    // job without extruder.
    m_choPaletto.visible = JobEstrusore() == NO_EXTRUDER;
    m_lblPaletto.visible = m_choPaletto.visible;
}

// The toolkit's own transfer: name, numeric buffers and checkbox values.
bool WindowEditor::TransferDataFromWindow()
{
    // The buffers keep the raw text beside the parsed record. A typed 0 therefore comes back as
    // typed at the next TransferDataToWindow, where PutIfNotZero would not write it.
    m_bufQuantita = m_txtQuantita.text;
    m_bufLarghezzaAntaAffiancata = m_txtLarghezzaAntaAffiancata.text;
    m_bufLarghezzaAnta = m_txtLarghezzaAnta.text;
    m_bufAltezzaAnta = m_txtAltezzaAnta.text;
    m_bufSpessoreVetro = m_txtSpessoreVetro.text;
    m_bufNRostri = m_txtNRostri.text;
    m_serramento = RecordFromControls();
    return true;
}

CSerramento WindowEditor::RecordFromControls() const
{
    // Starting from a copy keeps what no control holds, such as the article list.
    CSerramento s = m_serramento;
    s.Nome = m_txtNome.text;
    s.AltCremMartInf350 = m_chkAltInf350.checked;
    s.AltCremonese300 = m_chkAltCremonese300.checked;
    s.Kit6PuntiChiusura = m_chkKit6.checked;
    s.Kit8PuntiChiusura = m_chkKit8.checked;

    s.Quantita = BufferValue(m_txtQuantita.text);
    s.LarghezzaAntaAffiancata = BufferValue(m_txtLarghezzaAntaAffiancata.text);
    s.LarghezzaAnta = BufferValue(m_txtLarghezzaAnta.text);
    s.AltezzaAnta = BufferValue(m_txtAltezzaAnta.text);
    s.SpessoreVetro = BufferValue(m_txtSpessoreVetro.text);
    s.NRostriAntiEffrazione = BufferValue(m_txtNRostri.text);

    s.Tipologia = m_radTipologia.selection;
    s.Manovra = m_radManovra.selection;
    s.Fulcro = m_radFulcro.selection;
    s.Apertura = m_radApertura.selection;
    s.Confezionamento = m_radConfezionamento.selection;
    s.TipoComando = m_radTipoComando.selection;
    s.ChiusuraAntaAffiancata = m_radPalettoNasello.selection;

    // Without a selection the hinge type becomes 0, the code for none, while the catalogue ids
    // become -1. TransferDataToWindow relies on these values to leave a choice unselected.
    s.TipoCerniera = m_choTipoCerniera.HasSelection() ? m_choTipoCerniera.Selected()->code : 0;
    s.FinituraCernieraID = m_choFinituraCerniera.HasSelection() ? m_choFinituraCerniera.Selected()->id : -1;
    s.CodiceComandoID = m_choCodiceComando.HasSelection() ? m_choCodiceComando.Selected()->id : -1;
    s.FinituraComandoID = m_choFinituraComando.HasSelection() ? m_choFinituraComando.Selected()->id : -1;
    s.FerrogliereID = m_choFerrogliere.HasSelection() ? m_choFerrogliere.Selected()->id : -1;
    s.PalettoID = m_choPaletto.HasSelection() ? m_choPaletto.Selected()->id : -1;
    return s;
}

bool WindowEditor::TransferDataToWindow()
{
    // The choice lists' queries share one read of the catalogue.
    const Catalogue::ReadScope reading(GetCatalogue());
    // Stays set until every list, row and control is in place; a return added in between would
    // have to clear it.
    m_filling = true;
    const CSerramento& s = m_serramento;

    PutIfNotZero(m_bufQuantita, s.Quantita);
    PutIfNotZero(m_bufLarghezzaAnta, s.LarghezzaAnta);
    PutIfNotZero(m_bufAltezzaAnta, s.AltezzaAnta);
    PutIfNotZero(m_bufSpessoreVetro, s.SpessoreVetro);
    PutIfNotZero(m_bufLarghezzaAntaAffiancata, s.LarghezzaAntaAffiancata);
    PutIfNotZero(m_bufNRostri, s.NRostriAntiEffrazione);

    m_radTipologia.selection = s.Tipologia;
    m_radManovra.selection = s.Manovra;
    m_radFulcro.selection = s.Fulcro;
    m_radApertura.selection = s.Apertura;
    m_radConfezionamento.selection = s.Confezionamento;
    m_radTipoComando.selection = s.TipoComando;

    // Each list needs its items before a stored code or id can be selected in it, so every fill
    // comes directly before its selection.
    FillHingeTypes();
    if (s.TipoCerniera != 0)
        m_choTipoCerniera.SelectFirstWith(&ClientDataTipoCerniera::code, s.TipoCerniera);
    FillHingeFinishes();
    if (s.FinituraCernieraID > 0)
        m_choFinituraCerniera.SelectFirstWith(&ClientDataFiniture::id, s.FinituraCernieraID);
    FillHandleCodes();
    // NO_HANDLE is tested by name because it stands for a choice of its own, not for a missing
    // selection.
    if (s.CodiceComandoID > 0 || s.CodiceComandoID == NO_HANDLE)
        m_choCodiceComando.SelectFirstWith(&ClientDataCodiciComando::id, s.CodiceComandoID);
    FillHandleFinishes();
    if (s.FinituraComandoID > 0)
        m_choFinituraComando.SelectFirstWith(&ClientDataFiniture::id, s.FinituraComandoID);
    UpdateHeightCheckLabel();
    m_radPalettoNasello.selection = s.ChiusuraAntaAffiancata;

    FillKeepers(JobProfilo());
    if (s.FerrogliereID > 0)
        m_choFerrogliere.SelectFirstWith(&ClientDataFerrogliere::id, s.FerrogliereID);
    FillBolts();
    // Only a negative id asks for the profile's default bolt, and only in a job with an extruder;
    // a stored 0 selects nothing. The default goes into the choice, not into the record, which
    // receives it at the next transfer from the window.
    int bolt = s.PalettoID;
    if (bolt < 0 && JobEstrusore() != NO_EXTRUDER)
        bolt = DefaultBoltForProfile(JobProfilo());
    if (bolt > 0)
        m_choPaletto.SelectFirstWith(&ClientDataPaletti::id, bolt);

    ShowArticles();
    UpdatePicture();

    // The toolkit's own transfer into the controls.
    m_txtNome.ChangeValue(s.Nome);
    // The fields take the buffers, not the record's numbers, so a value of 0 shows whatever text
    // the buffer still holds.
    m_txtQuantita.ChangeValue(m_bufQuantita);
    m_txtLarghezzaAntaAffiancata.ChangeValue(m_bufLarghezzaAntaAffiancata);
    m_txtLarghezzaAnta.ChangeValue(m_bufLarghezzaAnta);
    m_txtAltezzaAnta.ChangeValue(m_bufAltezzaAnta);
    m_txtSpessoreVetro.ChangeValue(m_bufSpessoreVetro);
    m_txtNRostri.ChangeValue(m_bufNRostri);
    m_chkAltInf350.checked = s.AltCremMartInf350;
    m_chkAltCremonese300.checked = s.AltCremonese300;
    m_chkKit6.checked = s.Kit6PuntiChiusura;
    m_chkKit8.checked = s.Kit8PuntiChiusura;

    m_filling = false;
    return true;
}

void WindowEditor::ShowArticles()
{
    // This drops message rows too, so a message has to be added after the articles are shown.
    m_rows.clear();
    for (const CArticolo& a : m_serramento.Articoli) {
        ArticleRow row;
        row.codice = a.Codice;
        row.finitura = a.Finitura;
        row.pezzi = FormatIntOrEmpty(a.Quantita);
        row.descrizione = a.DescrCorta;
        row.totale = FormatIntOrEmpty(LineTotal(a.Quantita, m_serramento.Quantita));
        m_rows.push_back(row);
    }
}

void WindowEditor::UpdateTotals()
{
    // The article rows are Articoli in order, after the message row if any;
    // a list emptied by a refill stays empty.
    std::size_t line = 0;
    for (ArticleRow& row : m_rows) {
        if (row.message || line >= m_serramento.Articoli.size())
            continue;
        // The index advances only on article rows. With a message row on top, the second row takes
        // Articoli[0] and the third Articoli[1].
        row.totale = FormatIntOrEmpty(LineTotal(m_serramento.Articoli[line++].Quantita, m_serramento.Quantita));
    }
}

int WindowEditor::LineTotal(int articleQuantity, int windowQuantity)
{
    // Both quantities may come from a file: widen, then clamp.
    const std::int64_t total = static_cast<std::int64_t>(articleQuantity) * windowQuantity;
    // The product of two 32-bit values fits in 64 bits, so the clamp sees the true total: 100000
    // pieces for 30000 windows make 3000000000, which becomes INT_MAX.
    if (total > INT_MAX)
        return INT_MAX;
    if (total < INT_MIN)
        return INT_MIN;
    return static_cast<int>(total);
}

// The message goes in front of all rows, so a later message stands above an earlier one. The flag
// makes UpdateTotals pass over the row.
void WindowEditor::AddMessageRow(const wxString& text)
{
    ArticleRow row;
    row.descrizione = text;
    row.message = true;
    m_rows.insert(m_rows.begin(), row);
}

void WindowEditor::UpdatePicture()
{
    // Only an Apertura of 1 is right and only a Tipologia of 0 is single; any other value, even
    // -1, falls to left or double. Apertura 0 with Tipologia 1 gives DoubleLeft.
    const bool right = m_serramento.Apertura == 1;
    const bool single = m_serramento.Tipologia == 0;
    if (right)
        m_picture = single ? WindowPicture::SingleRight : WindowPicture::DoubleRight;
    else
        m_picture = single ? WindowPicture::SingleLeft : WindowPicture::DoubleLeft;
}

bool WindowEditor::IsHingeTypeUnfeasible(int index) const
{
    // An index outside the list, such as -1 for no selection, is reported as not unfeasible and
    // never reaches the item access.
    if (index < 0 || static_cast<std::size_t>(index) >= m_choTipoCerniera.items.size())
        return false;
    return !m_choTipoCerniera.items[static_cast<std::size_t>(index)].client.feasible;
}

// An empty list also gives true, as no item can prove otherwise.
bool WindowEditor::NoHingeTypeFeasible() const
{
    for (const auto& item : m_choTipoCerniera.items)
        if (item.client.feasible)
            return false;
    return true;
}

int WindowEditor::ThickestGlassAllowed() const
{
    // Starting at INT_MIN lets any real limit replace it, even a negative one. Limits of 24, 38
    // and 31 mm give 38, whether or not those items are marked feasible.
    int thickest = INT_MIN;
    for (const auto& item : m_choTipoCerniera.items)
        thickest = std::max(thickest, item.client.maxGlass);
    return thickest;
}

// The sizes come from the record but the glass limits from the items of the hinge-type choice, so
// the list must have been filled for the same sizes.
wxString WindowEditor::NotFeasibleMessage() const
{
    // Without both sizes no hinge type has a limit yet.
    if (m_serramento.LarghezzaAnta <= 0 || m_serramento.AltezzaAnta <= 0)
        return _("Non eseguibile: larghezza o altezza anta mancante");
    const int thickest = ThickestGlassAllowed();
    // A limit below the thinnest glass, 4 mm, means that no permitted glass would fit, so naming
    // it would not help. The INT_MIN of an empty choice ends here too and never reaches the
    // formatted text.
    if (thickest < GLASS_THICKNESS.min)
        return _("Non eseguibile: nessuna cerniera per queste misure");
    return wxString::Format(_("Non eseguibile: vetro massimo %d mm con ogni cerniera"), thickest);
}

// The controls are read instead of the record because filling may select something the record
// lacks, such as a default bolt. Taken from the record, that selection would count as a change.
void WindowEditor::TakeBaseline() { m_baseline = RecordFromControls(); }

// Both sides hold parsed values, so clearing a field that held 0 is no change.
bool WindowEditor::HasChanges() const { return !SameEditedFields(RecordFromControls(), m_baseline); }

bool WindowEditor::SameEditedFields(const CSerramento& a, const CSerramento& b)
{
    // Only fields in WindowFieldList are compared: an edited field left out of it would never
    // count as a change. The kind tells which of the entry's member pointers to use.
    for (const WindowField& field : WindowFieldList()) {
        switch (field.kind) {
        case WindowField::Kind::Text:
            if (a.*field.text != b.*field.text)
                return false;
            break;
        case WindowField::Kind::Int:
            if (a.*field.number != b.*field.number)
                return false;
            break;
        case WindowField::Kind::Bool:
            if (a.*field.flag != b.*field.flag)
                return false;
            break;
        }
    }
    return true;
}
