#pragma once

#include <wx/string.h>

#include <functional>
#include <string>
#include <vector>

// Decides, before a report goes to the current printer without the printer
// dialog, whether that can work. Printing without the dialog waits inside GTK
// until the print service delivers the printer, for good when there is no
// service or no printer. So the service is asked first, on a worker thread
// with a deadline of a couple of seconds; meanwhile the windows are repainted
// but take no input.
class PrinterCheck {
public:
    // What the print service said.
    struct Reply {
        bool answered = false;
        std::vector<std::string> printers; // names of the installed printers (UTF-8)
    };
    // Asks the print service for its printers. Runs on a worker thread and
    // may block for as long as the service keeps it waiting.
    using Query = std::function<Reply()>;

    enum class Verdict {
        Print,     // the printer can take the job
        UseDialog, // the printer is not one of the service's: let the user confirm it in the dialog
        Fail,      // no printing: reason says why
    };
    struct Result {
        Verdict verdict = Verdict::Fail;
        wxString reason;
    };

    // The check for printer (empty: the service's default printer). A
    // printer named by the GTK dialog may be one of GTK's own, such as
    // "Print to File": GTK cannot print on those without its dialog.
    static Result Check(const wxString& printer);

    // Test seams; each returns the previous setting. A null query restores the
    // real print service (CUPS).
    static Query SetQuery(Query query);
    static int SetDeadlineMilliseconds(int milliseconds);
};
