// The field tables are what the writer writes and what the reader reads:
// the file's element order is theirs, and every field they hold comes back.

#include <gtest/gtest.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <string>
#include <vector>

#include "document/Commessa.h"
#include "document/JobFileFields.h"
#include "document/JobFileReader.h"
#include "document/JobFileWriter.h"

namespace {

// Keeps the order of the document and skips children that are not elements, such as text and
// comments, so that only the element order is compared.
std::vector<std::string> ChildNames(const wxXmlNode* parent)
{
    std::vector<std::string> names;
    for (const wxXmlNode* child = parent->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE)
            names.push_back(child->GetName().utf8_string());
    return names;
}

// The first child element of that name, or null if there is none, so callers assert the result
// before they use it. The node still belongs to its document.
const wxXmlNode* Child(const wxXmlNode* parent, const char* name)
{
    for (const wxXmlNode* child = parent->GetChildren(); child; child = child->GetNext())
        if (child->GetName() == name)
            return child;
    return nullptr;
}

// Builds the list of names expected in the file: those before the table, the table's own in order,
// then those after it. With "Versione" before and "Serramenti" after, the header's fields stand
// between the two. The first list is taken by value because it is extended and returned.
template <typename Record>
std::vector<std::string> Names(const std::vector<JobFileField<Record>>& fields, std::vector<std::string> before,
    const std::vector<std::string>& after)
{
    for (const JobFileField<Record>& field : fields)
        before.emplace_back(field.name);
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

// Gives every field of the table a value of its own, unlike its default.
template <typename Record> void FillFields(Record& record, const std::vector<JobFileField<Record>>& fields, int seed)
{
    // Counted up once per field, whatever its kind, so no two fields of a record share a number:
    // seed 100 gives 101, 102, 103 and so on.
    int n = seed;
    for (const JobFileField<Record>& field : fields) {
        ++n;
        switch (field.kind) {
        // The ampersand and the angle brackets have to be escaped in XML, so each text also tests
        // the way there and back.
        case FieldKind::Text: record.*field.text = wxString::Format("%s %d & <%d>", field.name, n, n); break;
        // Odd numbers stay positive and even ones turn negative, 101 and then -102, so that the
        // sign is tested too.
        case FieldKind::Int: record.*field.number = n % 2 ? n : -n; break;
        case FieldKind::Bool: record.*field.flag = true; break;
        }
    }
}

// Goes through the same table that filled the record and reads only the member that fits the
// field's kind. A difference does not stop the loop, and the trace names the field.
template <typename Record>
void ExpectSameFields(const Record& read, const Record& written, const std::vector<JobFileField<Record>>& fields)
{
    for (const JobFileField<Record>& field : fields) {
        SCOPED_TRACE(field.name);
        switch (field.kind) {
        case FieldKind::Text: EXPECT_EQ(read.*field.text, written.*field.text); break;
        case FieldKind::Int: EXPECT_EQ(read.*field.number, written.*field.number); break;
        case FieldKind::Bool: EXPECT_EQ(read.*field.flag, written.*field.flag); break;
        }
    }
}

TEST(JobFileFields, TheWriterWritesTheElementsInTheTablesOrder)
{
    CCommessa job;
    CSerramento window;
    // One article in one window is enough to make both nested containers appear with an entry.
    window.Articoli.emplace_back("7150.L", "", "Kit base", 5, "", 1);
    job.AddSerramento(window);
    const std::string bytes = JobFileBytes(job);

    // The stream reads straight from the string's memory, so the string has to outlive it.
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxXmlDocument document;
    // Loaded by the wxWidgets parser and not by the job reader, so a mistake shared by writer and
    // reader cannot hide a wrong order.
    ASSERT_TRUE(document.Load(in));
    const wxXmlNode* root = document.GetRoot();
    EXPECT_EQ(ChildNames(root), Names(HeaderFieldList(), {"Versione"}, {"Serramenti"}));
    const wxXmlNode* windows = Child(root, "Serramenti");
    ASSERT_TRUE(windows);
    EXPECT_EQ(ChildNames(windows), (std::vector<std::string>{"Numero", "Serramento0"}));
    const wxXmlNode* first = Child(windows, "Serramento0");
    ASSERT_TRUE(first);
    EXPECT_EQ(ChildNames(first), Names(WindowFieldList(), {}, {"Articoli"}));
    const wxXmlNode* articles = Child(first, "Articoli");
    ASSERT_TRUE(articles);
    EXPECT_EQ(ChildNames(articles), (std::vector<std::string>{"Numero", "Articolo0"}));
    const wxXmlNode* article = Child(articles, "Articolo0");
    ASSERT_TRUE(article);
    EXPECT_EQ(ChildNames(article), Names(ArticleFieldList(), {}, {}));
}

TEST(JobFileFields, EveryFieldOfTheTablesSurvivesASaveAndALoad)
{
    CCommessa job;
    FillFields(job, HeaderFieldList(), 0);
    for (int w = 0; w < 2; ++w) {
        CSerramento window;
        // The seeds keep the records apart: 100 and 200 for the windows, 1000, 1010, 1020 and
        // 2000, 2010, 2020 for their articles. A value read into the wrong window or article
        // therefore shows.
        FillFields(window, WindowFieldList(), 100 * (w + 1));
        for (int a = 0; a < 3; ++a) {
            CArticolo article;
            FillFields(article, ArticleFieldList(), 1000 * (w + 1) + 10 * a);
            window.Articoli.push_back(article);
        }
        job.AddSerramento(window);
    }
    const std::string bytes = JobFileBytes(job);

    CCommessa read;
    ASSERT_EQ(ParseJobFile(bytes.data(), bytes.size(), read), JobFileError::None);
    ExpectSameFields(read, job, HeaderFieldList());
    // Asserted, not just expected, because the loop below indexes both lists by the written job's
    // count.
    ASSERT_EQ(read.Serramenti.size(), job.Serramenti.size());
    for (std::size_t w = 0; w < job.Serramenti.size(); ++w) {
        SCOPED_TRACE(w);
        ExpectSameFields(read.Serramenti[w], job.Serramenti[w], WindowFieldList());
        ASSERT_EQ(read.Serramenti[w].Articoli.size(), job.Serramenti[w].Articoli.size());
        for (std::size_t a = 0; a < job.Serramenti[w].Articoli.size(); ++a)
            ExpectSameFields(read.Serramenti[w].Articoli[a], job.Serramenti[w].Articoli[a], ArticleFieldList());
    }
}

// A name twice in a table would be written twice and read into one field,
// and a field named like a container would never be read.
TEST(JobFileFields, EachNameStandsOnceAndNoneIsAContainer)
{
    const auto check = [](const std::vector<std::string>& names) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            SCOPED_TRACE(names[i]);
            // Starting after the current name compares each pair once and never a name with
            // itself.
            for (std::size_t j = i + 1; j < names.size(); ++j)
                EXPECT_NE(names[i], names[j]);
            for (const char* reserved : {"Versione", "Serramenti", "Numero", "Articoli"})
                EXPECT_NE(names[i], reserved);
        }
    };
    // Nothing is put before or after here, or the reserved names would be in the list and fail the
    // check. Each table is checked by itself, since the same name may stand under different
    // parents.
    check(Names(HeaderFieldList(), {}, {}));
    check(Names(WindowFieldList(), {}, {}));
    check(Names(ArticleFieldList(), {}, {}));
}

} // namespace
