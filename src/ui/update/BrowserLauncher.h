#pragma once

#include <wx/string.h>

#include <functional>

// How the program download is opened: the system's default browser, or
// whatever a test puts in its place.
using BrowserLauncher = std::function<bool(const wxString& url)>;

// Installs launcher (an empty one restores the default browser) and returns the previous one.
BrowserLauncher SetBrowserLauncher(BrowserLauncher launcher);

// True when the browser was started on url.
bool OpenInBrowser(const wxString& url);
