#include "mainframe/JobFileDropTarget.h"

#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/weakref.h>

#include <algorithm>
#include <vector>

// Follows every modal dialog and message box the toolkit shows, for as long
// as a drop target exists. A dialog another hook answers without showing it
// may be entered and never left: it counts only while the object lives.
class JobFileDropTarget::ModalDialogs : public wxModalDialogHook {
public:
    ModalDialogs() { Register(); }
    ~ModalDialogs() override { Unregister(); }

    bool AnyOpen()
    {
        m_open.erase(std::remove_if(m_open.begin(), m_open.end(), [](const wxWeakRef<wxDialog>& d) { return !d; }),
            m_open.end());
        return !m_open.empty();
    }

    // One watch shared by all targets.
    static std::shared_ptr<ModalDialogs> Shared(bool create)
    {
        static std::weak_ptr<ModalDialogs> shared;
        std::shared_ptr<ModalDialogs> watch = shared.lock();
        if (!watch && create) {
            watch = std::make_shared<ModalDialogs>();
            shared = watch;
        }
        return watch;
    }

protected:
    int Enter(wxDialog* dialog) override
    {
        m_open.emplace_back(dialog);
        return wxID_NONE;
    }
    void Exit(wxDialog* dialog) override
    {
        const auto it = std::find_if(
            m_open.begin(), m_open.end(), [dialog](const wxWeakRef<wxDialog>& d) { return d.get() == dialog; });
        if (it != m_open.end())
            m_open.erase(it);
    }

private:
    std::vector<wxWeakRef<wxDialog>> m_open;
};

JobFileDropTarget::JobFileDropTarget(Handler handler)
    : m_handler(std::move(handler)), m_modalDialogs(ModalDialogs::Shared(true))
{
}

JobFileDropTarget::~JobFileDropTarget() = default;

bool JobFileDropTarget::ModalDialogOpen()
{
    const std::shared_ptr<ModalDialogs> watch = ModalDialogs::Shared(false);
    return watch && watch->AnyOpen();
}

wxDragResult JobFileDropTarget::OnDragOver(wxCoord x, wxCoord y, wxDragResult def)
{
    // The pointer shows at once that the drop would not be taken.
    if (m_modalDialogs->AnyOpen())
        return wxDragNone;
    return wxFileDropTarget::OnDragOver(x, y, def);
}

bool JobFileDropTarget::OnDropFiles(wxCoord, wxCoord, const wxArrayString& paths)
{
    return !m_modalDialogs->AnyOpen() && m_handler(paths);
}
