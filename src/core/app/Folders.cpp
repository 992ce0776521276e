/*
 * Chooses where file dialogs start and what names they propose. FolderOf maps a file kind to its
 * settings field, and both reading and remembering go through it, so the two can't disagree.
 * Proposed names come from the job's file when it has one, otherwise from the client's name
 * cleaned by SafeFileName.
 */
#include "app/Folders.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

#include "app/AppSettings.h"

namespace {

// Returns a pointer to member, so the same mapping serves a const settings object for reading and
// a mutable one for writing.
wxString CAppSettings::*FolderOf(FileKind kind)
{
    switch (kind) {
    case FileKind::Job: return &CAppSettings::LastJobFolder;
    case FileKind::Export: return &CAppSettings::LastExportFolder;
    case FileKind::Import: break;
    }
    return &CAppSettings::LastImportFolder;
}

bool Unsafe(wxUniChar c)
{
    // Folder separators, Windows' reserved characters and controls.
    static const wxString reserved = "/\\:*?\"<>|";
    return c < 0x20 || c == 0x7f || reserved.find(c) != wxString::npos;
}

constexpr std::size_t MAX_NAME_LENGTH = 80;

} // namespace

wxString FileDialogFolder(const CAppSettings& settings, FileKind kind)
{
    // The kind's own folder is tried before the common one; a folder deleted since is passed over
    // but stays stored.
    for (const wxString* folder : {&(settings.*FolderOf(kind)), &settings.LastFolder})
        if (!folder->empty() && wxFileName::DirExists(*folder))
            return *folder;
    return wxStandardPaths::Get().GetDocumentsDir();
}

void RememberFolderOf(CAppSettings& settings, FileKind kind, const wxString& path)
{
    const wxString folder = wxFileName(path).GetPath();
    // A bare file name has no folder and leaves the remembered one alone.
    if (!folder.empty())
        settings.*FolderOf(kind) = folder;
}

wxString WithExtension(const wxString& path, const wxString& extension)
{
    const wxFileName name(path);
    // Any extension counts, so "offer.v2" stays as it is while "offer" with ".pdf" becomes
    // "offer.pdf". The extension must bring its own dot.
    if (!name.HasName() || name.HasExt())
        return path;
    return path + extension;
}

wxString SafeFileName(const wxString& text)
{
    wxString name;
    bool blank = false;
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
        const wxUniChar c = *it;
        if (Unsafe(c) || wxIsspace(c)) {
            // Only noted here and written before the next kept character, so a run gives one blank
            // and none at either end: " Porte / Nord " becomes "Porte Nord".
            blank = true;
            continue;
        }
        if (blank && !name.empty())
            name << ' ';
        blank = false;
        name << c;
    }
    // Cut before trimming, because the cut itself can leave a blank or dot at the end.
    if (name.length() > MAX_NAME_LENGTH)
        name.Truncate(MAX_NAME_LENGTH);
    // A leading dot hides the file, a trailing one or a blank vanishes on
    // some systems, a leading dash reads as an option.
    const wxString trimmed = " .-";
    const std::size_t first = name.find_first_not_of(trimmed);
    if (first == wxString::npos)
        return wxString();
    // Always found, since the character at first is neither blank nor dot. For ".-ab." first is 2
    // and last is 3, giving "ab".
    const std::size_t last = name.find_last_not_of(" .");
    return name.substr(first, last - first + 1);
}

wxString ProposedJobFileName(const wxString& jobPath, const wxString& client)
{
    if (!jobPath.empty())
        return wxFileName(jobPath).GetFullName();
    const wxString name = SafeFileName(client);
    return name.empty() ? name : name + ".zvt";
}

wxString ProposedExportFileName(const wxString& jobPath, const wxString& client, const wxString& extension)
{
    // GetName drops the job's extension, so "casa.zvt" with ".pdf" gives "casa.pdf".
    const wxString name = jobPath.empty() ? SafeFileName(client) : wxFileName(jobPath).GetName();
    return name.empty() ? name : name + extension;
}
