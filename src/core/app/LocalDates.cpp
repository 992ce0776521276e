/*
 * Turns a date and time into text by a pattern chosen from the language part of a canonical name;
 * the combined form joins the other two with a space, and an invalid date gives an empty string
 * throughout.
 */
#include "app/LocalDates.h"

namespace {

const char* DatePattern(const wxString& canonicalName)
{
    // A regional variant writes its dates as its language does.
    const wxString language = canonicalName.BeforeFirst('_').Lower();
    if (language == "de" || language == "ru")
        return "%d.%m.%Y";
    if (language == "it" || language == "fr" || language == "es" || language == "en")
        return "%d/%m/%Y";
    return "%Y-%m-%d";
}

} // namespace

wxString FormatInterfaceDate(const wxDateTime& when, const wxString& canonicalName)
{
    if (!when.IsValid())
        return wxString();
    return when.Format(DatePattern(canonicalName));
}

wxString FormatInterfaceTime(const wxDateTime& when, const wxString&)
{
    if (!when.IsValid())
        return wxString();
    return when.Format("%H:%M");
}

wxString FormatInterfaceDateTime(const wxDateTime& when, const wxString& canonicalName)
{
    // Tested here as well, since joining two empty results would leave a lone space.
    if (!when.IsValid())
        return wxString();
    return FormatInterfaceDate(when, canonicalName) + " " + FormatInterfaceTime(when, canonicalName);
}
