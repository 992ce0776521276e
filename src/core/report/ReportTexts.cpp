#include "report/ReportTexts.h"

#include <vector>

#include "app/Constants.h"
#include "document/Commessa.h"
#include "mainframe/JobHeaderLists.h"

namespace {

wxString ListedText(const std::vector<ListEntry>& entries, int id)
{
    for (const ListEntry& entry : entries)
        if (entry.id == id)
            return entry.text;
    return wxString();
}

// The frame selects an extruder, and fills the profiles for it, only for
// these identifiers (even when the extruder itself is no longer listed).
bool SelectableExtruder(int extruder) { return extruder > 0 || extruder == NO_EXTRUDER; }

} // namespace

wxString ExtruderText(Catalogue& catalogue, int extruder)
{
    return SelectableExtruder(extruder) ? ListedText(ReadExtruders(catalogue), extruder) : wxString();
}

wxString ProfileText(Catalogue& catalogue, int extruder, int profile)
{
    if (!SelectableExtruder(extruder) || profile <= 0)
        return wxString();
    return ListedText(ReadProfiles(catalogue, extruder), profile);
}

ReportHeader ReportHeaderFor(Catalogue& catalogue, const CCommessa& job, const wxString& company)
{
    return ReportHeader{
        ExtruderText(catalogue, job.Estrusore), ProfileText(catalogue, job.Estrusore, job.Profilo), company};
}
