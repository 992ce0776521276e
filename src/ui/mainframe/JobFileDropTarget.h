#pragma once

#include <wx/dnd.h>

#include <functional>
#include <memory>

// Takes files dragged from a file manager and hands their paths on. The
// handler runs inside the toolkit's drop: it must not open a modal window
// there, only note the paths and answer whether the drop is taken.
//
// While a modal dialog or message box is open nothing is taken: the command
// that opened it is still running on the job.
class JobFileDropTarget : public wxFileDropTarget {
public:
    using Handler = std::function<bool(const wxArrayString& paths)>;

    explicit JobFileDropTarget(Handler handler);
    ~JobFileDropTarget() override;

    // Whether the toolkit is showing a modal dialog or message box.
    static bool ModalDialogOpen();

    wxDragResult OnDragOver(wxCoord x, wxCoord y, wxDragResult def) override;
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& paths) override;

private:
    class ModalDialogs;

    Handler m_handler;
    std::shared_ptr<ModalDialogs> m_modalDialogs;
};
