#include "update/UpdateCommand.h"

#include <wx/toplevel.h>

#include "update/DlgControlloAggiornamenti.h"

UpdateCheckOutcome RunUpdateCheck(wxWindow* parent)
{
    UpdateCheckOutcome outcome;
    {
        CDlgControlloAggiornamenti dialog(parent);
        dialog.ShowModal();
        outcome = {dialog.m_browserAvviato, dialog.m_archiviAggiornati};
    }
    // A dialog that closes itself right after a message box leaves the
    // window manager with no window to give the focus back to.
    if (wxWindow* top = parent ? wxGetTopLevelParent(parent) : nullptr)
        top->Raise();
    return outcome;
}
