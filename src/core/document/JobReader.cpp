/*
 * Fills a job from the parser's stream of events, without building a tree. Each start tag is
 * judged by the level of its parent: it opens a deeper level, begins a value whose target is noted
 * in m_value, or starts a skipped subtree. Text reaches m_text only while a value is open and
 * nothing is skipped, and EndElement converts it and stores it in the target. Windows and articles
 * go through two counted lists drawing on one record budget, and a window takes its new articles
 * only when its own element ends.
 */
#include "document/JobReader.h"

#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

#include "document/IntegerText.h"
#include "document/JobFileFields.h"

namespace {

// A record's fields by element name: the reading rules of every level are the tables of JobFileFields.
template <typename Record> class FieldLookup {
public:
    // The map keeps pointers to the entries of fields, so that list has to outlive the lookup.
    explicit FieldLookup(const std::vector<JobFileField<Record>>& fields)
    {
        for (const JobFileField<Record>& field : fields)
            m_fields[field.name] = &field;
    }

    // Turns the member pointer of the matching entry into an address inside this very record. The
    // record must therefore stay where it is until EndValue has written through it.
    bool Find(const char* name, Record& record, JobReader::Value& value) const
    {
        const auto it = m_fields.find(name);
        if (it == m_fields.end())
            return false;
        const JobFileField<Record>& f = *it->second;
        using Kind = JobReader::Value::Kind;
        switch (f.kind) {
        case FieldKind::Text: value = {Kind::Text, &(record.*f.text), nullptr, nullptr}; break;
        case FieldKind::Int: value = {Kind::Int, nullptr, &(record.*f.number), nullptr}; break;
        case FieldKind::Bool: value = {Kind::Bool, nullptr, nullptr, &(record.*f.flag)}; break;
        }
        return true;
    }

private:
    std::unordered_map<std::string_view, const JobFileField<Record>*> m_fields;
};

const FieldLookup<CCommessa>& HeaderFields()
{
    static const FieldLookup<CCommessa> lookup(HeaderFieldList());
    return lookup;
}

const FieldLookup<CSerramento>& WindowFields()
{
    static const FieldLookup<CSerramento> lookup(WindowFieldList());
    return lookup;
}

const FieldLookup<CArticolo>& ArticleFields()
{
    static const FieldLookup<CArticolo> lookup(ArticleFieldList());
    return lookup;
}

} // namespace

// Members are built in the order the header declares them, so m_budget has to stay above both
// lists there, and m_newArticles above m_articles.
JobReader::JobReader(CCommessa& job, long maxRecords)
    : m_job(job),
      m_budget(maxRecords),
      m_windows("Serramento", job.Serramenti, m_budget),
      m_articles("Articolo", m_newArticles, m_budget)
{
}

void JobReader::StartElement(const char* name)
{
    // Depth is counted so that nested tags inside a skipped element cannot be taken for known
    // ones: for an unknown element holding one child, m_skipped goes 1, 2, 1, 0.
    if (m_skipped > 0) {
        ++m_skipped;
        return;
    }
    // A child element inside a value is skipped with its text, but the value stays open: text
    // after the child still goes to it.
    if (m_inValue) {
        m_text.EndRun();
        m_skipped = 1;
        return;
    }
    switch (m_level) {
    case Level::Document:
        if (std::strcmp(name, "kvx_root") == 0) {
            m_level = Level::Root;
        } else {
            m_wrongRoot = true; // said only if the rest is well-formed
            m_skipped = 1;
        }
        break;
    case Level::Root: StartInRoot(name); break;
    case Level::Windows: StartInWindows(name); break;
    case Level::Window: StartInWindow(name); break;
    case Level::Articles: StartInArticles(name); break;
    case Level::Article: StartInArticle(name); break;
    }
}

void JobReader::EndElement()
{
    // The end tag that brings the depth back to 0 is the skipped element's own. It returns here as
    // well, since skipping never changed the level.
    if (m_skipped > 0) {
        --m_skipped;
        return;
    }
    // A value element has no level of its own, so its end leaves m_level as it was.
    if (m_inValue) {
        EndValue();
        return;
    }
    switch (m_level) {
    case Level::Document: break;
    case Level::Root: m_level = Level::Document; break;
    case Level::Windows:
        m_windows.End(); // without a count no window is read
        m_level = Level::Root;
        break;
    case Level::Window:
        EndWindow();
        m_level = Level::Windows;
        break;
    case Level::Articles:
        EndArticles();
        m_level = Level::Window;
        break;
    case Level::Article:
        m_article = nullptr;
        m_level = Level::Articles;
        break;
    }
}

void JobReader::CharacterData(const char* text, std::size_t length)
{
    // Text between elements, such as indentation, belongs to no value and is dropped here.
    if (m_inValue && m_skipped == 0)
        m_text.Append(text, length);
}

void JobReader::StartCdata()
{
    if (m_inValue && m_skipped == 0)
        m_text.StartCdata();
}

void JobReader::EndCdata()
{
    if (m_inValue && m_skipped == 0)
        m_text.EndRun();
}

void JobReader::OtherMarkup()
{
    if (m_inValue && m_skipped == 0)
        m_text.EndRun();
}

void JobReader::BeginValue(const Value& value)
{
    m_value = value;
    m_inValue = true;
    m_text.Begin();
}

void JobReader::EndValue()
{
    m_inValue = false;
    const std::string& text = m_text.Finish();
    switch (m_value.kind) {
    case Value::Kind::Text: {
        // Swapped in: assigning would copy the text once more.
        wxString value = wxString::FromUTF8Unchecked(text.data(), text.size());
        m_value.text->swap(value);
        break;
    }
    case Value::Kind::Int: *m_value.number = ParseCInt(text.data(), text.size()); break;
    // Nonzero numbers count as true, so 2 sets the flag just as 1 does.
    case Value::Kind::Bool: *m_value.flag = ParseCInt(text.data(), text.size()) != 0; break;
    // A count takes effect when its element ends, which may be after some of the elements it
    // counts.
    case Value::Kind::WindowCount: m_windows.SetCount(ReadCount(text)); break;
    case Value::Kind::ArticleCount: m_articles.SetCount(ReadCount(text)); break;
    }
}

void JobReader::StartInRoot(const char* name)
{
    Value value;
    if (HeaderFields().Find(name, m_job, value)) {
        BeginValue(value);
    } else if (std::strcmp(name, "Serramenti") == 0) {
        // An earlier Serramenti no longer counts, nor anything it held.
        m_windows.Restart();
        // What the budget has counted so far came from the earlier Serramenti, articles included,
        // so the whole of it goes back to zero.
        m_budget.Clear();
        m_level = Level::Windows;
    } else {
        m_skipped = 1;
    }
}

void JobReader::StartInWindows(const char* name)
{
    if (m_windows.IsCount(name)) {
        BeginValue({Value::Kind::WindowCount});
        return;
    }
    CountedList<CSerramento>::Waiting* waiting = nullptr;
    // No record means the element is not to be read, and its subtree is skipped. When the count is
    // still unknown, waiting points to the entry that holds the window back, and EndWindow needs
    // it.
    CSerramento* window = m_windows.Place(name, waiting);
    if (!window) {
        m_skipped = 1;
        return;
    }
    m_window = window;
    m_waitingWindow = waiting;
    // Starting from Keep lets a window element without Articoli, read again into the same record,
    // leave the articles already there.
    m_articlesOutcome = ArticlesOutcome::Keep;
    m_level = Level::Window;
}

void JobReader::StartInWindow(const char* name)
{
    Value value;
    if (WindowFields().Find(name, *m_window, value)) {
        BeginValue(value);
    } else if (std::strcmp(name, "Articoli") == 0) {
        // Only the last Articoli of a window element counts: an earlier one gives back what it took.
        m_articles.Restart();
        // Forgets the outcome of an earlier Articoli too: if this one ends without a count, the
        // window keeps the articles it had before its element began.
        m_articlesOutcome = ArticlesOutcome::Keep;
        m_level = Level::Articles;
    } else {
        m_skipped = 1;
    }
}

// Settles the articles only now, because a later Articoli in the same element could still have
// overridden an earlier one. The record budget follows: a waiting window remembers how many
// article records it brought along.
void JobReader::EndWindow()
{
    if (m_articlesOutcome == ArticlesOutcome::Replace) {
        m_window->Articoli = std::move(m_newArticles);
    } else if (m_articlesOutcome == ArticlesOutcome::Over) {
        if (m_waitingWindow)
            m_waitingWindow->over = true; // refused only if its index is read
        else
            m_windows.Drop();
    }
    // The articles' records are the window's now: given back with it, if ever.
    const long articleRecords = m_articles.HandOver();
    if (m_waitingWindow)
        m_waitingWindow->innerRecords += articleRecords;
    // A moved-from vector has no promised content, and after Keep or Over it may still hold
    // articles, so the next window starts from a new empty one.
    m_newArticles = std::vector<CArticolo>();
    m_window = nullptr;
    m_waitingWindow = nullptr;
}

void JobReader::StartInArticles(const char* name)
{
    if (m_articles.IsCount(name)) {
        BeginValue({Value::Kind::ArticleCount});
        return;
    }
    CountedList<CArticolo>::Waiting* waiting = nullptr;
    CArticolo* article = m_articles.Place(name, waiting);
    if (!article) {
        m_skipped = 1;
        return;
    }
    article->Quantita = 1; // an article without a quantity counts once, also when read again
    m_article = article;
    m_level = Level::Article;
}

void JobReader::StartInArticle(const char* name)
{
    Value value;
    if (ArticleFields().Find(name, *m_article, value))
        BeginValue(value);
    else
        m_skipped = 1;
}

void JobReader::EndArticles()
{
    m_articles.End(); // without Numero, the articles read are never placed
    // Passing the limit is tested first, so it decides the outcome even if the list also holds
    // records.
    if (m_articles.Over())
        m_articlesOutcome = ArticlesOutcome::Over;
    else if (m_articles.HasRecords())
        m_articlesOutcome = ArticlesOutcome::Replace;
    else
        m_articlesOutcome = ArticlesOutcome::Keep; // without Numero, or with 0, the window keeps its articles
}
