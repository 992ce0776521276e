/*
 * Shows messages and questions in modal boxes without a parent window. Each text goes to m_trace
 * first, so it is passed on before the box waits for the user. The yes/no questions differ in icon
 * and in the button that Enter presses.
 */
#include "app/WxMessageSink.h"

#include <wx/intl.h>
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
    // Anything other than wxYES counts as no.
    return wxMessageBox(text, PRODUCT_TITLE, wxYES_NO | wxNO_DEFAULT | wxICON_WARNING, nullptr) == wxYES;
}

bool WxMessageSink::AskYesNoDefaultYes(const wxString& text)
{
    m_trace.AskYesNo(text);
    return wxMessageBox(text, PRODUCT_TITLE, wxYES_NO | wxYES_DEFAULT | wxICON_QUESTION, nullptr) == wxYES;
}

YesNoCancel WxMessageSink::AskYesNoCancel(const wxString& text)
{
    m_trace.AskYesNoCancel(text);
    wxMessageDialog box(nullptr, text, PRODUCT_TITLE, wxYES_NO | wxCANCEL | wxYES_DEFAULT | wxICON_WARNING);
    // Our own labels: the toolkit's stock ones follow the system's language,
    // not the one chosen for the program.
    box.SetYesNoCancelLabels(_("&Si'"), _("&No"), _("&Annulla"));
    // Whatever is neither yes nor no becomes Cancel, including closing the box.
    switch (box.ShowModal()) {
    case wxID_YES: return YesNoCancel::Yes;
    case wxID_NO: return YesNoCancel::No;
    default: return YesNoCancel::Cancel;
    }
}
