#include "update/UpdateCommand.h"

#include "update/DlgControlloAggiornamenti.h"

bool RunUpdateCheck(wxWindow* parent)
{
    CDlgControlloAggiornamenti dialog(parent);
    dialog.ShowModal();
    return dialog.m_browserAvviato;
}
