#pragma once

#include <wx/frame.h>

// The job editor window.
class CMainFrame : public wxFrame {
public:
    enum { ID_FRAME = 10000 };

    CMainFrame(
        wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos, const wxSize& size, long style);
    ~CMainFrame() override;

    void StartNewJob();
    // Loads the file into a new job; the current job stays when that fails.
    bool OpenJobFile(const wxString& path);

private:
    void StoreGeometry();
};
