#include "update/UpdateCommand.h"

#include "update/DlgControlloAggiornamenti.h"

UpdateCheckOutcome RunUpdateCheck(wxWindow* parent)
{
    CDlgControlloAggiornamenti dialog(parent);
    dialog.ShowModal();
    return {dialog.m_browserAvviato, dialog.m_archiviAggiornati};
}
