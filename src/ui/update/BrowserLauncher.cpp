/*
 * Opens a web address through a replaceable function held in one static object.
 */
#include "update/BrowserLauncher.h"

#include <wx/log.h>
#include <wx/utils.h>

namespace {

bool LaunchDefaultBrowser(const wxString& url)
{
    wxLogNull quiet; // the caller shows its own message when this fails
    return wxLaunchDefaultBrowser(url);
}

BrowserLauncher& Current()
{
    static BrowserLauncher launcher = LaunchDefaultBrowser;
    return launcher;
}

} // namespace

BrowserLauncher SetBrowserLauncher(BrowserLauncher launcher)
{
    // Copied before the assignment overwrites it, so the caller can restore it by passing it back.
    BrowserLauncher previous = Current();
    Current() = launcher ? std::move(launcher) : BrowserLauncher(LaunchDefaultBrowser);
    return previous;
}

bool OpenInBrowser(const wxString& url) { return Current()(url); }
