#include "app/Mnemonics.h"

#include <map>
#include <set>

namespace {

using Key = wxUint32;

struct ParsedLabel {
    wxString shown;
    size_t mark = wxString::npos; // index in shown
    wxString accelerator;         // from the tab on
};

// Letters of the scripts the interface languages are written in: Latin
// (with its Western and Central European accents) and Cyrillic. The
// system's classification follows the C library's locale, which a headless
// test or a "C" locale leaves at ASCII.
bool IsLetter(wxUniChar c)
{
    const Key v = c.GetValue();
    if ((v >= 'A' && v <= 'Z') || (v >= 'a' && v <= 'z'))
        return true;
    if (v >= 0xC0 && v <= 0x17F)
        return v != 0xD7 && v != 0xF7;
    return (v >= 0x400 && v <= 0x481) || (v >= 0x48A && v <= 0x4FF);
}

bool IsDigit(wxUniChar c) { return c.GetValue() >= '0' && c.GetValue() <= '9'; }

// A character a key can stand for: no blank, no control, no ampersand.
bool IsShownCharacter(wxUniChar c)
{
    const Key v = c.GetValue();
    return v > ' ' && v != 0x7F && v != '&' && !(v >= 0x80 && v <= 0xA0) && v != 0x2007 && v != 0x202F
        && !(v >= 0x2000 && v <= 0x200F) && v != 0xFEFF;
}

ParsedLabel Parse(const wxString& label)
{
    ParsedLabel parsed;
    const size_t tab = label.find('\t');
    const wxString body = tab == wxString::npos ? label : label.substr(0, tab);
    if (tab != wxString::npos)
        parsed.accelerator = label.substr(tab);
    const size_t length = body.length();
    for (size_t i = 0; i < length; ++i) {
        const wxUniChar c = body[i];
        if (c != '&') {
            parsed.shown += c;
            continue;
        }
        const bool hasNext = i + 1 < length;
        if (hasNext && body[i + 1] == '&') {
            parsed.shown += '&';
            ++i;
        } else if (hasNext && parsed.mark == wxString::npos && IsShownCharacter(body[i + 1])) {
            parsed.mark = parsed.shown.length();
        } else {
            parsed.shown += '&';
        }
    }
    return parsed;
}

struct Candidate {
    size_t position;
    Key key;
};

bool StartsWord(const wxString& text, size_t i) { return i == 0 || !(IsLetter(text[i - 1]) || IsDigit(text[i - 1])); }

// The characters a label may take, one per key, in tiers: the key it had,
// letters (first letters of words first), digits, any other character.
std::vector<std::vector<Candidate>> CandidatesOf(const wxString& shown, wxUniChar previous)
{
    std::vector<std::vector<Candidate>> tiers(4);
    std::set<Key> seen;
    auto add = [&](size_t tier, size_t i) {
        const Key key = MnemonicKeyOf(shown[i]).GetValue();
        if (seen.insert(key).second)
            tiers[tier].push_back({i, key});
    };
    const size_t length = shown.length();
    if (previous != 0) {
        // Where a word starts with it, else its first place.
        const Key wanted = MnemonicKeyOf(previous).GetValue();
        size_t found = wxString::npos;
        for (size_t i = 0; i < length; ++i) {
            if (!IsShownCharacter(shown[i]) || MnemonicKeyOf(shown[i]).GetValue() != wanted)
                continue;
            if (found == wxString::npos)
                found = i;
            if (StartsWord(shown, i)) {
                found = i;
                break;
            }
        }
        if (found != wxString::npos)
            add(0, found);
    }
    for (size_t i = 0; i < length; ++i)
        if (IsLetter(shown[i]) && StartsWord(shown, i))
            add(1, i);
    for (size_t i = 0; i < length; ++i)
        if (IsLetter(shown[i]))
            add(1, i);
    for (size_t i = 0; i < length; ++i)
        if (IsDigit(shown[i]))
            add(2, i);
    for (size_t i = 0; i < length; ++i)
        if (IsShownCharacter(shown[i]))
            add(3, i);
    return tiers;
}

// Kuhn's augmenting paths over one tier of the labels' candidates: a label
// takes its first free key, or one that an earlier label gives up for
// another of its own in the same tier.
class KeyMatching {
public:
    KeyMatching(std::vector<size_t>& positions, const std::set<Key>& fixed) : m_positions(positions), m_fixed(fixed) { }

    void Run(const std::vector<std::vector<Candidate>>& candidates, bool rearrange)
    {
        m_candidates = &candidates;
        for (size_t label = 0; label < candidates.size(); ++label)
            if (m_positions[label] == wxString::npos)
                Take(label, rearrange);
    }

private:
    void Take(size_t label, bool rearrange)
    {
        for (const Candidate& c : (*m_candidates)[label])
            if (!m_fixed.count(c.key) && !m_owner.count(c.key)) {
                Own(label, c);
                return;
            }
        if (rearrange) {
            m_visited.clear();
            Augment(label);
        }
    }

    void Own(size_t label, const Candidate& c)
    {
        m_owner[c.key] = label;
        m_positions[label] = c.position;
    }

    bool Augment(size_t label)
    {
        for (const Candidate& c : (*m_candidates)[label]) {
            if (m_fixed.count(c.key) || !m_visited.insert(c.key).second)
                continue;
            const auto owner = m_owner.find(c.key);
            if (owner == m_owner.end() || Augment(owner->second)) {
                Own(label, c);
                return true;
            }
        }
        return false;
    }

    const std::vector<std::vector<Candidate>>* m_candidates = nullptr;
    std::vector<size_t>& m_positions;
    const std::set<Key>& m_fixed;
    std::map<Key, size_t> m_owner;
    std::set<Key> m_visited;
};

} // namespace

wxUniChar MnemonicKeyOf(wxUniChar c)
{
    const Key v = c.GetValue();
    if (v >= 'a' && v <= 'z')
        return wxUniChar(v - 0x20);
    if (v >= 0xE0 && v <= 0xFE && v != 0xF7)
        return wxUniChar(v - 0x20);
    if (v == 0xFF)
        return wxUniChar(0x178);
    // Latin Extended-A: pairs of capital and small letter, capital first,
    // with the pairing shifted by one between U+0139 and U+0148 and after
    // U+0178.
    if ((v >= 0x100 && v <= 0x137) || (v >= 0x14A && v <= 0x177))
        return wxUniChar(v & ~Key(1));
    if ((v >= 0x139 && v <= 0x148) || (v >= 0x179 && v <= 0x17E))
        return wxUniChar(v % 2 == 0 ? v - 1 : v);
    if (v >= 0x430 && v <= 0x44F)
        return wxUniChar(v - 0x20);
    if (v >= 0x450 && v <= 0x45F)
        return wxUniChar(v - 0x50);
    if ((v >= 0x460 && v <= 0x481) || (v >= 0x48A && v <= 0x4BF) || (v >= 0x4D0 && v <= 0x4FF))
        return wxUniChar(v & ~Key(1));
    if (v >= 0x4C1 && v <= 0x4CE)
        return wxUniChar(v % 2 == 0 ? v - 1 : v);
    if (v == 0x4CF)
        return wxUniChar(0x4C0);
    return c;
}

wxUniChar MnemonicKey(const wxString& label)
{
    const ParsedLabel parsed = Parse(label);
    return parsed.mark == wxString::npos ? wxUniChar(0) : MnemonicKeyOf(parsed.shown[parsed.mark]);
}

wxString ShownText(const wxString& label)
{
    const ParsedLabel parsed = Parse(label);
    return parsed.shown + parsed.accelerator;
}

wxString WithMnemonicAt(const wxString& shown, size_t position)
{
    wxString result;
    for (size_t i = 0; i < shown.length(); ++i) {
        const wxUniChar c = shown[i];
        if (i == position)
            result += '&';
        result += c;
        if (c == '&')
            result += '&';
    }
    return result;
}

wxString WithoutMnemonic(const wxString& label)
{
    const ParsedLabel parsed = Parse(label);
    return WithMnemonicAt(parsed.shown, wxString::npos) + parsed.accelerator;
}

std::vector<wxString> AssignMnemonics(const std::vector<MnemonicRequest>& labels, const std::vector<wxUniChar>& taken)
{
    std::vector<ParsedLabel> parsed;
    for (const MnemonicRequest& request : labels)
        parsed.push_back(Parse(request.label));

    std::set<Key> fixed;
    for (const wxUniChar key : taken)
        fixed.insert(MnemonicKeyOf(key).GetValue());
    std::vector<size_t> positions(labels.size(), wxString::npos);
    for (size_t i = 0; i < parsed.size(); ++i) {
        if (parsed[i].mark == wxString::npos)
            continue;
        if (fixed.insert(MnemonicKeyOf(parsed[i].shown[parsed[i].mark]).GetValue()).second)
            positions[i] = parsed[i].mark;
    }

    // Rounds of choice: the key a label had (only where it is free), then
    // letters; then letters or digits, where a label may give up a letter
    // for one of its digits so that another has a letter; last any key.
    std::vector<std::vector<std::vector<Candidate>>> rounds(4, std::vector<std::vector<Candidate>>(labels.size()));
    for (size_t i = 0; i < labels.size(); ++i)
        if (positions[i] == wxString::npos) {
            const std::vector<std::vector<Candidate>> own = CandidatesOf(parsed[i].shown, labels[i].previous);
            rounds[0][i] = own[0];
            rounds[1][i] = own[1];
            rounds[2][i] = own[1];
            rounds[2][i].insert(rounds[2][i].end(), own[2].begin(), own[2].end());
            for (const auto& tier : own)
                rounds[3][i].insert(rounds[3][i].end(), tier.begin(), tier.end());
        }
    KeyMatching matching(positions, fixed);
    for (size_t round = 0; round < rounds.size(); ++round)
        matching.Run(rounds[round], round != 0);

    std::vector<wxString> result;
    for (size_t i = 0; i < parsed.size(); ++i)
        result.push_back(WithMnemonicAt(parsed[i].shown, positions[i]) + parsed[i].accelerator);
    return result;
}

std::vector<wxString> AssignMnemonics(const std::vector<wxString>& labels, const std::vector<wxUniChar>& taken)
{
    std::vector<MnemonicRequest> requests;
    for (const wxString& label : labels)
        requests.push_back({label, 0});
    return AssignMnemonics(requests, taken);
}
