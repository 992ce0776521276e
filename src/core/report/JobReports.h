#pragma once

#include <wx/string.h>

#include <cstddef>

#include "report/OrderTotals.h"

class CCommessa;

// The texts a report shows beside the job itself: the extruder and profile as
// the main frame shows them (see ReportTexts.h) and the company name of the
// settings.
struct ReportHeader {
    wxString extruder;
    wxString profile;
    wxString company;
};

// The two printed reports as HTML documents. They read only the job in
// memory (no catalogue query). Every user text (client, description, names,
// article texts, company, extruder and profile) is escaped before it enters
// the markup; line feeds of the description and of the company name become
// "<br>".
//
// How the print dialog uses them:
//   ReportHeader header{ExtruderText(job.Estrusore), ProfileText(job.Estrusore, job.Profilo), settings.RagioneSociale};
//   workshop print: html = BuildWorkshopReport(job, header, settings.PrintDrawings);
//   order print:    BuildOrderTotals(job, totals); html = BuildOrderReport(job, totals, header);
//                   and the page header BuildOrderPageHeader();
//   then PreviewText(html, ReportImagesDir()) or PrintText(html, ReportImagesDir(), prompt).
// The documents refer to their pictures by bare name, so ReportImagesDir()
// must be handed over as the base directory; the drawings need
// DataUriFSHandler::Register() before the toolkit reads the document.

// "&", "<" and ">" written as entities.
wxString EscapeHtml(const wxString& text);

// The block of the window at index (a valid index) of the workshop print.
// With drawings, the window's drawing takes the place of its fixed picture
// as an image held in the document ("data:" address, see DataUriFSHandler);
// the fixed picture stays when the drawing cannot be made.
wxString BuildWindowBlock(const CCommessa& job, std::size_t index, const ReportHeader& header, bool drawings = false);

// The whole workshop print: one block per window, each after the first on a new page.
wxString BuildWorkshopReport(const CCommessa& job, const ReportHeader& header, bool drawings = false);

// The whole order print of the given totals (BuildOrderTotals of the job).
// With packs, a last column "Confezioni" holds PacksToOrder (empty when 0).
// The descriptions are those of OrderDescription.
wxString BuildOrderReport(
    const CCommessa& job, const OrderTotals& totals, const ReportHeader& header, bool packs = false);

// The order table's header row as the order print sets it (same columns,
// same font), for the top of every printed page after the first.
wxString BuildOrderPageHeader(bool packs = false);

// The report images folder of the install layout ("images" beside the
// executable, or in the share folder of an install), without a trailing separator.
wxString ReportImagesDir();
