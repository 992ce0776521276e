// corvane-cli export: the print dialog's reports and exports of a stored job,
// written to a file.

#include <wx/filename.h>
#include <wx/intl.h>

#include <cstdio>
#include <string>

#include "Arguments.h"
#include "CliSession.h"
#include "Commands.h"
#include "catalogue/MessageBoxes.h"
#include "document/AtomicFileWriter.h"
#include "document/Commessa.h"
#include "report/JobReports.h"
#include "report/PdfExport.h"
#include "report/ReportTexts.h"
#include "report/TextExport.h"

namespace {

wxString OptionText(const Arguments& args, const char* name)
{
    const auto it = args.options.find(name);
    return it == args.options.end() ? wxString() : wxString::FromUTF8(it->second);
}

bool KnownFormat(const std::string& format)
{
    return format == "txt" || format == "order-html" || format == "workshop-html" || format == "pdf";
}

// The reports are handed over as UTF-8 like the job file.
bool WriteHtml(const wxString& html, const wxString& path)
{
    const wxScopedCharBuffer utf8 = html.utf8_str();
    wxString reason;
    if (WriteFileAtomically(path, utf8.data(), utf8.length(), reason))
        return true;
    ShowErrorBox(_("Impossibile creare il file") + "\n" + path + "\n" + reason);
    return false;
}

int RunExport(CliSession& session, const Arguments& args)
{
    const std::string format = args.options.at("format");
    if (!KnownFormat(format)) {
        std::fprintf(stderr, "corvane-cli: unknown format %s\n", format.c_str());
        return EXIT_USAGE;
    }
    // Opened only now so that a wrong format is a usage error whatever the catalogue.
    if (!session.OpenCatalogue(OptionText(args, "catalogue")))
        return EXIT_ERROR;

    CCommessa job;
    if (!job.Load(wxString::FromUTF8(args.positional[1])))
        return EXIT_ERROR;
    const wxString output = OptionText(args, "output");
    const wxString company
        = args.options.count("company") ? OptionText(args, "company") : session.Settings().RagioneSociale;

    // A flag: present or not, its value is not looked at.
    const bool packs = args.options.count("packs") != 0;
    // Off unless asked, so the outputs stay as they always were.
    const bool drawings = args.options.count("drawings") != 0;

    // The order outputs leave out windows without articles: said as the desktop program says it.
    if (format != "workshop-html") {
        const wxString notice = WindowsOutsideOrderNotice(job);
        if (!notice.empty())
            ShowInfoBox(notice);
    }

    OrderTotals totals;
    BuildOrderTotals(job, totals);
    bool written = false;
    if (format == "txt") {
        written = WriteOrderText(totals, output, packs);
    } else if (format == "workshop-html") {
        written = WriteHtml(
            BuildWorkshopReport(job, ReportHeaderFor(session.GetCatalogue(), job, company), drawings), output);
    } else if (format == "order-html") {
        written = WriteHtml(
            BuildOrderReport(job, totals, ReportHeaderFor(session.GetCatalogue(), job, company), packs), output);
    } else if (format == "pdf") {
        const wxString logo = ReportImagesDir() + wxFILE_SEP_PATH + "LogoCorvaneStampe.png";
        wxString reason;
        written = WriteOrderPdf(job, totals, company, logo, output, reason, packs, drawings);
        if (!written)
            ShowErrorBox(_("Impossibile creare il file") + "\n" + output + "\n" + reason);
    }
    return written ? EXIT_OK : EXIT_ERROR;
}

const CommandRegistration registration({"export", 1, {"format", "output"},
    "  export JOB --format FMT --output OUT [--company TEXT] [--packs] [--drawings]\n"
    "                        write the order totals (txt), the order print (order-html), the\n"
    "                        workshop print (workshop-html) or the order PDF (pdf) of JOB to OUT,\n"
    "                        from the article lines stored in the job; OUT is replaced.\n"
    "                        The order outputs name on stderr the windows they leave out\n"
    "                        for having no articles.\n"
    "                        Company name: --company, else the one of the settings.\n"
    "                        --packs adds the whole packs to order as a last column\n"
    "                        (txt, order-html, pdf); --drawings puts each window's drawing\n"
    "                        with its sizes in place of its fixed picture (workshop-html) and\n"
    "                        in a last section (pdf)\n",
    RunExport, false});

} // namespace
