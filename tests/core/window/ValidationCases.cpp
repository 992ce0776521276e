/*
 * Supplies the data for testing the window editor's validation: the rows of a small catalogue, and
 * a table of windows with the message and the control expected for each. A case starts from a
 * window that passes, alters it through the record or through the dialog's fields, and names the
 * first rule that objects. Cases with several faults at once pin down the order of the rules, and
 * neighbours such as 359 and 360 pin down their limits. The cases use identifiers from the rows
 * inserted here, so the two have to be changed together.
 */
#include "ValidationCases.h"

#include "app/Constants.h"
#include "document/Serramento.h"
#include "window/WindowEditor.h"

// Only inserts rows, so the tables must exist before it runs. Articles 359, 1717, 1760 and 1796
// are also among WindowFixture's standard rows, where ID is a primary key, so the two sets cannot
// go into the same T_ARTICLES table. Article 1130 is linked to finishes 1 and 2 but not to 7,
// although finish 7 exists.
const wxString VALIDATION_CATALOGUE_SQL
    = "INSERT INTO T_ARTICLES (ID, CODE_COMPLETE, NUM_PIECES) VALUES (359, 'QXM4418', 1), (1796, 'QXM4471', 1), "
      "(1760, 'P.60', 1), (1761, 'P.61', 1), (1717, 'H1717', 1), (1718, 'H1718', 1), (1719, 'H1719', 1), "
      "(1130, 'CR.1130', 1), (1150, 'MA.1150', 1);"
      "INSERT INTO T_FINISHINGS VALUES (1, 'ARGENTO'), (2, 'BRONZO'), (7, 'ZINCATO');"
      "INSERT INTO t_finishings_to_articles VALUES (1717, 1), (1718, 7), (1719, 2), (1130, 1), (1130, 2);"
      "INSERT INTO KVX_CREMONESI VALUES (1130, 'T', 'T', 1);"
      "INSERT INTO KVX_MARTELLINE VALUES (1150);"
      "INSERT INTO t_profiles_to_articles VALUES (30, 359), (30, 1761), (40, 1719), (40, 1796), (40, 1760);";

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<ValidationCase>& ValidationCases()
{
    // For width, height and glass, a 0 in the record counts as an empty field and brings the
    // "mancante" message, while a typed "0" counts as a value and brings the range message. Only
    // the typed member can tell the two apart.
    static const std::vector<ValidationCase> cases = {
        {"good", [](CSerramento&) {}, "", 0},
        {"no name beats everything else",
            [](CSerramento& w) {
                // Four values are wrong at once; only the name may be reported, which puts its
                // rule ahead of those for quantity, width and glass.
                w.Nome = "";
                w.Quantita = 0;
                w.LarghezzaAnta = 5;
                w.SpessoreVetro = 0;
            },
            "Nome del serramento mancante", ID_NOME},
        {"a name of spaces only", [](CSerramento&) {}, "Nome del serramento mancante", ID_NOME,
            [](WindowEditor& e) { e.m_txtNome.text = "   "; }},
        {"a name of blanks and tabs", [](CSerramento& w) { w.Nome = " \t "; }, "Nome del serramento mancante", ID_NOME},
        {"a name with spaces around", [](CSerramento& w) { w.Nome = "  Bagno "; }, "", 0},
        {"no quantity", [](CSerramento& w) { w.Quantita = 0; }, "Quantita' mancante", ID_QUANTITA},
        {"width left empty", [](CSerramento& w) { w.LarghezzaAnta = 0; }, "Larghezza anta mancante", ID_LARGHEZZA_ANTA},
        {"width emptied", [](CSerramento&) {}, "Larghezza anta mancante", ID_LARGHEZZA_ANTA,
            [](WindowEditor& e) { e.m_txtLarghezzaAnta.text = ""; }},
        {"width 0 typed", [](CSerramento&) {}, "La larghezza anta deve essere compresa tra 360 e 1700",
            ID_LARGHEZZA_ANTA, [](WindowEditor& e) { e.m_txtLarghezzaAnta.text = "0"; }},
        {"width empty comes before height empty",
            [](CSerramento& w) {
                // Both sizes are missing, and the width is the one reported.
                w.LarghezzaAnta = 0;
                w.AltezzaAnta = 0;
            },
            "Larghezza anta mancante", ID_LARGHEZZA_ANTA},
        {"width 359", [](CSerramento& w) { w.LarghezzaAnta = 359; },
            "La larghezza anta deve essere compresa tra 360 e 1700", ID_LARGHEZZA_ANTA},
        {"width 360", [](CSerramento& w) { w.LarghezzaAnta = 360; }, "", 0},
        {"width 1700 horizontal",
            [](CSerramento& w) {
                // The upper limit is included. Fulcro 1 is the horizontal pivot, without which any
                // width above 1400 is refused.
                w.LarghezzaAnta = 1700;
                w.Fulcro = 1;
                w.SpessoreVetro = 6;
            },
            "", 0},
        {"width 1701",
            [](CSerramento& w) {
                // With the horizontal pivot set, the pivot rule has nothing to object to, so the
                // message can only come from the range.
                w.LarghezzaAnta = 1701;
                w.Fulcro = 1;
            },
            "La larghezza anta deve essere compresa tra 360 e 1700", ID_LARGHEZZA_ANTA},
        {"height left empty", [](CSerramento& w) { w.AltezzaAnta = 0; }, "Altezza anta mancante", ID_ALTEZZA_ANTA},
        {"height 0 typed", [](CSerramento&) {}, "L'altezza anta deve essere compresa tra 700 e 2700", ID_ALTEZZA_ANTA,
            [](WindowEditor& e) { e.m_txtAltezzaAnta.text = "0"; }},
        {"height 699", [](CSerramento& w) { w.AltezzaAnta = 699; },
            "L'altezza anta deve essere compresa tra 700 e 2700", ID_ALTEZZA_ANTA},
        {"height 2700",
            [](CSerramento& w) {
                // The thickest glass a hinge type carries depends on the sash size, so a thin
                // glass is set here to keep the hinge rules from refusing the greatest height.
                w.AltezzaAnta = 2700;
                w.SpessoreVetro = 8;
            },
            "", 0},
        {"height 2701", [](CSerramento& w) { w.AltezzaAnta = 2701; },
            "L'altezza anta deve essere compresa tra 700 e 2700", ID_ALTEZZA_ANTA},
        {"glass left empty", [](CSerramento& w) { w.SpessoreVetro = 0; }, "Spessore vetro mancante", ID_SPESSORE_VETRO},
        {"glass 0 typed", [](CSerramento&) {}, "Lo spessore del vetro deve essere compreso tra 4 e 50",
            ID_SPESSORE_VETRO, [](WindowEditor& e) { e.m_txtSpessoreVetro.text = "0"; }},
        {"glass 3", [](CSerramento& w) { w.SpessoreVetro = 3; },
            "Lo spessore del vetro deve essere compreso tra 4 e 50", ID_SPESSORE_VETRO},
        {"glass 4", [](CSerramento& w) { w.SpessoreVetro = 4; }, "", 0},
        {"glass 50", [](CSerramento& w) { w.SpessoreVetro = 50; }, "", 0},
        {"glass 51", [](CSerramento& w) { w.SpessoreVetro = 51; },
            "Lo spessore del vetro deve essere compreso tra 4 e 50", ID_SPESSORE_VETRO},
        {"double without second width", [](CSerramento& w) { w.Tipologia = 1; }, "Larghezza anta affiancata mancante",
            ID_LARGHEZZA_AFFIANCATA},
        {"1400 vertical",
            [](CSerramento& w) {
                // 1400 is the last width that may keep the vertical pivot; the next case changes
                // nothing but the width and is refused.
                w.LarghezzaAnta = 1400;
                w.SpessoreVetro = 10;
            },
            "", 0},
        {"1450 vertical",
            [](CSerramento& w) {
                w.LarghezzaAnta = 1450;
                w.SpessoreVetro = 10;
            },
            "NON ESEGUIBILE: per larghezze superiori a 1400 mm e' obbligatorio il fulcro orizzontale", ID_FULCRO},
        // The rules force the horizontal pivot for a handle below 350 mm.
        {"1450 vertical with a low handle",
            [](CSerramento& w) {
                w.LarghezzaAnta = 1450;
                w.SpessoreVetro = 10;
                // The record still holds the vertical pivot when the dialog opens, hence the
                // message. Once the rules have forced the horizontal one the window passes, hence
                // the "" for afterRules; the {} before it only fills the place of typed.
                w.AltCremMartInf350 = true;
            },
            "NON ESEGUIBILE: per larghezze superiori a 1400 mm e' obbligatorio il fulcro orizzontale", ID_FULCRO, {},
            ""},
        // The rules take the kit off a narrow sash.
        {"8-point kit at 509",
            [](CSerramento& w) {
                // One millimetre below the limit. RodsTest shows the same boundary: with this kit,
                // rod D starts at width 510.
                w.LarghezzaAnta = 509;
                w.Kit8PuntiChiusura = true;
            },
            "Non e' possibile selezionare il Kit 8 punti di chiusura per larghezze inferiori a 510", ID_LARGHEZZA_ANTA,
            {}, ""},
        {"8-point kit at 510",
            [](CSerramento& w) {
                w.LarghezzaAnta = 510;
                w.Kit8PuntiChiusura = true;
            },
            "", 0},
        {"no hinge type", [](CSerramento& w) { w.TipoCerniera = 0; }, "Non e' stata selezionata nessuna cerniera",
            ID_TIPO_CERNIERA},
        // 1700 x 2700: 9, 11 and 14 mm at most with the three hinge types of the profile.
        {"no type feasible for the glass",
            [](CSerramento& w) {
                // 50 mm is still within the general range of 4 to 50, so the hinge rule is the one
                // that answers. The message quotes the greatest of the three limits, 14, and
                // points to the glass, since a thinner one would help.
                w.SpessoreVetro = 50;
                w.AltezzaAnta = 2700;
                w.LarghezzaAnta = 1700;
                w.Fulcro = 1;
            },
            "Non eseguibile: vetro massimo 14 mm con ogni cerniera", ID_SPESSORE_VETRO},
        // 1450 x 800: 1, 15 and 15 mm.
        {"1450 x 800 with a 20 mm glass",
            [](CSerramento& w) {
                w.LarghezzaAnta = 1450;
                w.AltezzaAnta = 800;
                // 20 mm passes the general range but exceeds 15, the greatest of the three limits.
                w.SpessoreVetro = 20;
                w.Fulcro = 1;
            },
            "Non eseguibile: vetro massimo 15 mm con ogni cerniera", ID_SPESSORE_VETRO},
        // 1700 x 700: no hinge type carries the sash, whatever the glass.
        {"no type carries the sash",
            [](CSerramento& w) {
                w.LarghezzaAnta = 1700;
                w.AltezzaAnta = 700;
                // 4 mm is the thinnest glass allowed, so no other glass could help; the message
                // therefore quotes no limit and points to the width.
                w.SpessoreVetro = 4;
                w.Fulcro = 1;
            },
            "Non eseguibile: nessuna cerniera per queste misure", ID_LARGHEZZA_ANTA},
        {"selected type not feasible",
            [](CSerramento& w) {
                // Another hinge type must still carry this glass, or the message would be the one
                // for no feasible type. The control to put right is therefore the hinge type, not
                // the glass.
                w.SpessoreVetro = 25;
                w.AltezzaAnta = 1800;
                w.LarghezzaAnta = 1100;
            },
            "Non eseguibile con la cerniera selezionata", ID_TIPO_CERNIERA},
        // 1700 x 2700: 9, 11 and 14 mm; hinge type 1 is selected.
        {"glass too thick for the hinge chosen",
            [](CSerramento& w) {
                w.LarghezzaAnta = 1700;
                w.AltezzaAnta = 2700;
                // 10 mm is above the 9 mm of the selected type but within the 11 and 14 mm of the
                // others, so changing the hinge type is enough.
                w.SpessoreVetro = 10;
                w.Fulcro = 1;
            },
            "Non eseguibile con la cerniera selezionata", ID_TIPO_CERNIERA},
        {"no hinge finish", [](CSerramento& w) { w.FinituraCernieraID = -1; },
            "Non e' stata selezionata nessuna finitura per la cerniera", ID_FINITURA_CERNIERA},
        {"no handle", [](CSerramento& w) { w.CodiceComandoID = -1; },
            "Non e' stata selezionata nessuna cremonese o martellina", ID_CODICE_COMANDO},
        {"no handle finish", [](CSerramento& w) { w.FinituraComandoID = -1; },
            "Non e' stata selezionata nessuna finitura per cremonese o martellina", ID_FINITURA_COMANDO},
        {"a handle finish the handle lacks", [](CSerramento& w) { w.FinituraComandoID = 7; },
            "Non e' stata selezionata nessuna finitura per cremonese o martellina", ID_FINITURA_COMANDO},
        {"lever handle 'Nessuna' needs no finish",
            [](CSerramento& w) {
                w.TipoComando = 1;
                // NO_HANDLE is a valid choice, unlike the -1 of the "no handle" case, which means
                // nothing was selected. It also lifts the demand for a finish.
                w.CodiceComandoID = NO_HANDLE;
                w.FinituraComandoID = -1;
            },
            "", 0},
        {"double without keeper",
            [](CSerramento& w) {
                // The second width is given because its own rule would otherwise answer first, as
                // in "double without second width".
                w.Tipologia = 1;
                w.LarghezzaAntaAffiancata = 700;
            },
            "Non e' stata selezionata nessuna ferrogliera", ID_FERROGLIERE},
        {"double with keeper, bolt from the profile",
            [](CSerramento& w) {
                w.Tipologia = 1;
                w.LarghezzaAntaAffiancata = 700;
                // Keeper 359 belongs to profile 30. No bolt is set in the record: the dialog
                // selects the profile's own, 1761.
                w.FerrogliereID = 359;
            },
            "", 0},
        {"double without bolt",
            [](CSerramento& w) {
                // Same record as the case before. Since the dialog selects a bolt by itself, the
                // choice has to be cleared after opening to reach this rule.
                w.Tipologia = 1;
                w.LarghezzaAntaAffiancata = 700;
                w.FerrogliereID = 359;
            },
            "Non e' stato selezionato nessun paletto", ID_PALETTO, [](WindowEditor& e) { e.m_choPaletto.Select(-1); }},
    };
    return cases;
}
