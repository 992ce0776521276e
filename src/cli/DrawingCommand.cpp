// corvane-cli drawing: one window of a stored job drawn to scale with its
// sizes, as SVG, PNG or PDF.

#include <wx/intl.h>

#include <cstdio>
#include <string>

#include "Arguments.h"
#include "CliSession.h"
#include "Commands.h"
#include "catalogue/MessageBoxes.h"
#include "document/AtomicFileWriter.h"
#include "document/Commessa.h"
#include "drawing/DrawingExport.h"
#include "drawing/WindowDrawing.h"

namespace {

constexpr int DefaultPngWidth = 800;

// A whole number written with digits only (no sign, no spaces), or -1.
long long Number(const std::string& text)
{
    // At most nine digits keeps the result at 999999999 or below, so later narrowing to int loses
    // nothing. Empty text is refused here because the loop would turn it into 0.
    if (text.empty() || text.size() > 9)
        return -1;
    long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return -1;
        // "12" goes from 0 to 1, then to 1 * 10 + 2 = 12.
        value = value * 10 + (c - '0');
    }
    return value;
}

// The format and the width are checked before the job is loaded, so a wrong option is a usage
// error whatever state the job is in.
int RunDrawing(CliSession&, const Arguments& args)
{
    const wxString output = wxString::FromUTF8(args.options.at("output"));
    DrawingFormat format;
    if (!DrawingFormatForPath(output, format)) {
        std::fprintf(
            stderr, "corvane-cli: the output must end in .svg, .png or .pdf: %s\n", args.options.at("output").c_str());
        return EXIT_USAGE;
    }
    int width = DefaultPngWidth;
    // A width that is given must be in range even for SVG or PDF output.
    if (args.options.count("width")) {
        const long long value = Number(args.options.at("width"));
        if (value < MinDrawingPngWidth || value > MaxDrawingPngWidth) {
            std::fprintf(stderr, "corvane-cli: --width takes a number of pixels from %d to %d\n", MinDrawingPngWidth,
                MaxDrawingPngWidth);
            return EXIT_USAGE;
        }
        width = static_cast<int>(value);
    }

    // positional[0] is the command's name, so JOB is at index 1.
    CCommessa job;
    if (!job.Load(wxString::FromUTF8(args.positional[1])))
        return EXIT_ERROR;
    const std::string& windowText = args.options.at("window");
    const long long window = Number(windowText);
    // Malformed text arrives as -1 and is refused together with an index past the end: with 3
    // windows, 0 to 2 pass. The indexing of Serramenti below relies on this.
    if (window < 0 || window >= static_cast<long long>(job.Serramenti.size())) {
        std::fprintf(stderr, "corvane-cli: no window %s in %s: the job has %zu windows, numbered from 0\n",
            windowText.c_str(), args.positional[1].c_str(), job.Serramenti.size());
        return EXIT_ERROR;
    }

    std::string bytes;
    wxString reason;
    // The file is written only if the rendering succeeded, so a failed rendering leaves an
    // existing OUT as it was. Either step leaves its explanation in reason.
    if (!RenderDrawing(WindowDrawing(job.Serramenti[window]), format, width, bytes, reason)
        || !WriteFileAtomically(output, bytes.data(), bytes.size(), reason)) {
        ShowErrorBox(_("Impossibile creare il file") + "\n" + output + "\n" + reason);
        return EXIT_ERROR;
    }
    return EXIT_OK;
}

// The final false is needsCatalogue: the drawing is made from the stored job alone.
const CommandRegistration registration({"drawing", 1, {"window", "output"},
    "  drawing JOB --window N --output OUT [--width PX]\n"
    "                        draw window N of JOB (from 0, in the order of the job's list, as\n"
    "                        recompute and import number them) to scale with its sizes, as\n"
    "                        SVG, PNG or PDF by the extension of OUT;\n"
    "                        --width: PNG width in pixels (default 800). OUT is replaced\n",
    RunDrawing, false});

} // namespace
