#pragma once

#include <wx/string.h>

class CSerramento;
struct WindowContext;

// What the main frame's window list shows of one window, column by column.
// Every column but the status is read from the record alone; the status is
// what the window dialog would answer on OK, so it needs the catalogue.
class WindowSummary {
public:
    enum Column { NAME, QUANTITY, TYPE, SIZES, GLASS, SIDE, HINGE, STATUS, COLUMN_COUNT };

    // The column's heading, translated.
    static wxString Heading(int column);
    // Numbers are right-aligned.
    static bool IsRightAligned(int column);
    // The text of any column but STATUS (which gives an empty text here).
    static wxString Text(const CSerramento& window, int column);

    // The first validation message of the window as the window dialog gives
    // it when the window is opened and confirmed at once; empty when the
    // window is complete, for a job with the context's header. A message the
    // catalogue raises meanwhile is not shown: it becomes the status.
    static wxString Status(const CSerramento& window, const WindowContext& context);
};
