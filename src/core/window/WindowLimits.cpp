/*
 * Holds the table of hinge types and checks a window's sizes against the limits. Validation and
 * bill share one ordered walk that stops at the first failure. They differ in how a missing size
 * is treated and in a few rules that only one of them applies. The hinge type decides which sash
 * width range the walk uses.
 */
#include "window/WindowLimits.h"

#include "document/Serramento.h"
#include "window/WindowEditor.h"

namespace {

// code, item text, a, b, c, flush, reinforced gearboxes, load column,
// finish articles {standard, industrial}
const HingeType HINGE_TYPES[HINGE_TYPE_COUNT] = {
    {1, wxTRANSLATE("Portata max 110 Kg sormonto"), 110, 40, 100, false, false, wxS("PORTATA_110"), {1717, 1718}},
    {2, wxTRANSLATE("Portata max 140 Kg sormonto"), 140, 60, 130, false, false, wxS("PORTATA_140"), {1722, 1718}},
    {3, wxTRANSLATE("Portata max 170 Kg sormonto"), 170, 60, 130, false, true, wxS("PORTATA_170"), {1723, 1724}},
    {4, wxTRANSLATE("Portata max 70 Kg compl. int."), 110, 25, 70, true, true, wxS("PORTATA_70"), {1719, 1719}},
    {5, wxTRANSLATE("Portata max 70 Kg compl. int. dente 4 mm"), 110, 25, 70, true, true, wxS("PORTATA_70_CON_DENTE"),
        {1720, 1720}},
    {6, wxTRANSLATE("Portata max 70 Kg compl. int. H battuta 10 mm"), 110, 25, 70, true, true,
        wxS("PORTATA_70_BATTUTA_10"), {1899, 1899}},
};

const HingeType NO_HINGE_TYPE{0, nullptr, 0, 0, 0, false, false, nullptr, {0, 0}};

enum class SizeCheck { Validation, Bill };

// Both checks walk the same rules in the same order; the validation adds
// the missing fields and the eight-point kit, the bill the bolt-and-nose
// width.
ValidationFailure FirstSizeFailure(const CSerramento& s, SizeCheck check, const EnteredSizes& entered)
{
    const bool validating = check == SizeCheck::Validation;
    const int w = s.LarghezzaAnta;
    const int h = s.AltezzaAnta;
    const int g = s.SpessoreVetro;

    if (!entered.width) {
        if (validating)
            return {_("Larghezza anta mancante"), ID_LARGHEZZA_ANTA};
    } else {
        // The upper bound depends on the hinge type: a width of 1600 passes with type 1, limit
        // 1700, but fails with type 4, limit 1500.
        const SizeRange& widths = SashWidthRange(s.TipoCerniera);
        if (!widths.Holds(w))
            return {wxGetTranslation(widths.message), ID_LARGHEZZA_ANTA};
        // This narrower range applies only in the bill: a double window 900 mm wide can pass the
        // validation and still stop here, above 849.
        const bool boltAndNose = s.Tipologia == 1 && s.ChiusuraAntaAffiancata == 1;
        if (!validating && boltAndNose && !SASH_WIDTH_BOLT_AND_NOSE.Holds(w))
            return {wxGetTranslation(SASH_WIDTH_BOLT_AND_NOSE.message), ID_LARGHEZZA_ANTA};
    }
    if (!entered.height) {
        if (validating)
            return {_("Altezza anta mancante"), ID_ALTEZZA_ANTA};
    } else if (!SASH_HEIGHT.Holds(h)) {
        return {wxGetTranslation(SASH_HEIGHT.message), ID_ALTEZZA_ANTA};
    }
    if (!entered.glass) {
        if (validating)
            return {_("Spessore vetro mancante"), ID_SPESSORE_VETRO};
    } else if (!GLASS_THICKNESS.Holds(g)) {
        return {wxGetTranslation(GLASS_THICKNESS.message), ID_SPESSORE_VETRO};
    }
    // The second sash's width only has to be positive; no range is applied to it.
    if (validating && s.Tipologia == 1 && s.LarghezzaAntaAffiancata <= 0)
        return {_("Larghezza anta affiancata mancante"), ID_LARGHEZZA_AFFIANCATA};
    // A width not entered is 0 in the bill and so never wide. Exactly 1400 passes with any pivot;
    // 1401 with Fulcro 0 fails.
    if (IsWideSash(w) && s.Fulcro == 0)
        return {
            _("NON ESEGUIBILE: per larghezze superiori a 1400 mm e' obbligatorio il fulcro orizzontale"), ID_FULCRO};
    // The kit cannot be chosen below its width: the width is what to change.
    if (validating && s.Kit8PuntiChiusura && !Kit8Fits(w))
        return {_("Non e' possibile selezionare il Kit 8 punti di chiusura per larghezze inferiori a 510"),
            ID_LARGHEZZA_ANTA};
    return {};
}

} // namespace

const HingeType& HingeClass(int code)
{
    // The code is the table position plus one, so the rows must stay in code order without gaps:
    // code 4 reads HINGE_TYPES[3]. A new row also needs HINGE_TYPE_COUNT raised.
    if (code < 1 || code > HINGE_TYPE_COUNT)
        return NO_HINGE_TYPE;
    return HINGE_TYPES[code - 1];
}

const SizeRange& SashWidthRange(int tipoCerniera)
{
    return HingeClass(tipoCerniera).flush ? SASH_WIDTH_FLUSH : SASH_WIDTH_OVERLAPPING;
}

ValidationFailure SizeValidationFailure(const CSerramento& s, const EnteredSizes& typed)
{
    return FirstSizeFailure(s, SizeCheck::Validation, typed);
}

wxString SizeCheckMessage(const CSerramento& s)
{
    // The record cannot tell a blank field from a typed 0, so anything not above 0 counts as not
    // entered and skips its range check. The failure's control is dropped, as the bill needs only
    // the text.
    const EnteredSizes entered{s.LarghezzaAnta > 0, s.AltezzaAnta > 0, s.SpessoreVetro > 0};
    return FirstSizeFailure(s, SizeCheck::Bill, entered).message;
}
