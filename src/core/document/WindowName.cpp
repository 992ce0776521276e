/*
 * Gives messages a visible, translated placeholder for a window whose name is blank.
 */
#include "document/WindowName.h"

#include <wx/intl.h>

#include "app/BlankText.h"
#include "document/Serramento.h"

wxString WindowNameForMessage(const CSerramento& window)
{
    return IsBlankText(window.Nome) ? _("(senza nome)") : window.Nome;
}
