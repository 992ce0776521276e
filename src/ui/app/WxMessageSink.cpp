#include "app/WxMessageSink.h"

#include <wx/msgdlg.h>

#include "app/Constants.h"

void WxMessageSink::ShowError(const wxString& text)
{
    wxMessageBox(text, PRODUCT_TITLE, wxOK | wxICON_ERROR, nullptr);
}

void WxMessageSink::ShowInfo(const wxString& text)
{
    wxMessageBox(text, PRODUCT_TITLE, wxOK | wxICON_INFORMATION, nullptr);
}

bool WxMessageSink::AskYesNo(const wxString& text)
{
    return wxMessageBox(text, PRODUCT_TITLE, wxYES_NO | wxNO_DEFAULT | wxICON_WARNING, nullptr) == wxYES;
}
