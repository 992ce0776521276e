#include "document/JobFileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/numformatter.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/Progress.h"
#include "document/Commessa.h"
#include "document/IntegerText.h"
#include "document/WindowFields.h"
#include "document/XmlStreamParser.h"

namespace {

// Pieces the file is read and parsed in: the whole file is never in memory.
constexpr std::size_t CHUNK_BYTES = 64 * 1024;
// Room for the declaration, the job's header fields and the containers.
constexpr std::uint64_t JOB_FILE_FIXED_BYTES = 64 * 1024;

std::uint64_t g_maxBytesForTesting = 0;
long g_recordsFloorForTesting = 0;

bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool WhiteOnly(const std::string& text)
{
    for (char c : text)
        if (!IsXmlSpace(c))
            return false;
    return true;
}

// The text of a value element. Its own character data comes in runs: text and
// entity references up to the next child element, comment or processing
// instruction form one run, and a CDATA section is a run of its own. The value
// is the first run that is not white space alone, so that a hand-made file
// may lay out a value around a comment or a child element; when every run is
// white space (the writer's own file with a blank or line-feed text has just
// one run) the value is the first run exactly as written. A CDATA section is
// never layout: it always counts as written.
class ElementText {
public:
    void Begin()
    {
        m_run.clear();
        m_value.clear();
        m_inRun = false;
        m_cdata = false;
        m_state = State::None;
    }

    void Append(const char* text, std::size_t length)
    {
        if (m_state == State::Chosen)
            return; // the rest cannot change the value: it costs nothing
        m_run.append(text, length);
        m_inRun = true;
    }

    void StartCdata()
    {
        EndRun();
        m_inRun = true;
        m_cdata = true;
    }

    void EndRun()
    {
        if (!m_inRun)
            return;
        if (m_state != State::Chosen) {
            if (m_cdata || !WhiteOnly(m_run)) {
                m_value.swap(m_run);
                m_state = State::Chosen;
            } else if (m_state == State::None) {
                m_value.swap(m_run);
                m_state = State::WhiteSpace;
            }
        }
        m_run.clear();
        m_inRun = false;
        m_cdata = false;
    }

    // The value in UTF-8; valid until the next Begin.
    const std::string& Finish()
    {
        EndRun();
        return m_value;
    }

private:
    enum class State { None, WhiteSpace, Chosen };
    std::string m_run;
    std::string m_value;
    bool m_inRun = false;
    bool m_cdata = false;
    State m_state = State::None;
};

enum class ValueKind { Text, Int, Bool, WindowCount, ArticleCount };

// Where the text of a value element goes.
struct Value {
    ValueKind kind = ValueKind::Text;
    wxString* text = nullptr;
    int* number = nullptr;
    bool* flag = nullptr;
};

template <typename Record> struct Field {
    ValueKind kind;
    wxString Record::*text;
    int Record::*number;
    bool Record::*flag;
};

// The element names of a record's fields; the reading rules of every level are these tables.
template <typename Record> class FieldTable {
public:
    void Text(const char* name, wxString Record::*member)
    {
        m_fields[name] = {ValueKind::Text, member, nullptr, nullptr};
    }
    void Int(const char* name, int Record::*member) { m_fields[name] = {ValueKind::Int, nullptr, member, nullptr}; }
    void Bool(const char* name, bool Record::*member) { m_fields[name] = {ValueKind::Bool, nullptr, nullptr, member}; }

    bool Find(const char* name, Record& record, Value& value) const
    {
        const auto it = m_fields.find(name);
        if (it == m_fields.end())
            return false;
        const Field<Record>& f = it->second;
        value = Value{f.kind, f.text ? &(record.*f.text) : nullptr, f.number ? &(record.*f.number) : nullptr,
            f.flag ? &(record.*f.flag) : nullptr};
        return true;
    }

private:
    std::unordered_map<std::string_view, Field<Record>> m_fields;
};

const FieldTable<CCommessa>& JobFields()
{
    static const FieldTable<CCommessa> table = [] {
        FieldTable<CCommessa> t;
        t.Text("Cliente", &CCommessa::Cliente);
        t.Text("Descrizione", &CCommessa::Descrizione);
        t.Int("Estrusore", &CCommessa::Estrusore);
        t.Int("Profilo", &CCommessa::Profilo);
        return t;
    }();
    return table;
}

const FieldTable<CSerramento>& WindowFields()
{
    static const FieldTable<CSerramento> table = [] {
        FieldTable<CSerramento> t;
        for (const WindowField& field : WindowFieldList()) {
            switch (field.kind) {
            case WindowField::Kind::Text: t.Text(field.name, field.text); break;
            case WindowField::Kind::Int: t.Int(field.name, field.number); break;
            case WindowField::Kind::Bool: t.Bool(field.name, field.flag); break;
            }
        }
        return t;
    }();
    return table;
}

const FieldTable<CArticolo>& ArticleFields()
{
    static const FieldTable<CArticolo> table = [] {
        FieldTable<CArticolo> t;
        t.Text("Codice", &CArticolo::Codice);
        t.Text("DescrLunga", &CArticolo::DescrLunga);
        t.Text("DescrCorta", &CArticolo::DescrCorta);
        t.Int("NPezzi", &CArticolo::NPezzi);
        t.Text("Finitura", &CArticolo::Finitura);
        t.Int("Quantita", &CArticolo::Quantita);
        return t;
    }();
    return table;
}

// Matches exactly prefix + index in plain decimal ("Serramento0", not
// "Serramento00"). Indices at or past the records limit are never read, as
// no count that is read can reach them.
bool IndexedName(const char* name, std::string_view prefix, long maxRecords, long& index)
{
    if (std::strncmp(name, prefix.data(), prefix.size()) != 0)
        return false;
    const char* digits = name + prefix.size();
    if (digits[0] == '\0' || (digits[0] == '0' && digits[1] != '\0'))
        return false;
    long value = 0;
    for (const char* p = digits; *p; ++p) {
        if (*p < '0' || *p > '9')
            return false;
        value = value * 10 + (*p - '0');
        if (value >= maxRecords)
            return false;
    }
    index = value;
    return true;
}

// Counts are never negative.
long ReadCount(const std::string& text)
{
    const int value = ParseCInt(text.data(), text.size());
    return value < 0 ? 0 : value;
}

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
    JobReader(CCommessa& job, long maxRecords) : m_job(job), m_maxRecords(maxRecords) { }

    bool WrongRoot() const { return m_wrongRoot; }
    bool TooManyRecords() const { return m_windows.over; }
    long MaxRecords() const { return m_maxRecords; }
    // A file whose size is not known beforehand (a pipe) may declare more as more of it is read.
    void RaiseMaxRecords(long maxRecords)
    {
        if (maxRecords > m_maxRecords)
            m_maxRecords = maxRecords;
    }

    void StartElement(const char* name) override
    {
        if (m_skipped > 0) {
            ++m_skipped;
            return;
        }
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
        case Level::Article:
            if (ArticleFields().Find(name, *m_article, m_value))
                BeginValue();
            else
                m_skipped = 1;
            break;
        }
    }

    void EndElement() override
    {
        if (m_skipped > 0) {
            --m_skipped;
            return;
        }
        if (m_inValue) {
            EndValue();
            return;
        }
        switch (m_level) {
        case Level::Document: break;
        case Level::Root: m_level = Level::Document; break;
        case Level::Windows:
            m_windows.waiting.clear(); // without a count no window is read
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

    void CharacterData(const char* text, std::size_t length) override
    {
        if (m_inValue && m_skipped == 0)
            m_text.Append(text, length);
    }

    void StartCdata() override
    {
        if (m_inValue && m_skipped == 0)
            m_text.StartCdata();
    }

    void EndCdata() override
    {
        if (m_inValue && m_skipped == 0)
            m_text.EndRun();
    }

    void OtherMarkup() override
    {
        if (m_inValue && m_skipped == 0)
            m_text.EndRun();
    }

private:
    enum class Level { Document, Root, Windows, Window, Articles, Article };

    // A window element read before the count of its Serramenti.
    struct WaitingWindow {
        CSerramento window;
        long articleRecords = 0;
        bool over = false; // its articles passed the limit
    };

    // The Serramenti being read.
    struct WindowsState {
        bool numeroSeen = false;
        bool countKnown = false;
        long count = 0;
        bool over = false;
        std::unordered_map<long, WaitingWindow> waiting;
    };

    // The Articoli being read.
    struct ArticlesState {
        bool numeroSeen = false;
        bool countKnown = false;
        long count = 0;
        bool over = false;
        std::unordered_map<long, CArticolo> waiting;
    };

    // What the last Articoli of the window element being read does to the window's articles.
    enum class ArticlesOutcome { Keep, Replace, Over };

    bool Reserve(long records)
    {
        if (records > m_maxRecords - m_records)
            return false;
        m_records += records;
        return true;
    }

    void Release(long records) { m_records -= records; }

    void BeginValue()
    {
        m_inValue = true;
        m_text.Begin();
    }

    void EndValue()
    {
        m_inValue = false;
        const std::string& text = m_text.Finish();
        switch (m_value.kind) {
        case ValueKind::Text: {
            // Swapped in: assigning would copy the text once more.
            wxString value = wxString::FromUTF8Unchecked(text.data(), text.size());
            m_value.text->swap(value);
            break;
        }
        case ValueKind::Int: *m_value.number = ParseCInt(text.data(), text.size()); break;
        case ValueKind::Bool: *m_value.flag = ParseCInt(text.data(), text.size()) != 0; break;
        case ValueKind::WindowCount: SetWindowCount(ReadCount(text)); break;
        case ValueKind::ArticleCount: SetArticleCount(ReadCount(text)); break;
        }
    }

    void StartInRoot(const char* name)
    {
        if (JobFields().Find(name, m_job, m_value)) {
            BeginValue();
        } else if (std::strcmp(name, "Serramenti") == 0) {
            // An earlier Serramenti no longer counts.
            m_job.Serramenti = std::vector<CSerramento>();
            m_windows = WindowsState();
            m_records = 0;
            m_level = Level::Windows;
        } else {
            m_skipped = 1;
        }
    }

    void StartInWindows(const char* name)
    {
        if (!m_windows.numeroSeen && std::strcmp(name, "Numero") == 0) {
            m_windows.numeroSeen = true;
            m_value = Value{ValueKind::WindowCount};
            BeginValue();
            return;
        }
        long index = 0;
        if (m_windows.over || !IndexedName(name, "Serramento", m_maxRecords, index)) {
            m_skipped = 1;
            return;
        }
        if (m_windows.countKnown) {
            if (index >= m_windows.count) {
                m_skipped = 1;
                return;
            }
            StartWindow(m_job.Serramenti[static_cast<std::size_t>(index)], nullptr);
            return;
        }
        const auto [it, added] = m_windows.waiting.try_emplace(index);
        if (added && !Reserve(1)) {
            m_windows.waiting.erase(it);
            WindowsOver();
            m_skipped = 1;
            return;
        }
        StartWindow(it->second.window, &it->second);
    }

    void SetWindowCount(long count)
    {
        if (m_windows.over)
            return;
        m_windows.countKnown = true;
        m_windows.count = count;
        // The windows that waited give back their place; those past the count, their articles too.
        Release(static_cast<long>(m_windows.waiting.size()));
        for (auto it = m_windows.waiting.begin(); it != m_windows.waiting.end();) {
            if (it->first >= count) {
                Release(it->second.articleRecords);
                it = m_windows.waiting.erase(it);
            } else {
                ++it;
            }
        }
        if (count == 0)
            return;
        if (!Reserve(count)) {
            WindowsOver();
            return;
        }
        m_job.Serramenti.assign(static_cast<std::size_t>(count), CSerramento());
        for (auto& [index, waiting] : m_windows.waiting) {
            if (waiting.over) {
                WindowsOver();
                return;
            }
            m_job.Serramenti[static_cast<std::size_t>(index)] = std::move(waiting.window);
        }
        m_windows.waiting.clear();
    }

    void WindowsOver()
    {
        m_windows.over = true;
        m_windows.waiting.clear();
        m_job.Serramenti = std::vector<CSerramento>();
    }

    void StartWindow(CSerramento& window, WaitingWindow* waiting)
    {
        m_window = &window;
        m_waitingWindow = waiting;
        m_articlesOutcome = ArticlesOutcome::Keep;
        m_articlesRecords = 0;
        m_level = Level::Window;
    }

    void StartInWindow(const char* name)
    {
        if (WindowFields().Find(name, *m_window, m_value)) {
            BeginValue();
        } else if (std::strcmp(name, "Articoli") == 0) {
            // Only the last Articoli of a window element counts: an earlier one gives back what it took.
            Release(m_articlesRecords);
            m_articlesRecords = 0;
            m_newArticles = std::vector<CArticolo>();
            m_articlesOutcome = ArticlesOutcome::Keep;
            m_articles = ArticlesState();
            m_level = Level::Articles;
        } else {
            m_skipped = 1;
        }
    }

    void EndWindow()
    {
        if (m_articlesOutcome == ArticlesOutcome::Replace) {
            m_window->Articoli = std::move(m_newArticles);
        } else if (m_articlesOutcome == ArticlesOutcome::Over) {
            if (m_waitingWindow)
                m_waitingWindow->over = true; // refused only if its index is read
            else
                WindowsOver();
        }
        if (m_waitingWindow)
            m_waitingWindow->articleRecords += m_articlesRecords;
        m_newArticles = std::vector<CArticolo>();
        m_window = nullptr;
        m_waitingWindow = nullptr;
    }

    void StartInArticles(const char* name)
    {
        if (!m_articles.numeroSeen && std::strcmp(name, "Numero") == 0) {
            m_articles.numeroSeen = true;
            m_value = Value{ValueKind::ArticleCount};
            BeginValue();
            return;
        }
        long index = 0;
        if (m_articles.over || !IndexedName(name, "Articolo", m_maxRecords, index)) {
            m_skipped = 1;
            return;
        }
        CArticolo* article = nullptr;
        if (m_articles.countKnown) {
            if (index >= m_articles.count) {
                m_skipped = 1;
                return;
            }
            article = &m_newArticles[static_cast<std::size_t>(index)];
        } else {
            const auto [it, added] = m_articles.waiting.try_emplace(index);
            if (added) {
                if (!Reserve(1)) {
                    m_articles.waiting.erase(it);
                    ArticlesOver();
                    m_skipped = 1;
                    return;
                }
                ++m_articlesRecords;
            }
            article = &it->second;
        }
        article->Quantita = 1; // an article without a quantity counts once, also when read again
        m_article = article;
        m_level = Level::Article;
    }

    void SetArticleCount(long count)
    {
        if (m_articles.over)
            return;
        m_articles.countKnown = true;
        m_articles.count = count;
        DropWaitingArticles(false);
        if (count == 0) {
            m_articles.waiting.clear();
            return;
        }
        if (!Reserve(count)) {
            ArticlesOver();
            return;
        }
        m_articlesRecords += count;
        m_newArticles.assign(static_cast<std::size_t>(count), CArticolo());
        for (auto& [index, article] : m_articles.waiting)
            if (index < count)
                m_newArticles[static_cast<std::size_t>(index)] = std::move(article);
        m_articles.waiting.clear();
    }

    // The articles that waited give back their place; erase drops them as well.
    void DropWaitingArticles(bool erase)
    {
        const long waiting = static_cast<long>(m_articles.waiting.size());
        Release(waiting);
        m_articlesRecords -= waiting;
        if (erase)
            m_articles.waiting.clear();
    }

    void ArticlesOver()
    {
        m_articles.over = true;
        m_articles.waiting.clear();
        m_newArticles = std::vector<CArticolo>();
    }

    void EndArticles()
    {
        if (m_articles.over) {
            m_articlesOutcome = ArticlesOutcome::Over;
        } else if (m_articles.countKnown && m_articles.count > 0) {
            m_articlesOutcome = ArticlesOutcome::Replace;
        } else {
            // Without Numero, or with 0, the window keeps the articles it has.
            if (!m_articles.countKnown)
                DropWaitingArticles(true);
            m_articlesOutcome = ArticlesOutcome::Keep;
        }
    }

    CCommessa& m_job;
    Level m_level = Level::Document;
    int m_skipped = 0; // depth inside an element that is not read
    bool m_wrongRoot = false;

    bool m_inValue = false;
    Value m_value;
    ElementText m_text;

    long m_maxRecords;
    long m_records = 0;
    WindowsState m_windows;

    CSerramento* m_window = nullptr;
    WaitingWindow* m_waitingWindow = nullptr;
    ArticlesOutcome m_articlesOutcome = ArticlesOutcome::Keep;
    std::vector<CArticolo> m_newArticles;
    long m_articlesRecords = 0; // taken by the window element's current Articoli

    ArticlesState m_articles;
    CArticolo* m_article = nullptr;
};

wxString TooLargeReason() { return _("Il file e' piu' grande di qualsiasi commessa."); }

wxString ReadFailureReason(int error)
{
    return wxString::Format(_("Impossibile leggere il file: %s"), wxString::FromUTF8(std::strerror(error)));
}

JobFileError Outcome(const JobReader& reader, wxString& reason)
{
    if (reader.WrongRoot())
        return JobFileError::WrongRoot;
    if (reader.TooManyRecords()) {
        reason = wxString::Format(_("Il file dichiara piu' di %s serramenti e articoli, troppi per un file di "
                                    "questa dimensione."),
            wxNumberFormatter::ToString(reader.MaxRecords()));
        return JobFileError::NotXml;
    }
    return JobFileError::None;
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) { }
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

// Fills buffer from fd unless the file ends first; returns the bytes read or -1.
ssize_t ReadChunk(int fd, char* buffer, std::size_t size)
{
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t n = read(fd, buffer + filled, size - filled);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            break;
        filled += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(filled);
}

// size: the file's size when it is known beforehand, else 0.
JobFileError StreamFile(int fd, std::uint64_t size, CCommessa& job, wxString& reason, Progress& progress)
{
    JobReader reader(job, MaxJobFileRecords(size));
    XmlStreamParser parser(reader, MAX_JOB_FILE_DEPTH);
    const std::unique_ptr<char[]> buffer(new char[CHUNK_BYTES]);
    std::uint64_t total = 0;
    for (;;) {
        const ssize_t n = ReadChunk(fd, buffer.get(), CHUNK_BYTES);
        if (n < 0) {
            reason = ReadFailureReason(errno);
            return JobFileError::NotXml;
        }
        // A file that grows while it is read is held to the same limit.
        total += static_cast<std::uint64_t>(n);
        if (total > MaxJobFileBytes()) {
            reason = TooLargeReason();
            return JobFileError::NotXml;
        }
        reader.RaiseMaxRecords(MaxJobFileRecords(total));
        const bool last = static_cast<std::size_t>(n) < CHUNK_BYTES;
        if (!parser.Feed(buffer.get(), static_cast<std::size_t>(n), last)) {
            reason = parser.Reason();
            return JobFileError::NotXml;
        }
        if (last)
            return Outcome(reader, reason);
        if (!progress.Update(total))
            return JobFileError::Cancelled;
    }
}

} // namespace

std::uint64_t MaxJobFileBytes()
{
    if (g_maxBytesForTesting != 0)
        return g_maxBytesForTesting;
    return JOB_FILE_FIXED_BYTES + static_cast<std::uint64_t>(JOB_FILE_RECORDS_FLOOR) * JOB_FILE_BYTES_PER_RECORD;
}

void SetMaxJobFileBytesForTesting(std::uint64_t bytes) { g_maxBytesForTesting = bytes; }

long MaxJobFileRecords(std::uint64_t fileBytes)
{
    const long floor = g_recordsFloorForTesting != 0 ? g_recordsFloorForTesting : JOB_FILE_RECORDS_FLOOR;
    // Below the byte limit this stays far inside a long.
    const std::uint64_t bySize = fileBytes / JOB_FILE_MIN_BYTES_PER_RECORD;
    return bySize > static_cast<std::uint64_t>(floor) ? static_cast<long>(bySize) : floor;
}

void SetJobFileRecordsFloorForTesting(long records) { g_recordsFloorForTesting = records; }

JobFileError ReadJobFile(const wxString& path, CCommessa& job, wxString& reason)
{
    reason.clear();
    try {
        // Not blocking on opening, for a named pipe; reading then waits as usual.
        FileDescriptor file(open(path.fn_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        if (file.Get() < 0) {
            reason = ReadFailureReason(errno);
            return JobFileError::NotXml;
        }
        struct stat st;
        const int flags = fcntl(file.Get(), F_GETFL);
        if (fstat(file.Get(), &st) != 0 || flags < 0 || fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
            reason = ReadFailureReason(errno);
            return JobFileError::NotXml;
        }
        if (S_ISREG(st.st_mode) && static_cast<std::uint64_t>(st.st_size) > MaxJobFileBytes()) {
            reason = TooLargeReason();
            return JobFileError::NotXml;
        }
        const std::uint64_t size = S_ISREG(st.st_mode) ? static_cast<std::uint64_t>(st.st_size) : 0;
        Progress progress(
            wxString::Format(_("Apertura di %s in corso..."), wxFileName(path).GetFullName()), size, true);
        return StreamFile(file.Get(), size, job, reason, progress);
    } catch (const std::bad_alloc&) {
        reason = XmlStreamParser::OutOfMemoryReason();
        return JobFileError::NotXml;
    }
}

JobFileError ParseJobFile(const char* data, std::size_t size, CCommessa& job, wxString& reason)
{
    reason.clear();
    if (size > MaxJobFileBytes()) {
        reason = TooLargeReason();
        return JobFileError::NotXml;
    }
    try {
        JobReader reader(job, MaxJobFileRecords(size));
        XmlStreamParser parser(reader, MAX_JOB_FILE_DEPTH);
        std::size_t done = 0;
        do {
            const std::size_t piece = size - done < CHUNK_BYTES ? size - done : CHUNK_BYTES;
            if (!parser.Feed(data + done, piece, done + piece == size)) {
                reason = parser.Reason();
                return JobFileError::NotXml;
            }
            done += piece;
        } while (done < size);
        return Outcome(reader, reason);
    } catch (const std::bad_alloc&) {
        reason = XmlStreamParser::OutOfMemoryReason();
        return JobFileError::NotXml;
    }
}

JobFileError ParseJobFile(const char* data, std::size_t size, CCommessa& job)
{
    wxString reason;
    return ParseJobFile(data, size, job, reason);
}
