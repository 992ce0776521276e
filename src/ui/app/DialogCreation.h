#pragma once

#include <wx/dialog.h>

#include "app/KeyboardAccess.h"

// The creation step every dialog of the program shares: command events stop
// at the dialog, the window is named "dialog", the controls are built and
// reached from the keyboard, the sizer sets the minimum size and the dialog
// is centred on the screen.
template <typename Dialog>
bool CreateProgramDialog(Dialog* dialog, wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos,
    const wxSize& size, long style)
{
    dialog->SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!dialog->wxDialog::Create(parent, id, caption, pos, size, style, "dialog"))
        return false;
    dialog->CreateControls();
    SetUpKeyboardAccess(dialog);
    if (dialog->GetSizer())
        dialog->GetSizer()->SetSizeHints(dialog);
    dialog->Centre(wxBOTH);
    return true;
}
