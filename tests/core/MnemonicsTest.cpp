/*
 * Checks how labels carry their mnemonic, the letter marked by an ampersand that works as a
 * keyboard key. One group of tests reads a label: its key, the text shown, and the label with the
 * mark removed. The others hand whole sets of labels to AssignMnemonics and compare the marked
 * result, including keys that are taken elsewhere and keys a label had before. Keys are compared
 * as capitals throughout, so "a" and "A" count as one.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/Mnemonics.h"

namespace {

// The literals in this file are UTF-8. Converting them explicitly keeps the Cyrillic and accented
// letters right whatever locale the tests run in.
wxString U8(const char* text) { return wxString::FromUTF8(text); }

std::vector<wxString> Texts(std::initializer_list<const char*> texts)
{
    std::vector<wxString> result;
    for (const char* text : texts)
        result.push_back(U8(text));
    return result;
}

} // namespace

TEST(Mnemonics, ReadsTheToolkitNotation)
{
    // An ampersand marks the character after it, and a doubled one stands for itself. In "&&&Ab"
    // the first two give a shown ampersand and the third marks A. One before a space or at the end
    // is plain text, and after the first mark a further one is plain too. The last column is again
    // a label, so plain ampersands are doubled there, while the third column is text as the user
    // sees it.
    const struct {
        const char* label;
        const char* key; // empty: no mnemonic
        const char* shown;
        const char* withoutMnemonic;
    } cases[] = {
        {"&File", "F", "File", "File"},
        {"Sal&va", "V", "Salva", "Salva"},
        {"Disegni && quote", "", "Disegni & quote", "Disegni && quote"},
        {"Disegni & quote", "", "Disegni & quote", "Disegni && quote"},
        {"Fine&", "", "Fine&", "Fine&&"},
        {"&Uno &Due", "U", "Uno &Due", "Uno &&Due"},
        {"&&&Ab", "A", "&Ab", "&&Ab"},
        {"&Apri\tCtrl-O", "A", "Apri\tCtrl-O", "Apri\tCtrl-O"},
        {"С&правка", "П", "Справка", "Справка"},
        {"&ёлка", "Ё", "ёлка", "ёлка"},
        {"&7 giorni", "7", "7 giorni", "7 giorni"},
        {"&?", "?", "?", "?"},
        {"", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const wxString label = U8(c.label);
        const wxString key = U8(c.key);
        // A label without a mnemonic gives the character 0, which the table writes as an empty
        // key.
        EXPECT_EQ(MnemonicKey(label), key.empty() ? wxUniChar(0) : key[0]);
        EXPECT_EQ(ShownText(label), U8(c.shown));
        EXPECT_EQ(WithoutMnemonic(label), U8(c.withoutMnemonic));
    }
}

TEST(Mnemonics, KeysCompareWithoutCase)
{
    // Letters outside ASCII have to be raised to capitals as well, in Latin and Cyrillic. One
    // without a single capital, such as "ß", stays as it is, and so do digits and signs.
    const struct {
        const char* character;
        const char* key;
    } cases[] = {
        {"a", "A"},
        {"Z", "Z"},
        {"é", "É"},
        {"ÿ", "Ÿ"},
        {"ß", "ß"},
        {"ā", "Ā"},
        {"ł", "Ł"},
        {"Ł", "Ł"},
        {"ž", "Ž"},
        {"д", "Д"},
        {"я", "Я"},
        {"ё", "Ё"},
        {"ґ", "Ґ"},
        {"Д", "Д"},
        {"7", "7"},
        {"?", "?"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MnemonicKeyOf(U8(c.character)[0]), U8(c.key)[0]) << c.character;
}

TEST(Mnemonics, EveryLabelGetsAKeyOfItsOwn)
{
    // The rows show the order of preference: the first letters of words, then other letters, then
    // digits, then any shown character. In "Stampa per ordine" the S is taken by "Salva", so the p
    // that starts a word wins over the nearer t. Mnemonics already present are set aside first, so
    // "Apri" moves to p when "&Annulla" follows it.
    const struct {
        const char* what;
        std::vector<wxString> labels;
        std::vector<wxString> expected;
    } cases[] = {
        // The two menu titles used to share their first letter.
        {"Russian menu bar", Texts({"Файл", "Modifica", "Сервис", "Справка"}),
            Texts({"&Файл", "&Modifica", "&Сервис", "С&правка"})},
        {"a word's first letter before the other letters", Texts({"Salva", "Stampa per ordine"}),
            Texts({"&Salva", "Stampa &per ordine"})},
        {"then the other letters", Texts({"Apri", "Annulla"}), Texts({"&Apri", "A&nnulla"})},
        {"capitals and small letters are one key", Texts({"file", "Fine"}), Texts({"&file", "F&ine"})},
        {"Cyrillic capitals and small letters too", Texts({"Справка", "сервис"}), Texts({"&Справка", "с&ервис"})},
        {"a translation's own mnemonic stays and is avoided", Texts({"Apri", "&Annulla"}),
            Texts({"A&pri", "&Annulla"})},
        {"the second of two equal mnemonics gives way", Texts({"&Uno", "&Una"}), Texts({"&Uno", "U&na"})},
        {"digits after letters", Texts({"ab", "ba", "ab 6"}), Texts({"&ab", "&ba", "ab &6"})},
        {"any shown character last", Texts({"?"}), Texts({"&?"})},
        {"an ampersand is doubled and never a mnemonic", Texts({"& più", "Più&"}), Texts({"&& &più", "P&iù&&"})},
        {"an earlier label moves so that a later one has a key", Texts({"AB", "A"}), Texts({"A&B", "&A"})},
        {"a label with nothing left stays without", Texts({"A", "a"}), Texts({"&A", "a"})},
        {"the accelerator is kept and gives no key", Texts({"N\tCtrl-X", "n\tCtrl-Shift-Y"}),
            Texts({"&N\tCtrl-X", "n\tCtrl-Shift-Y"})},
        {"after an apostrophe a word starts", Texts({"Quantita'", "Licenza d'uso"}),
            Texts({"&Quantita'", "&Licenza d'uso"})},
        {"blank labels", Texts({"", "   "}), Texts({"", "   "})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<wxString> result = AssignMnemonics(c.labels);
        EXPECT_EQ(result, c.expected);
        // Once given, the mnemonics stay as they are.
        EXPECT_EQ(AssignMnemonics(result), result);
    }
}

TEST(Mnemonics, KeysTakenElsewhereAreAvoided)
{
    // A frame's labels beside its menu bar "File", "Modifica", "Strumenti", "?".
    const std::vector<wxUniChar> menuBar = {'F', 'M', 'S', '?'};
    // C is free for the first label. M and S belong to the menu bar, so "Modifica" moves to o and
    // "Salva" to a. In the second call the taken key is a small m, which still blocks the capital.
    EXPECT_EQ(AssignMnemonics(Texts({"Cliente:", "Modifica", "Salva"}), menuBar),
        Texts({"&Cliente:", "M&odifica", "S&alva"}));
    // Also a mnemonic a label already carries.
    EXPECT_EQ(AssignMnemonics(Texts({"&Modifica"}), {'m'}), Texts({"M&odifica"}));
}

TEST(Mnemonics, AChangedLabelKeepsItsKeyWhenItCan)
{
    const struct {
        const char* what;
        const char* label;
        wxUniChar previous;
        const char* expected;
    } cases[] = {
        {"a letter the new text holds", "Altezza martellina inferiore a 350 mm", 'I',
            "Altezza martellina &inferiore a 350 mm"},
        {"where a word starts with it", "Tasto antiscasso", 'a', "Tasto &antiscasso"},
        {"a letter it no longer holds", "Altezza martellina inferiore a 350 mm", 'C',
            "&Altezza martellina inferiore a 350 mm"},
        {"a letter another label has", "Kit 8 punti", 'O', "&Kit 8 punti"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A previous key of 0 means the label had none. "&OK" stands first with its own mark,
        // which must stay while the second label is worked out.
        const std::vector<wxString> result
            = AssignMnemonics(std::vector<MnemonicRequest>{{"&OK", 0}, {U8(c.label), c.previous}});
        ASSERT_EQ(result.size(), 2u);
        EXPECT_EQ(result[0], "&OK");
        EXPECT_EQ(result[1], U8(c.expected));
    }
}

// The labels are matched to keys as a set and not one after the other. With "abc", "ab" and "a",
// the last can only take a, which pushes "ab" to b and "abc" to c.
TEST(Mnemonics, AsManyLabelsAsTheirLettersAllowGetOne)
{
    // In order, each taking its first free letter, "a" would find none left.
    EXPECT_EQ(AssignMnemonics(Texts({"abc", "ab", "a"})), Texts({"ab&c", "a&b", "&a"}));
    // An earlier label takes another letter rather than leave a later one a digit...
    EXPECT_EQ(AssignMnemonics(Texts({"ab", "a9"})), Texts({"a&b", "&a9"}));
    // ...and a digit when that is what lets the later one have a key at all.
    EXPECT_EQ(AssignMnemonics(Texts({"a1", "a"})), Texts({"a&1", "&a"}));
    // Five labels over three letters: three keys, all different.
    const std::vector<wxString> result = AssignMnemonics(Texts({"bca", "ab", "b", "a", "c"}));
    // Labels without a key are left out, as their 0 would otherwise count as one more key. Equal
    // keys fall together in the set, so a count of 3 means three different ones.
    std::set<wxUint32> keys;
    for (const wxString& label : result)
        if (MnemonicKey(label) != 0)
            keys.insert(MnemonicKey(label).GetValue());
    EXPECT_EQ(keys.size(), 3u);
}
