#pragma once

class wxWindow;

// What the user did in the update dialog.
struct UpdateCheckOutcome {
    // The program download was opened in the browser: the caller should
    // close itself and let the user install the new program.
    bool programDownloadOpened = false;
    // A new catalogue was installed and is in use.
    bool catalogueUpdated = false;
};

// "Ricerca aggiornamenti": shows the update dialog modally over parent.
UpdateCheckOutcome RunUpdateCheck(wxWindow* parent);
