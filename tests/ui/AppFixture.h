#pragma once

#include <wx/string.h>

#include <deque>
#include <vector>

#include "MessageRecorder.h"
#include "TempDir.h"
#include "app/FileDialogs.h"

// The running application as a GUI test needs it: the demo catalogue open,
// a private settings store, the message boxes recorded and the file dialogs
// answered from a script. Everything is put back when the fixture goes.
class AppFixture : public FileDialogs {
public:
    AppFixture();
    ~AppFixture() override;

    // Answers of the next file dialogs, in order (empty text: cancelled).
    std::deque<wxString> openPaths;
    std::deque<wxString> savePaths;
    std::deque<wxString> createPaths;

    // The folder each file dialog started in and the name it proposed, in order.
    std::vector<wxString> dialogFolders;
    std::vector<wxString> dialogNames;

    TempDir dir;
    MessageRecorder messages;

protected:
    wxString ShowOpenDialog(wxWindow* parent, const wxString& folder) override;
    wxString ShowSaveDialog(wxWindow* parent, const wxString& folder, const wxString& name) override;
    wxString ShowCreateDialog(wxWindow* parent, const wxString& folder, const wxString& name, const wxString& message,
        const wxString& wildcard) override;

private:
    wxString Answer(std::deque<wxString>& answers, const wxString& folder, const wxString& name = wxString());

    FileDialogs* m_previousDialogs;
};

// Lets pending events and idle processing run for a while.
void Pump(int milliseconds = 50);
