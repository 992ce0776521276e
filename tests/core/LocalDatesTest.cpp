/*
 * Checks the texts that dates and times get in each interface language. The first test passes a
 * language code to the formatting functions directly, and the second goes through InterfaceLocale,
 * which takes its language at Init. Both expect the same formats, whatever locales the system has.
 */
#include <gtest/gtest.h>

#include "ScopedLocale.h"
#include "app/InterfaceLanguage.h"
#include "app/LocalDates.h"

// Without generated system locales the toolkit's formats are the C
// library's ("12/18/26"): every interface language writes its own.
TEST(LocalDates, EachInterfaceLanguageWritesItsDates)
{
    // The 45 seconds are dropped and not rounded: the time reads 21:07, not 21:08.
    const wxDateTime evening(18, wxDateTime::Dec, 2026, 21, 7, 45);
    const wxDateTime morning(5, wxDateTime::Mar, 2027, 9, 3, 0); // single digits get their zero
    const struct {
        const char* language;
        const char* evening;
        const char* morning;
    } cases[] = {
        {"it_IT", "18/12/2026", "05/03/2027"},
        {"fr_FR", "18/12/2026", "05/03/2027"},
        {"es_ES", "18/12/2026", "05/03/2027"},
        {"en_GB", "18/12/2026", "05/03/2027"},
        {"de_DE", "18.12.2026", "05.03.2027"},
        {"ru_RU", "18.12.2026", "05.03.2027"},
        {"de_CH", "18.12.2026", "05.03.2027"}, // a regional variant writes as its language
        {"it", "18/12/2026", "05/03/2027"},
        {"pt_BR", "2026-12-18", "2027-03-05"}, // a language the program does not know
        {"", "2026-12-18", "2027-03-05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        EXPECT_EQ(FormatInterfaceDate(evening, c.language), c.evening);
        EXPECT_EQ(FormatInterfaceDate(morning, c.language), c.morning);
        EXPECT_EQ(FormatInterfaceTime(evening, c.language), "21:07") << "24 hours";
        EXPECT_EQ(FormatInterfaceTime(morning, c.language), "09:03");
        EXPECT_EQ(FormatInterfaceDateTime(evening, c.language), wxString(c.evening) + " 21:07");
    }
    // Midnight is written 00:00, neither 24:00 nor 12:00, also in English.
    EXPECT_EQ(FormatInterfaceTime(wxDateTime(1, wxDateTime::Jan, 2027, 0, 0, 0), "en_GB"), "00:00");
    EXPECT_EQ(FormatInterfaceDateTime(wxDateTime(), "it_IT"), "") << "no date, no text";
}

TEST(LocalDates, TheInterfaceLocaleWritesDatesInItsLanguage)
{
    const wxDateTime when(18, wxDateTime::Dec, 2026, 14, 5, 0);
    // Declared outside the loop, so it outlives each InterfaceLocale made inside it.
    ScopedLocale restored;
    // The first pair names its type because a list of bare braces gives the compiler nothing to
    // deduce the element type from.
    for (const auto& [language, text] : {std::pair<const char*, const char*>{"it_IT", "18/12/2026 14:05"},
             {"ru_RU", "18.12.2026 14:05"}, {"en_GB", "18/12/2026 14:05"}}) {
        InterfaceLocale locale;
        locale.Init(LanguageForCanonicalName(language), CORVANE_OUTPUT_DIR "/languages");
        EXPECT_EQ(locale.FormatDateTime(when), text) << language;
    }
}
