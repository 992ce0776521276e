/*
 * Builds an information dialog in which only the version line changes after construction. Both
 * constructors translate the version prefix first; Create then makes the window through
 * CreateProgramDialog, and CreateControls lays out the pictures, texts and OK button and sets
 * m_lblVersion. SetVersionText rewrites that one label, so it has to come after the controls
 * exist.
 */
#include "dialogs/AboutDialog.h"
#include "app/DialogCreation.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "resources/EmbeddedImages.h"

wxIMPLEMENT_DYNAMIC_CLASS(CAboutDialog, wxDialog);

// Translated when the dialog is made, so the language in use applies.
CAboutDialog::CAboutDialog() : m_versionPrefix(_("CORVANE versione")) { }

CAboutDialog::CAboutDialog(
    wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size, long style)
    : m_versionPrefix(_("CORVANE versione"))
{
    // The prefix has to be set by now, because CreateControls uses it as the label's first text.
    Create(parent, id, caption, pos, size, style);
}

bool CAboutDialog::Create(
    wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size, long style)
{
    if (!CreateProgramDialog(this, parent, id, caption, pos, size, style))
        return false;
    return true;
}

// m_lblVersion is null until CreateControls has run. The label is rebuilt from the stored prefix,
// so a second call replaces the version instead of adding to it: "1.2" then "1.3" leaves the
// prefix followed by "1.3".
void CAboutDialog::SetVersionText(const wxString& version) { m_lblVersion->SetLabel(m_versionPrefix + " " + version); }

void CAboutDialog::CreateControls()
{
    auto* mainSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(mainSizer);

    auto* headRow = new wxBoxSizer(wxHORIZONTAL);
    mainSizer->Add(headRow, 0, wxEXPAND | wxALL, 5);
    headRow->Add(new wxStaticBitmap(this, wxID_STATIC, AboutPictureBundle("graphics/Zorvath_icon48.xpm"),
                     wxDefaultPosition, wxSize(48, 48)),
        0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    headRow->Add(5, 5);

    auto* texts = new wxBoxSizer(wxVERTICAL);
    headRow->Add(texts, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_lblVersion = new wxStaticText(this, wxID_STATIC, m_versionPrefix);
    texts->Add(m_lblVersion, 0, wxALL, 5);
    texts->Add(new wxStaticText(this, wxID_STATIC, _("Configuratore Zorvath")), 0, wxALL, 5);
    texts->Add(new wxStaticText(this, wxID_STATIC, _("Copyright © 2012-2026 Zorvath. Tutti i diritti riservati.")), 0,
        wxALL, 5);

    // No handler is bound here: wxDialog itself closes the dialog for wxID_OK.
    mainSizer->Add(new wxButton(this, wxID_OK, _("OK")), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    mainSizer->Add(new wxStaticBitmap(this, wxID_STATIC, AboutPictureBundle("graphics/logo-corvane-trasparente.png"),
                       wxDefaultPosition, wxSize(322, 62)),
        0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    mainSizer->Add(new wxStaticText(this, wxID_STATIC,
                       _("Licenza d'uso concessa all'utente finale. Copia e distribuzione non consentite.")),
        0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
}
