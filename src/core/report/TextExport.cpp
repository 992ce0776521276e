#include "report/TextExport.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include "catalogue/Formatting.h"
#include "catalogue/MessageBoxes.h"
#include "document/AtomicFileWriter.h"

namespace {

wxString Quoted(const wxString& text)
{
    wxString inner = text;
    inner.Replace("\"", "\"\"");
    return "\"" + inner + "\"";
}

void AppendLine(std::string& bytes, const wxString& line)
{
    const wxScopedCharBuffer utf8 = line.utf8_str();
    bytes.append(utf8.data(), utf8.length());
    bytes.append("\r\n");
}

} // namespace

std::string OrderTextBytes(const OrderTotals& totals)
{
    std::string bytes;
    AppendLine(bytes, _("Codice") + "," + _("Pz") + "," + _("Descrizione") + "," + _("Conf"));
    for (const auto& entry : totals) {
        const OrderLine& line = entry.second;
        const wxString code = line.Finitura.empty() ? line.Codice : line.Codice + " " + line.Finitura;
        AppendLine(bytes,
            Quoted(code) + "," + FormatInt(line.Totale) + "," + Quoted(line.DescrCorta) + "," + FormatInt(line.NPezzi));
    }
    return bytes;
}

bool WriteOrderText(const OrderTotals& totals, const wxString& path)
{
    const std::string bytes = OrderTextBytes(totals);
    wxString reason;
    if (!WriteFileAtomically(path, bytes.data(), bytes.size(), reason)) {
        ShowErrorBox(_("Impossibile creare il file"));
        return false;
    }
    return true;
}

bool ConfirmNewFile(const wxString& path)
{
    if (wxFileName::FileExists(path)) {
        if (!AskYesNoBox(_("Il file da creare esiste gia': sei sicuro di volerlo sostituire?")))
            return false;
        // The old file stays until the complete new one is renamed over it,
        // so what must be possible is creating a file beside it.
        const wxFileName name(path);
        if (!wxFileName::IsDirWritable(name.GetPath().empty() ? wxString(".") : name.GetPath())) {
            ShowErrorBox(_("Impossibile creare il file"));
            return false;
        }
        return true;
    }
    bool created = false;
    {
        wxLogNull quiet; // the failure is reported with the program's own message
        wxFile probe;
        created = probe.Create(path, false, wxS_IRUSR | wxS_IWUSR | wxS_IRGRP | wxS_IWGRP | wxS_IROTH | wxS_IWOTH);
    }
    if (!created) {
        ShowErrorBox(_("Impossibile creare il file"));
        return false;
    }
    wxRemoveFile(path);
    return true;
}
