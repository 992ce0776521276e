#pragma once

#include <wx/dialog.h>
#include <wx/intl.h>

class wxStaticText;

// The information box: the maker's icon, the program version, the product
// line, the rights notice, the product logo and the licence notice.
class CAboutDialog : public wxDialog {
    wxDECLARE_DYNAMIC_CLASS(CAboutDialog);

public:
    enum { ID_ABOUTDIALOG = 10043 };
    static constexpr long DEFAULT_STYLE = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxRESIZE_BORDER | wxTAB_TRAVERSAL;

    CAboutDialog();
    CAboutDialog(wxWindow* parent, wxWindowID id = ID_ABOUTDIALOG,
        const wxString& caption = _("Informazioni su Zorvath"), const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxSize(400, 300), long style = DEFAULT_STYLE);

    bool Create(wxWindow* parent, wxWindowID id = ID_ABOUTDIALOG,
        const wxString& caption = _("Informazioni su Zorvath"), const wxPoint& pos = wxDefaultPosition,
        const wxSize& size = wxSize(400, 300), long style = DEFAULT_STYLE);

    // Shows "<prefix> <version>", the prefix being the translated "CORVANE versione".
    void SetVersionText(const wxString& version);

    // Builds the controls; run once by the creation step.
    void CreateControls();

private:
    wxStaticText* m_lblVersion = nullptr;
    wxString m_versionPrefix;
};
