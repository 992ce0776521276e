#pragma once

#include <wx/string.h>

#include <cstddef>
#include <vector>

#include "document/Commessa.h"
#include "document/CountedList.h"
#include "document/ElementText.h"
#include "document/XmlStreamParser.h"

// Fills the job while the file streams past. Where the file's order differs
// from the order of the reading rules, what is read early is kept aside:
// - Numero may follow the elements it counts: windows (and articles) read
//   before their count wait, by index, and are placed once it is known;
// - only the last Serramenti of the root, and the last Articoli of a window
//   element, count: an earlier one is dropped when the next one starts;
// - a second element with the same index is read again into the same record.
// The records limit counts as the rules do (the window count plus every
// article count read) and also covers what waits for a count; a Serramenti
// or Articoli that passes it stops being read, and the file is refused only
// if that one is the one that counts.
class JobReader : public XmlStreamHandler {
public:
    // maxRecords: what a file of the size known so far may declare.
    JobReader(CCommessa& job, long maxRecords);

    bool WrongRoot() const { return m_wrongRoot; }
    bool TooManyRecords() const { return m_windows.Over(); }
    long MaxRecords() const { return m_budget.Max(); }
    // A file whose size is not known beforehand (a pipe) may declare more as more of it is read.
    void RaiseMaxRecords(long maxRecords) { m_budget.Raise(maxRecords); }

    void StartElement(const char* name) override;
    void EndElement() override;
    void CharacterData(const char* text, std::size_t length) override;
    void StartCdata() override;
    void EndCdata() override;
    void OtherMarkup() override;

    // Where the text of a value element goes.
    struct Value {
        enum class Kind { Text, Int, Bool, WindowCount, ArticleCount };
        Kind kind = Kind::Text;
        wxString* text = nullptr;
        int* number = nullptr;
        bool* flag = nullptr;
    };

private:
    enum class Level { Document, Root, Windows, Window, Articles, Article };
    // What the last Articoli of the window element being read does to the window's articles.
    enum class ArticlesOutcome { Keep, Replace, Over };

    void BeginValue(const Value& value);
    void EndValue();
    void StartInRoot(const char* name);
    void StartInWindows(const char* name);
    void StartInWindow(const char* name);
    void StartInArticles(const char* name);
    void StartInArticle(const char* name);
    void EndWindow();
    void EndArticles();

    CCommessa& m_job;
    Level m_level = Level::Document;
    int m_skipped = 0; // depth inside an element that is not read
    bool m_wrongRoot = false;

    bool m_inValue = false;
    Value m_value;
    ElementText m_text;

    RecordBudget m_budget;
    CountedList<CSerramento> m_windows;
    CSerramento* m_window = nullptr;
    CountedList<CSerramento>::Waiting* m_waitingWindow = nullptr;

    std::vector<CArticolo> m_newArticles; // of the window element's current Articoli
    CountedList<CArticolo> m_articles;
    ArticlesOutcome m_articlesOutcome = ArticlesOutcome::Keep;
    CArticolo* m_article = nullptr;
};
