#include "app/WxMessageSink.h"

#include <wx/msgdlg.h>

#include "app/Constants.h"

void WxMessageSink::ShowError(const wxString& text)
{
    m_trace.ShowError(text);
    wxMessageBox(text, PRODUCT_TITLE, wxOK | wxICON_ERROR, nullptr);
}

void WxMessageSink::ShowInfo(const wxString& text)
{
    m_trace.ShowInfo(text);
    wxMessageBox(text, PRODUCT_TITLE, wxOK | wxICON_INFORMATION, nullptr);
}

bool WxMessageSink::AskYesNo(const wxString& text)
{
    m_trace.AskYesNo(text);
    return wxMessageBox(text, PRODUCT_TITLE, wxYES_NO | wxNO_DEFAULT | wxICON_WARNING, nullptr) == wxYES;
}
