/*
 * Stores and reads back the output file of GTK's print settings held in a wxPrintData, as a file
 * URL. The GTK functions are looked up by name at run time; without them or native settings,
 * writing does nothing and reading gives an empty string.
 */
#include "report/GtkCalls.h"

#include <wx/cmndata.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/gtk/print.h>

#include "app/SharedLibrary.h"

namespace {

struct Gtk {
    void (*settingsSet)(GtkPrintSettings* settings, const char* key, const char* value) = nullptr;
    const char* (*settingsGet)(GtkPrintSettings* settings, const char* key) = nullptr;
};

const Gtk& Functions()
{
    static const SharedLibrary library("libgtk-3.so.0");
    static const Gtk gtk = [] {
        Gtk found;
        // If either function is missing, settingsSet is cleared, so callers test that one pointer
        // for both.
        if (!library.Find("gtk_print_settings_set", found.settingsSet)
            || !library.Find("gtk_print_settings_get", found.settingsGet))
            found.settingsSet = nullptr;
        return found;
    }();
    return gtk;
}

GtkPrintSettings* Settings(const wxPrintData& data)
{
    // Null when the native data is not of the GTK print kind, which both callers take as no
    // settings.
    auto* native = dynamic_cast<wxGtkPrintNativeData*>(data.GetNativeData());
    return native ? native->GetPrintConfig() : nullptr;
}

// GTK's key for the file of the "Print to File" printer.
const char* const OUTPUT_URI = "output-uri";

} // namespace

void SetPrintToFilePath(wxPrintData& data, const wxString& path)
{
    GtkPrintSettings* settings = Settings(data);
    if (!settings || !Functions().settingsSet)
        return;
    const wxString uri = wxFileSystem::FileNameToURL(wxFileName(path));
    Functions().settingsSet(settings, OUTPUT_URI, uri.utf8_str());
}

wxString PrintToFilePath(const wxPrintData& data)
{
    GtkPrintSettings* settings = Settings(data);
    if (!settings || !Functions().settingsSet)
        return wxString();
    const char* uri = Functions().settingsGet(settings, OUTPUT_URI);
    if (!uri)
        return wxString();
    const wxString text = wxString::FromUTF8(uri);
    // A URI of another scheme names no local file to return.
    if (!text.StartsWith("file:"))
        return wxString();
    return wxFileSystem::URLToFileName(text).GetFullPath();
}
