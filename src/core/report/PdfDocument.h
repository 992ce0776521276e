#pragma once

#include <wx/string.h>

#include <cairo.h>

#include <functional>
#include <memory>
#include <string>

// A minimal PDF page-layout layer over cairo and pango, with the conventions
// of the classic cell-based PDF libraries: A4 portrait, millimetre
// coordinates from the top-left corner, 10 mm margins at left, top and right,
// a new page when a cell would come closer than 20 mm to the bottom edge,
// single-line cells with a 1 mm inner margin.
//
// By default a text longer than its cell runs past the cell's edge: a
// clipped article code or quantity would read as another, plausible value.
// A cell may instead end its text with an ellipsis inside the inner margin
// (text extraction still returns the whole text), or wrap it onto further
// lines below its first one, for a long text that must not run over its
// neighbour.
//
// A document laid out with Compose carries a footer on every page that may
// name the page count: the content is laid out once to count the pages,
// then drawn.
//
// Fonts are embedded (as subsets), so any script the font covers prints as
// it is; characters the font lacks come from fontconfig's fallback fonts.
class PdfDocument {
public:
    enum class Align { Left, Right, Center };
    enum class Overflow { RunPast, Ellipsis, Wrap };
    // The footer text of a page, given its number and the page count.
    using FooterText = std::function<wxString(int page, int pages)>;

    static constexpr double PageWidth = 210.0;
    static constexpr double PageHeight = 297.0;
    static constexpr double Margin = 10.0;      // left, top and right
    static constexpr double BreakMargin = 20.0; // free space kept at the bottom
    static constexpr double CellMargin = 1.0;   // inner text margin of a cell

    // The font family is checked against what fontconfig really provides;
    // when it is missing the nearest installed family is used and FontNote
    // says so.
    explicit PdfDocument(const wxString& fontFamily = DefaultFontFamily());
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    // Arial metrics, and Latin, Greek and Cyrillic for all interface languages.
    static wxString DefaultFontFamily() { return "Liberation Sans"; }

    const wxString& FontFamily() const { return m_family; } // the family in use
    const wxString& FontNote() const { return m_fontNote; } // empty when the requested family was found

    // Starts a new page with the position at the top-left margin corner.
    void AddPage();
    void SetFont(double points);

    // Runs content twice, first only to count the pages (nothing is drawn),
    // then drawing; every page gets footer's text, right-aligned to end at
    // footerRight, in the bottom margin. content must lay out the same way
    // both times: it starts each time on a fresh document.
    void Compose(const std::function<void(PdfDocument&)>& content, const FooterText& footer, double footerRight);
    // True during Compose's counting run.
    bool Counting() const { return m_counting; }

    // Runs at the top of every page that a page break starts (not AddPage),
    // for a table's header row; nullptr for none.
    void SetPageStart(std::function<void(PdfDocument&)> start);
    // Starts a new page first when something h high would reach into the
    // bottom margin from the current position.
    void EnsureRoom(double h);

    // A single-line cell w wide (0: up to the right margin) and h high at the
    // current position, text centred vertically; the position then moves
    // right by w. A cell that would reach into the bottom margin first starts
    // a new page, keeping x. A wrapping cell puts its further lines below
    // the first, one line height apart, past its h (see WrappedHeight): the
    // caller makes room for them with EnsureRoom and moves down with Ln.
    void Cell(double w, double h, const wxString& text = wxString(), Align align = Align::Left,
        Overflow overflow = Overflow::RunPast);
    // The height of a wrapping cell w wide whose first line sits as in a
    // single-line cell h high: h and one line height per further line.
    double WrappedHeight(double w, double h, const wxString& text);
    // Back to the left margin and down by h, or by the last cell's height
    // when h is negative.
    void Ln(double h = -1);
    // Moves to the left margin at y.
    void SetY(double y);

    double GetX() const { return m_x; }
    double GetY() const { return m_y; }
    int PageCount() const { return m_pages; }

    // Draws a PNG image with its top-left corner at x, y, w wide and as high
    // as its proportions give; the position does not move. False when the
    // file cannot be read as PNG (nothing is drawn). While counting, nothing
    // is read or drawn and the result is true.
    bool Image(const wxString& pngPath, double x, double y, double w);

    // Runs paint on the page's cairo context, in millimetres from the page's
    // top-left corner, for vector drawings; the context's state is restored
    // afterwards and the position does not move. Not run while counting.
    void Paint(const std::function<void(cairo_t*)>& paint);

    // Finishes the document and hands back its bytes. The document cannot
    // be drawn on afterwards.
    bool SaveTo(std::string& bytes, wxString& error);

private:
    struct Impl;
    // Draws text in the cell at x, y (w by h), as Cell does; returns the
    // height the text takes (h, or more for a wrapped text).
    double DrawText(double x, double y, double w, double h, const wxString& text, Align align, Overflow overflow);
    void BreakPage();
    void FinishPage();
    void DrawFooter();
    void Restart();

    std::unique_ptr<Impl> m_impl;
    std::function<void(PdfDocument&)> m_pageStart;
    FooterText m_footer;
    double m_footerRight = PageWidth - Margin;
    int m_pageCount = 0; // known while drawing a composed document
    bool m_counting = false;
    wxString m_family;
    wxString m_fontNote;
    double m_fontPoints = 10.0;
    double m_x = Margin;
    double m_y = Margin;
    double m_lastHeight = 0.0;
    int m_pages = 0;
    bool m_finished = false;
};
