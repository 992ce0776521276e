#!/usr/bin/env python3
"""Coverage check of a Corvane catalogue database.

Usage: check_catalogue.py CATALOGUE.zvtdata

Runs, on the built catalogue, the same SQL the window dialog and the job
header run (same text, integer values spliced in) and checks that every
window the dialog accepts gets a complete bill of materials:

  * a grid of sash sizes (widths 360-1700, heights 700-2700, a regular step
    plus every range bound of the selection tables and its neighbours, so
    each constant stretch of every size range is visited) times every hand,
    pack, operation, pivot and hinge type, single and double sash: base kit,
    arms (or the short arms of the bolt-and-nose closing), hinges and
    second-sash parts each return rows, with one article per part family,
    and the base kit carries the gearbox whose code the dialog exchanges;
  * handle lists for both handle types, operations and hands, with a
    description and finishes for every handle;
  * hinge finishes for every hinge type and pack, available on every
    finished hinge line;
  * every article the rules name by identifier (keepers, bolts, closing
    kits, rods, replacements ...) present, enabled, described;
  * a description in each of the six languages for every article;
  * extruders and profiles of the job header and the profile rules.

Windows the program refuses are skipped as the program skips them: sizes
outside the valid ranges, widths over 1400 with a vertical pivot, flush
hinge widths over 1500, bolt-and-nose closing outside widths 430-849, hinge
types whose maximum glass thickness at that size is below the 4 mm minimum,
flush hinges in industrial pack (the dialog forces the standard pack) and a
vertical pivot with industrial pack and Logica operation (the dialog forces
the horizontal pivot).

Prints a summary; exits 1 listing the first failures, 0 when all pass.
Standard library only.
"""

import math
import pathlib
import sqlite3
import sys
import time

LANGUAGES = (1, 2, 3, 4, 5, 6)
LANGUAGE_NAMES = {1: "Italian", 2: "French", 3: "German", 4: "English", 5: "Spanish", 6: "Russian"}
NO_EXTRUDER = -1000
MIN_W, MAX_W, MAX_W_FLUSH = 360, 1700, 1500
MIN_H, MAX_H = 700, 2700
MIN_GLASS = 4
MAX_W_VERTICAL_PIVOT = 1400
BOLT_NOSE_W = (430, 849)
SHOW_FAILURES = 40

# Hinge types: code -> (a, b, c, flush) load parameters of the glass limit.
HINGE_TYPES = {
    1: (110, 40, 100, False),
    2: (140, 60, 130, False),
    3: (170, 60, 130, False),
    4: (110, 25, 70, True),
    5: (110, 25, 70, True),
    6: (110, 25, 70, True),
}
PORTATA = {1: "PORTATA_110", 2: "PORTATA_140", 3: "PORTATA_170", 4: "PORTATA_70",
           5: "PORTATA_70_CON_DENTE", 6: "PORTATA_70_BATTUTA_10"}
# Article whose finishes are the hinge finishes, by hinge type and pack.
HINGE_FINISH_ARTICLE = {
    (1, 0): 1717, (1, 1): 1718, (2, 0): 1722, (2, 1): 1718, (3, 0): 1723, (3, 1): 1724,
    (4, 0): 1719, (4, 1): 1719, (5, 0): 1720, (5, 1): 1720, (6, 0): 1899, (6, 1): 1899,
}

# Articles the window rules and the bill name by identifier.
FIXED_IDS = sorted(
    {359, 1796, 1899, 1740, 1741, 1767, 1771, 1776, 1847, 1848}
    | set(range(1717, 1725)) | set(range(1760, 1766)) | set(range(1117, 1121))
    | set(range(1725, 1736)) | set(range(1743, 1747)) | set(range(1813, 1817)))
FIXED_CODES = {359: "QXM4418", 1796: "QXM4471"}
# (right-hand article, left-hand article) pairs chosen by the opening side.
RIGHT_LEFT_PAIRS = [(1743, 1744), (1745, 1746), (1740, 1741)]
# Handles the handle list exchanges when the opening side changes.
HANDLE_PAIRS = [(1117, 1118), (1119, 1120)]
# Code exchanges of the bill: code -> replacement ids (French 300 mm handle,
# heavy/flush hinge variant).
EXCHANGED_CODES = {"7150.L": (1813, 1815), "7150.R": (1814, 1816),
                   "7150.2L": (1813, 1848), "7150.2R": (1814, 1847)}
# Gearbox code a base kit must carry: (Apertura, Fulcro) -> code.
GEARBOX_CODE = {(0, 0): "7150.L", (1, 0): "7150.R", (0, 1): "7150.2L", (1, 1): "7150.2R"}

# Rod bands (inclusive): (low, high, article).
ROD_A = [(700, 899, 1726), (900, 1099, 1727), (1100, 1299, 1728), (1300, 1499, 1729),
         (1500, 1699, 1730), (1700, 1899, 1731), (1900, 2099, 1732), (2100, 2299, 1734),
         (2300, 2499, 1733), (2500, 2700, 1735)]
ROD_B = [(795, 944, 1725), (945, 1144, 1726), (1145, 1344, 1727), (1345, 1544, 1728), (1545, 1700, 1729)]
ROD_C = [(700, 1299, 1726), (1300, 1699, 1727), (1700, 2099, 1728), (2100, 2499, 1729), (2500, 2700, 1730)]
ROD_D = [(510, 1199, 1725), (1200, 1700, 1726)]

# Part families every bill needs from each kit query (T_ARTICLES.FAMIGLIA).
REQUIRED_FAMILIES = {
    "base kit": {"KIT_BASE", "SCATOLA"},
    "arms": {"BRACCIO"},
    "bolt-and-nose arms": {"BRACCIO"},
    "hinges": {"CERNIERA", "SUPPORTO"},
    "second sash": {"CERNIERA_AA", "ASTA_AA"},
}

# Columns the program reads, with their exact (case-sensitive) names.
REQUIRED_COLUMNS = {
    "DATI_SERVIZIO": ["ID", "testo"],
    "T_ARTICLES": ["ID", "CODE_COMPLETE", "NUM_PIECES", "ENABLED", "DESTRO", "SINISTRO",
                   "CONF_STANDARD", "CONF_INDUSTRIALE"],
    "T_ARTICLE_SHORT_DESCS": ["ARTICLE_ID", "LANGUAGE_ID", "DESCRIPTION"],
    "T_FINISHINGS": ["ID", "CODE"],
    "t_finishings_to_articles": ["article_id", "finishing_id"],
    "t_profiles_to_articles": ["article_id", "profile_id"],
    "T_PROFILE_PRODUCERS": ["ID", "NAME", "CAT"],
    "T_PROFILES": ["ID", "PROFILE_PRODUCER_ID", "DESCRIPTION", "PR_ELIMINATO", "CAT"],
    "KVX_CREMONESI": ["ID", "MAN_LOGICA", "MAN_TRADIZIONALE", "ORDINAMENTO"],
    "KVX_MARTELLINE": ["ID"],
    "KVX_KIT_BASE": ["ID", "SORMONTO", "COMPLANARE", "MAN_LOGICA", "MAN_TRADIZIONALE",
                     "FULCRO_ORIZZONTALE", "FULCRO_VERTICALE", "L_MIN", "L_MAX", "H_MIN", "H_MAX"],
    "KVX_BRACCI": ["ID", "MAN_LOGICA", "MAN_TRADIZIONALE", "L_MIN", "L_MAX", "H_MIN", "H_MAX"],
    "KVX_BRACCI_PALETTO_NASELLO": ["ID", "MAN_LOGICA", "MAN_TRADIZIONALE", "L_MIN", "L_MAX", "H_MIN", "H_MAX"],
    "KVX_CERNIERE": ["ID", "FINITURA"] + [PORTATA[t] for t in range(1, 7)],
    "KVX_ANTA_AFFIANCATA": ["ID", "FINITURA"] + [PORTATA[t] for t in range(1, 7)] + ["H_MIN", "H_MAX"],
}
FLAG_COLUMNS = {
    "T_ARTICLES": ["ENABLED", "DESTRO", "SINISTRO", "CONF_STANDARD", "CONF_INDUSTRIALE"],
    "KVX_CREMONESI": ["MAN_LOGICA", "MAN_TRADIZIONALE"],
    "KVX_KIT_BASE": ["SORMONTO", "COMPLANARE", "MAN_LOGICA", "MAN_TRADIZIONALE",
                     "FULCRO_ORIZZONTALE", "FULCRO_VERTICALE"],
    "KVX_BRACCI": ["MAN_LOGICA", "MAN_TRADIZIONALE"],
    "KVX_BRACCI_PALETTO_NASELLO": ["MAN_LOGICA", "MAN_TRADIZIONALE"],
    "KVX_CERNIERE": ["FINITURA"] + [PORTATA[t] for t in range(1, 7)],
    "KVX_ANTA_AFFIANCATA": ["FINITURA"] + [PORTATA[t] for t in range(1, 7)],
}
RANGE_TABLES = {"KVX_KIT_BASE": True, "KVX_BRACCI": True, "KVX_BRACCI_PALETTO_NASELLO": True,
                "KVX_ANTA_AFFIANCATA": False}  # table -> has width columns


# --------------------------------------------------------------- glass limit
INT_MIN = -2147483648


def _round_thickness(u, v):
    if not (math.isfinite(u) and math.isfinite(v)):
        return INT_MIN
    fu, fv = math.floor(u), math.floor(v)
    if not (-2 ** 31 <= fu < 2 ** 31 and -2 ** 31 <= fv < 2 ** 31):
        return INT_MIN
    return fu + 1 if fv > fu else fu


def max_glass_thickness(H, L, a, b, c):
    """Largest glass thickness (mm) a hinge type carries on an H x L sash."""
    def div(n, d):
        return n / d if d != 0 else (math.copysign(math.inf, n) if n != 0 else math.nan)

    def weight(x):
        return div(x * 1000000 - 3.7 * 1000 * (H + L), (H - 100) * (L - 100) * 2.5)

    def moment(x):
        return div(H * x * 1000000 - (L * 0.5) * ((H + L) * 3.7 * 1000),
                   (L * 0.5) * ((L - 100) * (H - 100) * 2.5))

    def moment_offset(x):
        return div((H * x - L * 50) * 1000000 - (L * 0.5) * ((H + L) * 2 * 1850),
                   (L * 0.5) * ((L - 100) * (H - 100) * 2.5))

    return min(_round_thickness(weight(a), weight(a + 1)),
               _round_thickness(moment(b), moment(b + 1)),
               _round_thickness(moment_offset(c), moment_offset(c + 1)))


def hinge_type_usable(t, W, H):
    a, b, c, flush = HINGE_TYPES[t]
    if flush and W > MAX_W_FLUSH:
        return False
    return max_glass_thickness(H, W, a, b, c) >= MIN_GLASS


# --------------------------------------------------------------- SQL texts
def lookup_query(article, language):
    return ("SELECT T_ARTICLES.CODE_COMPLETE, T_ARTICLES.NUM_PIECES, T_ARTICLE_SHORT_DESCS.DESCRIPTION "
            "FROM T_ARTICLES INNER JOIN T_ARTICLE_SHORT_DESCS "
            "ON T_ARTICLES.ID = T_ARTICLE_SHORT_DESCS.ARTICLE_ID "
            "WHERE T_ARTICLE_SHORT_DESCS.LANGUAGE_ID = " + str(language) +
            " AND T_ARTICLES.ID = " + str(article))


def kit_query_head(table, mirror, extra, language, apertura, confezionamento):
    q = "SELECT T_ARTICLES.CODE_COMPLETE, T_ARTICLES.NUM_PIECES, T_ARTICLE_SHORT_DESCS.DESCRIPTION"
    if extra:
        q += ", " + extra
    q += (" FROM (" + table + " INNER JOIN T_ARTICLES ON " + table +
          ".ID = T_ARTICLES.ID) INNER JOIN T_ARTICLE_SHORT_DESCS ON T_ARTICLES.ID = "
          "T_ARTICLE_SHORT_DESCS.ARTICLE_ID ")
    q += "WHERE T_ARTICLE_SHORT_DESCS.LANGUAGE_ID = " + str(language) + " AND T_ARTICLES.ENABLED = 'T' "
    side = apertura
    if mirror:
        side = 1 if apertura != 1 else 0
    q += "AND T_ARTICLES.DESTRO = 'T' " if side == 1 else "AND T_ARTICLES.SINISTRO = 'T' "
    q += "AND T_ARTICLES.CONF_STANDARD = 'T' " if confezionamento == 0 else "AND T_ARTICLES.CONF_INDUSTRIALE = 'T' "
    return q


def _operation(table, manovra):
    return "AND " + table + (".MAN_LOGICA = 'T' " if manovra == 1 else ".MAN_TRADIZIONALE = 'T' ")


def _width(table, W):
    return "AND " + table + ".L_MIN <= " + str(W) + " AND " + table + ".L_MAX >= " + str(W) + " "


def _height(table, H):
    return "AND " + table + ".H_MIN <= " + str(H) + " AND " + table + ".H_MAX >= " + str(H) + " "


def _load_class(table, tipo_cerniera):
    if tipo_cerniera in PORTATA:
        return "AND " + table + "." + PORTATA[tipo_cerniera] + " = 'T' "
    return ""


def kit_base_query(lang, W, H, manovra, fulcro, apertura, conf, tipo_cerniera):
    t = "KVX_KIT_BASE"
    q = kit_query_head(t, False, "", lang, apertura, conf)
    q += "AND KVX_KIT_BASE.COMPLANARE = 'T' " if tipo_cerniera in (4, 5, 6) else "AND KVX_KIT_BASE.SORMONTO = 'T' "
    q += _operation(t, manovra)
    q += "AND KVX_KIT_BASE.FULCRO_ORIZZONTALE = 'T' " if fulcro == 1 else "AND KVX_KIT_BASE.FULCRO_VERTICALE = 'T' "
    return q + _width(t, W) + _height(t, H)


def arms_query(table, lang, W, H, manovra, apertura, conf):
    return kit_query_head(table, False, "", lang, apertura, conf) + _operation(table, manovra) + \
        _width(table, W) + _height(table, H)


def hinges_query(lang, apertura, conf, tipo_cerniera):
    return kit_query_head("KVX_CERNIERE", False, "KVX_CERNIERE.FINITURA", lang, apertura, conf) + \
        _load_class("KVX_CERNIERE", tipo_cerniera)


def second_sash_query(lang, H, apertura, conf, tipo_cerniera):
    t = "KVX_ANTA_AFFIANCATA"
    return kit_query_head(t, True, "KVX_ANTA_AFFIANCATA.FINITURA", lang, apertura, conf) + \
        _load_class(t, tipo_cerniera) + _height(t, H)


def finishes_query(article):
    return ("SELECT T_FINISHINGS.ID, T_FINISHINGS.CODE "
            "FROM t_finishings_to_articles INNER JOIN T_FINISHINGS ON t_finishings_to_articles.finishing_id = T_FINISHINGS.ID "
            "WHERE t_finishings_to_articles.article_id = " + str(article) + " ORDER BY T_FINISHINGS.CODE")


def handle_codes_query(tipo_comando, manovra, apertura):
    q = "SELECT T_ARTICLES.ID, T_ARTICLES.CODE_COMPLETE "
    side = "AND T_ARTICLES.DESTRO = 'T' " if apertura == 1 else "AND T_ARTICLES.SINISTRO = 'T' "
    if tipo_comando == 1:
        return q + "FROM T_ARTICLES INNER JOIN KVX_MARTELLINE ON T_ARTICLES.ID = KVX_MARTELLINE.ID " + side
    q += "FROM T_ARTICLES INNER JOIN KVX_CREMONESI ON T_ARTICLES.ID = KVX_CREMONESI.ID "
    q += "WHERE KVX_CREMONESI.MAN_LOGICA = 'T' " if manovra == 1 else "WHERE KVX_CREMONESI.MAN_TRADIZIONALE = 'T' "
    return q + side + "ORDER BY KVX_CREMONESI.ORDINAMENTO"


def profile_link_query(profile, article):
    return "select * from t_profiles_to_articles where article_id = " + str(article) + " and profile_id = " + str(profile)


BOLTS_QUERY = ("SELECT T_ARTICLES.CODE_COMPLETE, T_ARTICLES.ID FROM T_ARTICLES "
               "WHERE T_ARTICLES.ID BETWEEN 1760 AND 1765 ORDER BY T_ARTICLES.ID")
PRODUCERS_QUERY = "SELECT * FROM T_PROFILE_PRODUCERS WHERE ID <> 1 AND CAT = 'S' ORDER BY NAME"
SERVICE_QUERY = "SELECT * FROM DATI_SERVIZIO WHERE ID = 1"


def profiles_query(producer):
    return ("SELECT * FROM T_PROFILES WHERE PROFILE_PRODUCER_ID = " + str(producer) +
            " AND PR_ELIMINATO = 'N' AND CAT = 'S' ORDER BY DESCRIPTION")


# --------------------------------------------------------------- checker
class Failed(Exception):
    pass


class Checker:
    def __init__(self, path):
        # every query text is run once (results are cached here), so sqlite3's
        # statement cache would only churn
        uri = pathlib.Path(path).resolve().as_uri() + "?mode=ro"
        self.db = sqlite3.connect(uri, uri=True, cached_statements=0)
        self.failures = []
        self.cache = {}
        self.checked = {}
        self.finish_sets = {}
        self.queries = 0
        self.windows = 0
        self.skipped = 0

    def fail(self, message):
        self.failures.append(message)

    def query(self, sql, columns):
        """Runs sql (cached by its text) and returns its rows reduced to the
        named columns, which the result must have, spelt exactly as the
        program reads them."""
        hit = self.cache.get(sql)
        if hit is not None:
            return hit
        self.queries += 1
        try:
            cur = self.db.execute(sql)
            rows = cur.fetchall()
            names = [d[0] for d in cur.description]
        except sqlite3.Error as e:
            self.fail("query failed: %s\n      %s" % (e, sql))
            rows, names = [], list(columns)
        for c in columns:
            if c not in names:
                self.fail("result has no column %r (columns %s)\n      %s" % (c, names, sql))
        if any(c not in names for c in columns):
            rows = []
        else:
            idx = [names.index(c) for c in columns]
            rows = [tuple(r[i] for i in idx) for r in rows]
        self.cache[sql] = rows
        return rows

    # ---------------------------------------------------------- structure
    def check_structure(self):
        for table, cols in REQUIRED_COLUMNS.items():
            info = self.db.execute("PRAGMA table_info(%s)" % table).fetchall()
            if not info:
                self.fail("table %s is missing" % table)
                continue
            names = [r[1] for r in info]
            for c in cols:
                if c not in names:
                    self.fail("table %s has no column named exactly %r (has %s)" % (table, c, names))
        for table, cols in FLAG_COLUMNS.items():
            for c in cols:
                try:
                    bad = self.db.execute("SELECT COUNT(*) FROM %s WHERE %s IS NULL OR %s NOT IN ('T', 'F')"
                                          % (table, c, c)).fetchone()[0]
                except sqlite3.Error:
                    continue  # reported above
                if bad:
                    self.fail("%s.%s holds %d values other than 'T'/'F'" % (table, c, bad))
        if self.failures:
            raise Failed()

    def check_service(self):
        rows = self.query(SERVICE_QUERY, ["testo"])
        if len(rows) != 1:
            self.fail("DATI_SERVIZIO has %d rows with ID 1 (needs exactly one)" % len(rows))
            return
        date = rows[0][0] or ""
        if not (len(date) == 8 and date.isdigit()):
            self.fail("DATI_SERVIZIO.testo %r is not a YYYYMMDD date" % date)
        elif date < "20120117":
            self.fail("DATI_SERVIZIO.testo %s is older than the structure 20120117" % date)

    # ---------------------------------------------------------- articles
    def load_articles(self):
        try:
            rows = self.db.execute("SELECT ID, CODE_COMPLETE, FAMIGLIA, NUM_PIECES, ENABLED, DESTRO, SINISTRO, "
                                   "CONF_STANDARD, CONF_INDUSTRIALE FROM T_ARTICLES").fetchall()
        except sqlite3.Error as e:
            self.fail("cannot read T_ARTICLES: %s" % e)
            raise Failed()
        self.articles = {r[0]: r for r in rows}
        self.by_code = {}
        for r in rows:
            if r[1] in self.by_code:
                self.fail("code %r is used by articles %d and %d" % (r[1], self.by_code[r[1]][0], r[0]))
            self.by_code[r[1]] = r
            if not r[1]:
                self.fail("article %d has an empty CODE_COMPLETE" % r[0])
            if not isinstance(r[3], int) or r[3] <= 0:
                self.fail("article %d (%s) has NUM_PIECES %r" % (r[0], r[1], r[3]))
        self.finish_links = {}
        for aid, fid in self.db.execute("SELECT article_id, finishing_id FROM t_finishings_to_articles"):
            self.finish_links.setdefault(aid, set()).add(fid)

    def check_descriptions(self):
        descs = {}
        for aid, lang, text in self.db.execute(
                "SELECT ARTICLE_ID, LANGUAGE_ID, DESCRIPTION FROM T_ARTICLE_SHORT_DESCS"):
            if aid not in self.articles:
                self.fail("description of unknown article %r" % aid)
                continue
            if lang not in LANGUAGES:
                self.fail("description of article %d in unknown language %r" % (aid, lang))
                continue
            if (aid, lang) in descs:
                self.fail("article %d has several %s descriptions" % (aid, LANGUAGE_NAMES[lang]))
            descs[(aid, lang)] = text
        seen = {}
        for aid in sorted(self.articles):
            code = self.articles[aid][1]
            for lang in LANGUAGES:
                text = descs.get((aid, lang))
                if text is None:
                    self.fail("article %d (%s) has no %s description" % (aid, code, LANGUAGE_NAMES[lang]))
                    continue
                if not isinstance(text, str) or not text.strip() or text != text.strip():
                    self.fail("article %d (%s): bad %s description %r" % (aid, code, LANGUAGE_NAMES[lang], text))
                    continue
                cyrillic = any("\u0400" <= ch <= "\u04ff" for ch in text)
                if lang == 6 and not cyrillic:
                    self.fail("article %d (%s): Russian description is not in Cyrillic: %r" % (aid, code, text))
                if lang != 6 and cyrillic:
                    self.fail("article %d (%s): %s description contains Cyrillic: %r"
                              % (aid, code, LANGUAGE_NAMES[lang], text))
                if lang != 1 and text == descs.get((aid, 1)):
                    self.fail("article %d (%s): %s description is the Italian one untranslated: %r"
                              % (aid, code, LANGUAGE_NAMES[lang], text))
                other = seen.get((lang, text))
                if other is not None:
                    self.fail("articles %d and %d have the same %s description %r"
                              % (other, aid, LANGUAGE_NAMES[lang], text))
                seen[(lang, text)] = aid

    def lookup(self, article, language):
        return self.query(lookup_query(article, language), ["CODE_COMPLETE", "NUM_PIECES", "DESCRIPTION"])

    def check_lookup(self, article, what, languages=LANGUAGES):
        for lang in languages:
            rows = self.lookup(article, lang)
            if len(rows) != 1:
                self.fail("%s: article %d gives %d rows in %s (needs one)"
                          % (what, article, len(rows), LANGUAGE_NAMES[lang]))
                continue
            code, pieces, text = rows[0]
            if not code or not text or not isinstance(pieces, int) or pieces <= 0:
                self.fail("%s: article %d looks up as %r" % (what, article, rows[0]))

    def check_fixed_articles(self):
        for aid in FIXED_IDS:
            art = self.articles.get(aid)
            if art is None:
                self.fail("fixed article %d is missing" % aid)
                continue
            if art[4] != "T":
                self.fail("fixed article %d (%s) is not ENABLED" % (aid, art[1]))
            self.check_lookup(aid, "fixed article")
        for aid, code in FIXED_CODES.items():
            if aid in self.articles and self.articles[aid][1] != code:
                self.fail("article %d must have the code %s, has %s" % (aid, code, self.articles[aid][1]))
        for right, left in RIGHT_LEFT_PAIRS:
            for aid, dx, sx in ((right, "T", "F"), (left, "F", "T")):
                art = self.articles.get(aid)
                if art and (art[5], art[6]) != (dx, sx):
                    self.fail("article %d (%s) must be %s-hand only (DESTRO %s, SINISTRO %s)"
                              % (aid, art[1], "right" if dx == "T" else "left", art[5], art[6]))
        # the code exchanges need their source codes, enabled, in the base-kit
        # table, and replacements of the same hand
        base_ids = {r[0] for r in self.db.execute("SELECT ID FROM KVX_KIT_BASE")}
        for code, replacements in EXCHANGED_CODES.items():
            art = self.by_code.get(code)
            if art is None:
                self.fail("no article has the code %s that the bill exchanges" % code)
                continue
            if art[4] != "T" or art[0] not in base_ids:
                self.fail("article %s must be enabled and in KVX_KIT_BASE" % code)
            for rid in replacements:
                rep = self.articles.get(rid)
                if rep and (rep[5], rep[6]) != (art[5], art[6]):
                    self.fail("replacement %d (%s) is not for the same hand as %s" % (rid, rep[1], code))
        rows = self.query(BOLTS_QUERY, ["CODE_COMPLETE", "ID"])
        if [r[1] for r in rows] != list(range(1760, 1766)) or not all(r[0] for r in rows):
            self.fail("bolt list gives %r, needs the six bolts 1760-1765 with codes" % rows)

    # ---------------------------------------------------------- handles
    def check_handles(self):
        offered = {}
        for tipo in (0, 1):
            for manovra in (0, 1):
                for apertura in (0, 1):
                    rows = self.query(handle_codes_query(tipo, manovra, apertura), ["ID", "CODE_COMPLETE"])
                    what = "%s handles, %s operation, %s hand" % (
                        "lever" if tipo else "espagnolette", "Logica" if manovra else "traditional",
                        "right" if apertura else "left")
                    if not rows:
                        self.fail("no %s" % what)
                    offered[(tipo, manovra, apertura)] = {r[0] for r in rows}
                    for aid, code in rows:
                        if not code:
                            self.fail("%s: handle %d has no code" % (what, aid))
                        if self.articles.get(aid, (0, 0, 0, 0, "F"))[4] != "T":
                            self.fail("%s: handle %d (%s) is offered but not ENABLED" % (what, aid, code))
                        self.check_lookup(aid, what)
                        if not self.query(finishes_query(aid), ["ID", "CODE"]):
                            self.fail("%s: handle %d (%s) has no finish" % (what, aid, code))
        for a, b in HANDLE_PAIRS:
            fa = self.query(finishes_query(a), ["ID", "CODE"])
            fb = self.query(finishes_query(b), ["ID", "CODE"])
            if fa != fb:
                self.fail("handles %d and %d are exchanged with the side but have different finishes" % (a, b))
            for (tipo, manovra, apertura), ids in offered.items():
                for x, y in ((a, b), (b, a)):
                    if x in ids and y not in offered[(tipo, manovra, 1 - apertura)]:
                        self.fail("handle %d is offered for the %s hand but its pair %d is not offered "
                                  "for the other hand" % (x, "right" if apertura else "left", y))
            if not any(a in ids or b in ids for ids in offered.values()):
                self.fail("handles %d/%d are in no handle list" % (a, b))
        orders = [r[0] for r in self.db.execute("SELECT ORDINAMENTO FROM KVX_CREMONESI")]
        if len(orders) != len(set(orders)):
            self.fail("KVX_CREMONESI.ORDINAMENTO has repeated values: the display order is ambiguous")

    # ---------------------------------------------------------- hinge finishes
    def hinge_finishes(self, tipo, conf):
        rows = self.query(finishes_query(HINGE_FINISH_ARTICLE[(tipo, conf)]), ["ID", "CODE"])
        return rows

    def check_hinge_finishes(self):
        for tipo in range(1, 7):
            for conf in ((0,) if HINGE_TYPES[tipo][3] else (0, 1)):
                if not self.hinge_finishes(tipo, conf):
                    self.fail("hinge type %d, %s pack: no hinge finish (article %d)"
                              % (tipo, "industrial" if conf else "standard", HINGE_FINISH_ARTICLE[(tipo, conf)]))

    # ---------------------------------------------------------- kit results
    def check_kit_rows(self, what, rows, family_needed, finish_ids=None, key=None):
        """rows from a kit query; returns False when a failure was added.
        key: the query text, so that a result shared by many windows is
        checked once."""
        if key is not None:
            done = self.checked.get(key)
            if done is not None:
                return done
            self.checked[key] = ok = self.check_kit_rows(what, rows, family_needed, finish_ids)
            return ok
        ok = True
        if not rows:
            self.fail("%s: no rows" % what)
            return False
        families = {}
        for row in rows:
            code, pieces, text = row[0], row[1], row[2]
            art = self.by_code.get(code)
            if art is None or not text or not isinstance(pieces, int) or pieces <= 0:
                self.fail("%s: bad row %r" % (what, row))
                ok = False
                continue
            fam = art[2]
            if fam in families:
                self.fail("%s: two articles of family %s, %s and %s" % (what, fam, families[fam], code))
                ok = False
            families[fam] = code
            if finish_ids is not None:
                fin = row[3]
                if fin not in ("T", "F"):
                    self.fail("%s: %s has FINITURA %r" % (what, code, fin))
                    ok = False
                elif fin == "T":
                    missing = finish_ids - self.finish_links.get(art[0], set())
                    if missing:
                        self.fail("%s: %s is a finished line but is not supplied in finishes %s"
                                  % (what, code, sorted(missing)))
                        ok = False
        lacking = family_needed - set(families)
        if lacking:
            self.fail("%s: no %s article (got %s)" % (what, "/".join(sorted(lacking)), sorted(families.values())))
            ok = False
        return ok

    def size_grid(self):
        widths = set(range(MIN_W, MAX_W + 1, 50)) | {MIN_W, MAX_W}
        heights = set(range(MIN_H, MAX_H + 1, 50)) | {MIN_H, MAX_H}
        # limits of the dialog's checks and of the rod bands
        widths |= {MAX_W_VERTICAL_PIVOT, MAX_W_VERTICAL_PIVOT + 1, MAX_W_FLUSH, MAX_W_FLUSH + 1,
                   BOLT_NOSE_W[0] - 1, BOLT_NOSE_W[0], BOLT_NOSE_W[1], BOLT_NOSE_W[1] + 1, 509, 510}
        for lo, hi, _ in ROD_B + ROD_D:
            widths |= {lo, hi}
        for lo, hi, _ in ROD_A + ROD_C:
            heights |= {lo, hi}
        # every bound of every size range in the catalogue, with its neighbours
        for table, has_width in RANGE_TABLES.items():
            cols = ("L_MIN, L_MAX, " if has_width else "") + "H_MIN, H_MAX"
            for row in self.db.execute("SELECT %s FROM %s" % (cols, table)):
                if has_width:
                    for v in row[:2]:
                        widths |= {v - 1, v, v + 1}
                for v in row[-2:]:
                    heights |= {v - 1, v, v + 1}
        widths = sorted(w for w in widths if MIN_W <= w <= MAX_W)
        heights = sorted(h for h in heights if MIN_H <= h <= MAX_H)
        return widths, heights

    def check_windows(self):
        widths, heights = self.size_grid()
        self.grid = (len(widths), len(heights))
        rods_needed = set()
        failures_before = len(self.failures)
        for iw, W in enumerate(widths):
            for ih, H in enumerate(heights):
                # one description language per size, all six in turn over the grid
                lang = LANGUAGES[(iw + ih) % len(LANGUAGES)]
                usable = [t for t in range(1, 7) if hinge_type_usable(t, W, H)]
                if not usable:
                    self.skipped += 16 * 6
                    continue
                kit6_options = (True,) if H > 1400 else (False, True)
                kit8_options = (True,) if W > 1400 else ((False,) if W < 510 else (False, True))
                for k6 in kit6_options:
                    for k8 in kit8_options:
                        rods_needed |= set(self.rods(W, H, k6, k8))
                for apertura in (0, 1):
                    for conf in (0, 1):
                        for manovra in (0, 1):
                            for fulcro in (0, 1):
                                if fulcro == 0 and W > MAX_W_VERTICAL_PIVOT:
                                    types = []
                                elif fulcro == 0 and conf == 1 and manovra == 1:
                                    types = []  # the dialog forces the horizontal pivot
                                else:
                                    types = [t for t in usable if not (conf == 1 and HINGE_TYPES[t][3])]
                                self.skipped += 6 - len(types)
                                if types:
                                    self.check_window_group(lang, W, H, apertura, conf, manovra, fulcro, types)
                if len(self.failures) - failures_before > 2000:
                    return  # enough to show what is wrong
        for rod in sorted(rods_needed):
            self.check_lookup(rod, "rod")

    @staticmethod
    def rods(W, H, kit6, kit8):
        def pick(bands, v):
            return [a for lo, hi, a in bands if lo <= v <= hi]
        out = pick(ROD_A, H)
        if not (360 <= W <= 794):
            out += pick(ROD_B, W)
        if kit6:
            out += pick(ROD_C, H)
        if kit8:
            out += pick(ROD_D, W)
        return out

    def check_window_group(self, lang, W, H, apertura, conf, manovra, fulcro, types):
        where = "W %d H %d %s hand, %s pack, %s operation, %s pivot" % (
            W, H, "right" if apertura else "left", "industrial" if conf else "standard",
            "Logica" if manovra else "traditional", "horizontal" if fulcro else "vertical")
        cols = ["CODE_COMPLETE", "NUM_PIECES", "DESCRIPTION"]
        bolt_nose = BOLT_NOSE_W[0] <= W <= BOLT_NOSE_W[1]
        for flush in sorted({HINGE_TYPES[t][3] for t in types}):
            tipo = 4 if flush else 1  # the base kit only depends on the hinge family
            sql = kit_base_query(lang, W, H, manovra, fulcro, apertura, conf, tipo)
            rows = self.query(sql, cols)
            what = "base kit (%s, %s)" % (where, "flush" if flush else "overlapping")
            if sql not in self.checked and self.check_kit_rows(what, rows, REQUIRED_FAMILIES["base kit"], key=sql):
                codes = {r[0] for r in rows}
                gearboxes = codes & set(EXCHANGED_CODES)
                if gearboxes != {GEARBOX_CODE[(apertura, fulcro)]}:
                    self.fail("%s: gearbox codes %s, needs %s" % (what, sorted(gearboxes),
                                                                  GEARBOX_CODE[(apertura, fulcro)]))
        sql = arms_query("KVX_BRACCI", lang, W, H, manovra, apertura, conf)
        self.check_kit_rows("arms (%s)" % where, self.query(sql, cols), REQUIRED_FAMILIES["arms"], key=sql)
        if bolt_nose:
            sql = arms_query("KVX_BRACCI_PALETTO_NASELLO", lang, W, H, manovra, apertura, conf)
            self.check_kit_rows("bolt-and-nose arms (%s)" % where, self.query(sql, cols),
                                REQUIRED_FAMILIES["bolt-and-nose arms"], key=sql)
        for tipo in types:
            finishes = self.finish_sets.get((tipo, conf))
            if finishes is None:
                finishes = self.finish_sets[(tipo, conf)] = {r[0] for r in self.hinge_finishes(tipo, conf)}
            sql = hinges_query(lang, apertura, conf, tipo)
            self.check_kit_rows("hinges (%s, type %d)" % (where, tipo), self.query(sql, cols + ["FINITURA"]),
                                REQUIRED_FAMILIES["hinges"], finishes, key=sql)
            sql = second_sash_query(lang, H, apertura, conf, tipo)
            self.check_kit_rows("second sash (%s, type %d)" % (where, tipo), self.query(sql, cols + ["FINITURA"]),
                                REQUIRED_FAMILIES["second sash"], finishes, key=sql)
        # single sash, double with two bolts, double with bolt and nose
        # (x 2 keepers x 6 bolts for the double ones)
        self.windows += len(types) * (1 + 12 * (2 if bolt_nose else 1))

    # ---------------------------------------------------------- profiles
    def is_for_profile(self, profile, article):
        return bool(self.query(profile_link_query(profile, article), ["article_id", "profile_id"]))

    def hinge_types_for(self, producer, profile):
        if producer == NO_EXTRUDER:
            return [1, 2, 3, 4, 5, 6]
        for article, tipo in ((1719, 4), (1899, 6), (1720, 5)):
            if self.is_for_profile(profile, article):
                return [tipo]
        return [1, 2, 3]

    def check_profiles(self):
        producers = self.query(PRODUCERS_QUERY, ["ID", "NAME"])
        if len(producers) < 4:
            self.fail("only %d extruders are offered (the demo needs at least 4)" % len(producers))
        if self.query(profiles_query(NO_EXTRUDER), ["ID", "DESCRIPTION"]):
            self.fail("profiles exist for the 'no extruder' identifier %d" % NO_EXTRUDER)
        offered_producers = {p[0] for p in producers}
        profiles = {}  # id -> (producer, rule summary)
        for pid, name in producers:
            if not name:
                self.fail("extruder %d has no name" % pid)
            rows = self.query(profiles_query(pid), ["ID", "DESCRIPTION"])
            listed = [r for r in rows if r[0] != 905]
            if len(listed) < 2:
                self.fail("extruder %d (%s) offers %d profiles (the demo needs several)" % (pid, name, len(listed)))
            for prof, desc in listed:
                if not desc:
                    self.fail("profile %d has no description" % prof)
                profiles[prof] = pid
        features = {}
        for prof, pid in sorted(profiles.items()):
            types = self.hinge_types_for(pid, prof)
            keepers = tuple(k for k in (1796, 359) if self.is_for_profile(prof, k))
            bolts = [b for b in range(1760, 1766) if self.is_for_profile(prof, b)]
            for t in types:
                for conf in ((0,) if HINGE_TYPES[t][3] else (0, 1)):
                    if not self.hinge_finishes(t, conf):
                        self.fail("profile %d: hinge type %d has no finish" % (prof, t))
            if keepers and not bolts:
                self.fail("profile %d takes double windows (keepers %s) but has no bolt among 1760-1765"
                          % (prof, keepers))
            features.setdefault(("types", tuple(types)), []).append(prof)
            features.setdefault(("keepers", keepers), []).append(prof)
            if len(bolts) > 1:
                features.setdefault(("bolts", "several"), []).append(prof)
            links = {a for a in (1719, 1720, 1899) if self.is_for_profile(prof, a)}
            if len(links) > 1:
                features.setdefault(("flush links", tuple(sorted(links))), []).append(prof)
        # the demo must show every rule of the window dialog
        wanted = {
            ("types", (1, 2, 3)): "an overlapping profile",
            ("types", (4,)): "a profile linked to 1719 (hinge type 4)",
            ("types", (5,)): "a profile linked to 1720 only (hinge type 5)",
            ("types", (6,)): "a profile linked to 1899 (hinge type 6)",
            ("keepers", (1796, 359)): "a profile with both keepers",
            ("keepers", (1796,)): "a profile with keeper 1796 only",
            ("keepers", (359,)): "a profile with keeper 359 only",
            ("keepers", ()): "a profile without keepers",
            ("bolts", "several"): "a profile linked to several bolts",
            ("flush links", (1720, 1899)): "a profile linked to 1899 and 1720",
        }
        for key, text in wanted.items():
            if key not in features:
                self.fail("no offered profile demonstrates the rule: %s" % text)
        row = self.db.execute("SELECT PROFILE_PRODUCER_ID, PR_ELIMINATO, CAT FROM T_PROFILES WHERE ID = 905").fetchone()
        if row is None or row[0] not in offered_producers or row[1] != "N" or row[2] != "S":
            self.fail("profile 905 should exist under an offered extruder and pass the profile filter, "
                      "so that only its identifier hides it (got %r)" % (row,))
        if self.db.execute("SELECT COUNT(*) FROM T_PROFILE_PRODUCERS WHERE ID = 1").fetchone()[0] != 1:
            self.fail("extruder row 1 is missing")
        withdrawn = self.db.execute("SELECT COUNT(*) FROM T_PROFILES WHERE PR_ELIMINATO <> 'N' AND CAT = 'S'"
                                    ).fetchone()[0]
        if not withdrawn:
            self.fail("no withdrawn profile (PR_ELIMINATO not 'N') in the demo")
        dangling = self.db.execute(
            "SELECT COUNT(*) FROM t_profiles_to_articles l LEFT JOIN T_PROFILES p ON p.ID = l.profile_id "
            "LEFT JOIN T_ARTICLES a ON a.ID = l.article_id WHERE p.ID IS NULL OR a.ID IS NULL").fetchone()[0]
        if dangling:
            self.fail("%d profile-article links point to no profile or no article" % dangling)
        self.profile_count = len(profiles)
        self.producer_count = len(producers)

    def run(self):
        started = time.time()
        try:
            self.check_structure()
            self.check_service()
            self.load_articles()
            self.check_descriptions()
            self.check_fixed_articles()
            self.check_handles()
            self.check_hinge_finishes()
            self.check_profiles()
            self.check_windows()
        except Failed:
            pass
        return time.time() - started


def self_test():
    """The glass limit decides which windows are skipped: check it against
    known values before trusting it."""
    expected = {(1200, 800): {1: 53, 2: 69, 3: 84, 4: 36}, (2700, 1700): {1: 9, 2: 11, 3: 14, 4: 6}}
    for (H, L), per_type in expected.items():
        for t, m in per_type.items():
            got = max_glass_thickness(H, L, *HINGE_TYPES[t][:3])
            if got != m:
                raise SystemExit("internal error: glass limit %d x %d type %d is %d, expected %d" % (H, L, t, got, m))


def main(argv):
    if len(argv) != 2:
        print("usage: check_catalogue.py CATALOGUE", file=sys.stderr)
        return 2
    self_test()
    try:
        checker = Checker(argv[1])
        checker.db.execute("SELECT 1 FROM sqlite_master").fetchall()
    except sqlite3.Error as e:
        print("cannot open %s: %s" % (argv[1], e), file=sys.stderr)
        return 2
    seconds = checker.run()
    n_articles = len(getattr(checker, "articles", {}))
    print("catalogue %s" % argv[1])
    print("  %d articles, %d extruders and %d profiles offered" % (
        n_articles, getattr(checker, "producer_count", 0), getattr(checker, "profile_count", 0)))
    if hasattr(checker, "grid"):
        print("  size grid %d widths x %d heights; %d window configurations checked; "
              "%d size/hand/pack/operation/pivot/hinge-type combinations skipped as refused"
              % (checker.grid[0], checker.grid[1], checker.windows, checker.skipped))
    print("  %d distinct catalogue queries in %.1f s" % (checker.queries, seconds))
    if checker.failures:
        print("FAILED: %d problems; the first %d:" % (len(checker.failures), min(SHOW_FAILURES, len(checker.failures))))
        for f in checker.failures[:SHOW_FAILURES]:
            print("  - " + f)
        return 1
    print("OK")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
