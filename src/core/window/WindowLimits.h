#pragma once

// The sash limits and the hinge types in one place: the size bounds that the
// rules and the bill test, the messages that name them, and what each hinge
// type means for the rest of the window.

#include <wx/intl.h>
#include <wx/string.h>

class CSerramento;
struct ValidationFailure;

// An inclusive range of sizes in mm, with the message that names it.
struct SizeRange {
    int min;
    int max;
    const char* message; // untranslated; both bounds appear in it

    constexpr bool Holds(int size) const { return size >= min && size <= max; }
};

inline constexpr SizeRange SASH_WIDTH_OVERLAPPING{
    360, 1700, wxTRANSLATE("La larghezza anta deve essere compresa tra 360 e 1700")};
inline constexpr SizeRange SASH_WIDTH_FLUSH{
    360, 1500, wxTRANSLATE("La larghezza anta deve essere compresa tra 360 e 1500")};
// A double window whose second sash is closed by one bolt and the nose.
inline constexpr SizeRange SASH_WIDTH_BOLT_AND_NOSE{
    430, 849, wxTRANSLATE("La larghezza anta deve essere compresa tra 430 e 849")};
inline constexpr SizeRange SASH_HEIGHT{700, 2700, wxTRANSLATE("L'altezza anta deve essere compresa tra 700 e 2700")};
inline constexpr SizeRange GLASS_THICKNESS{4, 50, wxTRANSLATE("Lo spessore del vetro deve essere compreso tra 4 e 50")};

// Sashes taller than this need the six-point kit (and a second sash its
// extra part).
inline constexpr int TALL_SASH_HEIGHT = 1400;
// Sashes wider than this need the horizontal pivot and the eight-point kit.
inline constexpr int WIDE_SASH_WIDTH = 1400;
// The eight-point kit does not fit narrower sashes.
inline constexpr int KIT8_MIN_WIDTH = 510;

constexpr bool IsTallSash(int height) { return height > TALL_SASH_HEIGHT; }
constexpr bool IsWideSash(int width) { return width > WIDE_SASH_WIDTH; }
constexpr bool Kit8Fits(int width) { return width >= KIT8_MIN_WIDTH; }

// A hinge type and what it means for the rest of the window.
struct HingeType {
    int code;                  // 1 to 6; 0 for none
    const char* text;          // untranslated item text; nullptr for none
    int a, b, c;               // load parameters of MaxGlassThickness
    bool flush;                // sash width limits, base kit family, standard pack only
    bool reinforcedGearboxes;  // the gearboxes are exchanged for the reinforced ones
    const wchar_t* loadColumn; // the PORTATA_ column of the kit tables; nullptr for none
    int finishArticle[2];      // the article listing the hinge finishes: standard, industrial pack
};

inline constexpr int HINGE_TYPE_COUNT = 6;

// The hinge type of a TipoCerniera code. A code outside the six types (0:
// none chosen) gets an overlapping type with no text, no load column and no
// finish article.
const HingeType& HingeClass(int code);

// The sash width range of a hinge type.
const SizeRange& SashWidthRange(int tipoCerniera);

// Which sizes are entered. The validation asks for a missing one; the bill
// waits for it without a word.
struct EnteredSizes {
    bool width, height, glass;
};

// The validation's size rules in their order, the first failing one with
// its control, or an empty failure. typed: which of the three size fields
// hold text; a blank one is missing, a 0 typed is out of range.
ValidationFailure SizeValidationFailure(const CSerramento& s, const EnteredSizes& typed);

// The bill's size checks in their order: the message of the first one the
// window fails, or empty. A size of 0 is not entered yet and passes.
wxString SizeCheckMessage(const CSerramento& s);
