// CSV window list. Any bytes are read without a crash; a refused list gives
// no windows. A list that is read survives being written back as a list of
// every field and read again, field by field (the reader turns a CR LF
// inside quotes into a LF, so a text is compared after that turn).

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzSetUp.h"
#include "document/JobFileFields.h"
#include "document/WindowListImport.h"

namespace {

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "window list: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

std::string Quoted(const wxString& text)
{
    std::string out = "\"";
    const wxScopedCharBuffer utf8 = text.utf8_str();
    for (std::size_t i = 0; i < utf8.length(); ++i) {
        out += utf8.data()[i];
        if (utf8.data()[i] == '"')
            out += '"';
    }
    return out + "\"";
}

std::string Cell(const CSerramento& window, const WindowField& field)
{
    switch (field.kind) {
    case WindowField::Kind::Text: return Quoted(window.*field.text);
    case WindowField::Kind::Int: return std::to_string(window.*field.number);
    case WindowField::Kind::Bool: return window.*field.flag ? "1" : "0";
    }
    return std::string();
}

// Every field of every window, in the order of the job file.
std::string WrittenBack(const WindowListImport& list)
{
    std::string out;
    const char* separator = "";
    for (const WindowField& field : WindowFieldList()) {
        out += separator;
        out += field.name;
        separator = ",";
    }
    out += "\r\n";
    for (const CSerramento& window : list.windows) {
        separator = "";
        for (const WindowField& field : WindowFieldList()) {
            out += separator + Cell(window, field);
            separator = ",";
        }
        out += "\r\n";
    }
    return out;
}

wxString AsReadBack(wxString text)
{
    text.Replace("\r\n", "\n");
    return text;
}

void Compare(const CSerramento& first, const CSerramento& again, std::size_t index)
{
    for (const WindowField& field : WindowFieldList()) {
        bool same = true;
        switch (field.kind) {
        case WindowField::Kind::Text: same = AsReadBack(first.*field.text) == again.*field.text; break;
        case WindowField::Kind::Int: same = first.*field.number == again.*field.number; break;
        case WindowField::Kind::Bool: same = first.*field.flag == again.*field.flag; break;
        }
        if (!same)
            Fail("window " + std::to_string(index) + " changes its " + field.name + " when written back and read");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzSetUp::Get();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const WindowListImport list = ImportWindowList(reinterpret_cast<const char*>(data), size);
    if (!list.problems.empty()) {
        if (!list.windows.empty())
            Fail("a refused list gives windows");
        return 0;
    }
    const std::string back = WrittenBack(list);
    const WindowListImport again = ImportWindowList(back.data(), back.size());
    if (!again.problems.empty())
        Fail("the list written back is refused: " + std::string(again.problems.front().utf8_str()));
    if (again.windows.size() != list.windows.size())
        Fail("the list written back has " + std::to_string(again.windows.size()) + " windows instead of "
            + std::to_string(list.windows.size()));
    for (std::size_t i = 0; i < list.windows.size(); ++i)
        Compare(list.windows[i], again.windows[i], i);
    return 0;
}
