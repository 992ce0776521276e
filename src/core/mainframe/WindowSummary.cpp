#include "mainframe/WindowSummary.h"

#include <wx/intl.h>

#include "catalogue/Catalogue.h"
#include "catalogue/Formatting.h"
#include "catalogue/MessageBoxes.h"
#include "document/Serramento.h"
#include "window/WindowEditor.h"

namespace {

// A status is asked for while the list paints, where no message box may
// open: what would have been shown is kept instead, the first of it.
class KeptMessages : public MessageSink {
public:
    KeptMessages() : m_previous(SetMessageSink(this)) { }
    ~KeptMessages() override { SetMessageSink(m_previous); }
    KeptMessages(const KeptMessages&) = delete;
    KeptMessages& operator=(const KeptMessages&) = delete;

    void ShowError(const wxString& text) override { Keep(text); }
    void ShowInfo(const wxString& text) override { Keep(text); }
    bool AskYesNo(const wxString& text) override
    {
        Keep(text);
        return false;
    }
    YesNoCancel AskYesNoCancel(const wxString& text) override
    {
        Keep(text);
        return YesNoCancel::Cancel;
    }

    wxString first;

private:
    void Keep(const wxString& text)
    {
        if (first.empty())
            first = text;
    }

    MessageSink* m_previous;
};

// The hinge type's item text as the dialog's choice shows it, without the
// verdict on the sizes (the status speaks of that).
wxString HingeText(int code)
{
    if (code < 1 || code > 6)
        return wxString();
    // The texts come in pairs per type, plain first, in type order.
    return WindowEditor::HingeTypeTexts()[static_cast<std::size_t>(2 * (code - 1))];
}

wxString SizesText(const CSerramento& w)
{
    const bool twoSashes = w.Tipologia != 0;
    if (w.LarghezzaAnta == 0 && w.AltezzaAnta == 0 && (!twoSashes || w.LarghezzaAntaAffiancata == 0))
        return wxString();
    wxString widths = FormatInt(w.LarghezzaAnta);
    if (twoSashes)
        widths += " + " + FormatInt(w.LarghezzaAntaAffiancata);
    return widths + " x " + FormatInt(w.AltezzaAnta);
}

} // namespace

wxString WindowSummary::Heading(int column)
{
    switch (column) {
    case NAME: return _("Nome");
    case QUANTITY: return _("Quantita'");
    case TYPE: return _("Tipologia");
    case SIZES: return _("Misure anta (mm)");
    case GLASS: return _("Vetro (mm)");
    case SIDE: return _("Apertura");
    case HINGE: return _("Cerniera");
    case STATUS: return _("Stato");
    default: return wxString();
    }
}

bool WindowSummary::IsRightAligned(int column) { return column == QUANTITY || column == GLASS; }

// The options read as the dialog reads them: any type other than single is
// double, any side other than right is left (as for the window's picture).
wxString WindowSummary::Text(const CSerramento& window, int column)
{
    switch (column) {
    case NAME: return window.Nome;
    case QUANTITY: return FormatInt(window.Quantita);
    case TYPE: return window.Tipologia == 0 ? _("Mono anta") : _("Doppia anta");
    case SIZES: return SizesText(window);
    case GLASS: return FormatIntOrEmpty(window.SpessoreVetro);
    case SIDE: return window.Apertura == 1 ? _("Anta destra") : _("Anta sinistra");
    case HINGE: return HingeText(window.TipoCerniera);
    default: return wxString();
    }
}

// As the dialog: filled from the record, the enabling rules applied once (a
// forced pivot or kit counts), then the validation run on OK.
wxString WindowSummary::Status(const CSerramento& window, const WindowContext& context)
{
    KeptMessages kept;
    WindowEditor editor(context);
    editor.m_serramento = window;
    wxString failure;
    {
        const Catalogue::ReadScope reading(editor.GetCatalogue());
        editor.TransferDataToWindow();
        editor.RunEnablingRules();
        failure = editor.FirstValidationFailure();
    }
    return kept.first.empty() ? failure : kept.first;
}
