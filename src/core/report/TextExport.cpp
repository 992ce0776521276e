#include "report/TextExport.h"

#include <fcntl.h>
#include <unistd.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <cerrno>

#include "app/PosixFile.h"
#include "catalogue/Formatting.h"
#include "catalogue/MessageBoxes.h"
#include "document/AtomicFileWriter.h"

namespace {

// A spreadsheet opening the file would take a text starting with one of
// these for a formula and run it; the apostrophe before it makes it text.
bool ReadAsFormula(const wxString& text)
{
    if (text.empty())
        return false;
    const wxUniChar first = text[0];
    return first == '=' || first == '+' || first == '-' || first == '@';
}

wxString Quoted(const wxString& text)
{
    wxString inner = ReadAsFormula(text) ? "'" + text : text;
    inner.Replace("\"", "\"\"");
    return "\"" + inner + "\"";
}

void AppendLine(std::string& bytes, const wxString& line)
{
    const wxScopedCharBuffer utf8 = line.utf8_str();
    bytes.append(utf8.data(), utf8.length());
    bytes.append("\r\n");
}

// "Impossibile creare il file", the path and why, one per line.
void ShowCannotCreate(const wxString& path, const wxString& reason)
{
    ShowErrorBox(_("Impossibile creare il file") + "\n" + path + "\n" + reason);
}

} // namespace

std::string OrderTextBytes(const OrderTotals& totals, bool packs)
{
    std::string bytes;
    wxString header = _("Codice") + "," + _("Pz") + "," + _("Descrizione") + "," + _("Conf");
    if (packs)
        header += "," + _("Confezioni");
    AppendLine(bytes, header);
    for (const auto& entry : totals) {
        const OrderLine& line = entry.second;
        const wxString code = line.Finitura.empty() ? line.Codice : line.Codice + " " + line.Finitura;
        wxString text = Quoted(code) + "," + FormatInt(line.Totale) + "," + Quoted(line.DescrCorta) + ","
            + FormatInt(line.NPezzi);
        if (packs)
            text += "," + FormatIntOrEmpty(PacksToOrder(line));
        AppendLine(bytes, text);
    }
    return bytes;
}

bool WriteOrderText(const OrderTotals& totals, const wxString& path, bool packs)
{
    const std::string bytes = OrderTextBytes(totals, packs);
    wxString reason;
    if (!WriteFileAtomically(path, bytes.data(), bytes.size(), reason)) {
        ShowCannotCreate(path, reason);
        return false;
    }
    return true;
}

NewFileCheck CheckNewFile(const wxString& path)
{
    if (wxFileName::DirExists(path)) {
        ShowCannotCreate(path, _("Il percorso indica una cartella"));
        return NewFileCheck::Failed;
    }
    const std::string target(path.fn_str());
    if (wxFileName::FileExists(path)) {
        if (!AskYesNoBox(_("Il file da creare esiste gia': sei sicuro di volerlo sostituire?")))
            return NewFileCheck::Refused;
        // The old file stays until the complete new one is renamed over it,
        // so what must be possible is creating a file beside it.
        if (access(ParentFolder(target).c_str(), W_OK | X_OK) != 0) {
            ShowCannotCreate(path, wxSysErrorMsgStr(errno));
            return NewFileCheck::Failed;
        }
        return NewFileCheck::Free;
    }
    // Created exclusively with the permissions the export will have, then removed again.
    UniqueFd probe(open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!probe.IsOpen()) {
        ShowCannotCreate(path, wxSysErrorMsgStr(errno));
        return NewFileCheck::Failed;
    }
    probe.Reset();
    unlink(target.c_str());
    return NewFileCheck::Free;
}

bool ConfirmNewFile(const wxString& path) { return CheckNewFile(path) == NewFileCheck::Free; }
