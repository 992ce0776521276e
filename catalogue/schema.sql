-- Corvane demo catalogue: tables and indexes.
--
-- The program opens the catalogue read-only in practice and reads it with
-- plain SELECTs.  Column names are case-sensitive for the program whenever it
-- reads a result of "SELECT *" (DATI_SERVIZIO.testo, T_PROFILE_PRODUCERS,
-- T_PROFILES), so keep them exactly as written here.
--
-- Conventions of the stored data:
--   * yes/no columns are one-letter texts, 'T' or 'F'; the program only ever
--     tests for 'T';
--   * sizes (L_MIN, L_MAX, H_MIN, H_MAX) are whole millimetres, inclusive;
--   * every KVX_ selection table has one row per article, keyed by the
--     T_ARTICLES.ID of the article it selects;
--   * descriptions exist once per article and language (LANGUAGE_ID 1 Italian,
--     2 French, 3 German, 4 English, 5 Spanish, 6 Russian).
--
-- The data files are loaded after this one, in file-name order, in the same
-- sqlite3 session, so the foreign keys switched on below are enforced while
-- they load.

PRAGMA foreign_keys = ON;

BEGIN TRANSACTION;

-- Structure version of the catalogue.  Row 1, column testo, holds the
-- structure date YYYYMMDD; the program refuses a catalogue older than
-- 20120117.
CREATE TABLE DATI_SERVIZIO (
    ID          INTEGER PRIMARY KEY,
    testo       TEXT,
    descrizione TEXT
);

-- Languages of the descriptions.
CREATE TABLE T_LANGUAGES (
    ID   INTEGER PRIMARY KEY,
    CODE TEXT NOT NULL UNIQUE,
    NAME TEXT NOT NULL
);

-- Every article of the catalogue.  FAMIGLIA groups articles by the part they
-- play in a bill (one base kit, one gearbox, one stay arm ... per window); the
-- program does not read it, the coverage check does.
CREATE TABLE T_ARTICLES (
    ID               INTEGER PRIMARY KEY,
    CODE_COMPLETE    TEXT    NOT NULL UNIQUE,
    FAMIGLIA         TEXT    NOT NULL,
    NUM_PIECES       INTEGER NOT NULL CHECK (NUM_PIECES > 0),
    ENABLED          TEXT    NOT NULL DEFAULT 'T' CHECK (ENABLED IN ('T', 'F')),
    DESTRO           TEXT    NOT NULL DEFAULT 'F' CHECK (DESTRO IN ('T', 'F')),
    SINISTRO         TEXT    NOT NULL DEFAULT 'F' CHECK (SINISTRO IN ('T', 'F')),
    CONF_STANDARD    TEXT    NOT NULL DEFAULT 'F' CHECK (CONF_STANDARD IN ('T', 'F')),
    CONF_INDUSTRIALE TEXT    NOT NULL DEFAULT 'F' CHECK (CONF_INDUSTRIALE IN ('T', 'F'))
);

-- Short description of an article, one per language.  The primary key is the
-- (ARTICLE_ID, LANGUAGE_ID) index every article look-up and kit query uses.
CREATE TABLE T_ARTICLE_SHORT_DESCS (
    ARTICLE_ID  INTEGER NOT NULL REFERENCES T_ARTICLES (ID),
    LANGUAGE_ID INTEGER NOT NULL REFERENCES T_LANGUAGES (ID),
    DESCRIPTION TEXT    NOT NULL CHECK (length(DESCRIPTION) > 0),
    PRIMARY KEY (ARTICLE_ID, LANGUAGE_ID)
);

-- Finishes (colours, platings).  CODE is the text shown for a finish.
CREATE TABLE T_FINISHINGS (
    ID          INTEGER PRIMARY KEY,
    CODE        TEXT NOT NULL UNIQUE,
    DESCRIPTION TEXT NOT NULL
);

-- Finishes in which an article is supplied.  The primary key starts with
-- article_id: the finish lists are read by article.
CREATE TABLE t_finishings_to_articles (
    article_id   INTEGER NOT NULL REFERENCES T_ARTICLES (ID),
    finishing_id INTEGER NOT NULL REFERENCES T_FINISHINGS (ID),
    PRIMARY KEY (article_id, finishing_id)
);
CREATE INDEX IX_FINISHINGS_TO_ARTICLES_FINISHING
    ON t_finishings_to_articles (finishing_id);

-- Extruders (profile makers).  Row 1 is the generic entry, never offered;
-- only rows with CAT 'S' are offered.
CREATE TABLE T_PROFILE_PRODUCERS (
    ID   INTEGER PRIMARY KEY,
    NAME TEXT NOT NULL,
    CAT  TEXT NOT NULL DEFAULT 'S'
);

-- Profiles.  Offered when PR_ELIMINATO is 'N' and CAT is 'S'; profile 905 is
-- never offered.
CREATE TABLE T_PROFILES (
    ID                  INTEGER PRIMARY KEY,
    PROFILE_PRODUCER_ID INTEGER NOT NULL REFERENCES T_PROFILE_PRODUCERS (ID),
    DESCRIPTION         TEXT    NOT NULL,
    PR_ELIMINATO        TEXT    NOT NULL DEFAULT 'N' CHECK (PR_ELIMINATO IN ('N', 'S')),
    CAT                 TEXT    NOT NULL DEFAULT 'S'
);
CREATE INDEX IX_PROFILES_PRODUCER ON T_PROFILES (PROFILE_PRODUCER_ID);

-- Articles listed for a profile.  Only the existence of a row is read: links
-- to 1719, 1720 and 1899 pick the flush hinge type of the profile, links to
-- 359 and 1796 its second-sash keepers, links to 1760-1765 its bolt.
CREATE TABLE t_profiles_to_articles (
    profile_id INTEGER NOT NULL REFERENCES T_PROFILES (ID),
    article_id INTEGER NOT NULL REFERENCES T_ARTICLES (ID),
    PRIMARY KEY (profile_id, article_id)
);
CREATE INDEX IX_PROFILES_TO_ARTICLES_ARTICLE
    ON t_profiles_to_articles (article_id, profile_id);

-- Espagnolette handles ("cremonesi"), by operation, in display order.
CREATE TABLE KVX_CREMONESI (
    ID               INTEGER PRIMARY KEY REFERENCES T_ARTICLES (ID),
    MAN_LOGICA       TEXT    NOT NULL DEFAULT 'F' CHECK (MAN_LOGICA IN ('T', 'F')),
    MAN_TRADIZIONALE TEXT    NOT NULL DEFAULT 'F' CHECK (MAN_TRADIZIONALE IN ('T', 'F')),
    ORDINAMENTO      INTEGER NOT NULL
);
CREATE INDEX IX_CREMONESI_ORDINAMENTO ON KVX_CREMONESI (ORDINAMENTO);

-- Lever handles ("martelline").
CREATE TABLE KVX_MARTELLINE (
    ID INTEGER PRIMARY KEY REFERENCES T_ARTICLES (ID)
);

-- Base kits: hinge family (overlapping / flush), operation, pivot and the
-- sash width and height range.
CREATE TABLE KVX_KIT_BASE (
    ID                 INTEGER PRIMARY KEY REFERENCES T_ARTICLES (ID),
    SORMONTO           TEXT    NOT NULL DEFAULT 'F' CHECK (SORMONTO IN ('T', 'F')),
    COMPLANARE         TEXT    NOT NULL DEFAULT 'F' CHECK (COMPLANARE IN ('T', 'F')),
    MAN_LOGICA         TEXT    NOT NULL DEFAULT 'F' CHECK (MAN_LOGICA IN ('T', 'F')),
    MAN_TRADIZIONALE   TEXT    NOT NULL DEFAULT 'F' CHECK (MAN_TRADIZIONALE IN ('T', 'F')),
    FULCRO_ORIZZONTALE TEXT    NOT NULL DEFAULT 'F' CHECK (FULCRO_ORIZZONTALE IN ('T', 'F')),
    FULCRO_VERTICALE   TEXT    NOT NULL DEFAULT 'F' CHECK (FULCRO_VERTICALE IN ('T', 'F')),
    L_MIN              INTEGER NOT NULL,
    L_MAX              INTEGER NOT NULL,
    H_MIN              INTEGER NOT NULL,
    H_MAX              INTEGER NOT NULL,
    CHECK (L_MIN <= L_MAX AND H_MIN <= H_MAX)
);

-- Stay arms.
CREATE TABLE KVX_BRACCI (
    ID               INTEGER PRIMARY KEY REFERENCES T_ARTICLES (ID),
    MAN_LOGICA       TEXT    NOT NULL DEFAULT 'F' CHECK (MAN_LOGICA IN ('T', 'F')),
    MAN_TRADIZIONALE TEXT    NOT NULL DEFAULT 'F' CHECK (MAN_TRADIZIONALE IN ('T', 'F')),
    L_MIN            INTEGER NOT NULL,
    L_MAX            INTEGER NOT NULL,
    H_MIN            INTEGER NOT NULL,
    H_MAX            INTEGER NOT NULL,
    CHECK (L_MIN <= L_MAX AND H_MIN <= H_MAX)
);

-- Stay arms for a double window whose second sash is closed by bolt and nose.
CREATE TABLE KVX_BRACCI_PALETTO_NASELLO (
    ID               INTEGER PRIMARY KEY REFERENCES T_ARTICLES (ID),
    MAN_LOGICA       TEXT    NOT NULL DEFAULT 'F' CHECK (MAN_LOGICA IN ('T', 'F')),
    MAN_TRADIZIONALE TEXT    NOT NULL DEFAULT 'F' CHECK (MAN_TRADIZIONALE IN ('T', 'F')),
    L_MIN            INTEGER NOT NULL,
    L_MAX            INTEGER NOT NULL,
    H_MIN            INTEGER NOT NULL,
    H_MAX            INTEGER NOT NULL,
    CHECK (L_MIN <= L_MAX AND H_MIN <= H_MAX)
);

-- Hinges by load class.  FINITURA 'T': the article comes in the finish
-- chosen for the hinges.
CREATE TABLE KVX_CERNIERE (
    ID                    INTEGER PRIMARY KEY REFERENCES T_ARTICLES (ID),
    FINITURA              TEXT NOT NULL DEFAULT 'F' CHECK (FINITURA IN ('T', 'F')),
    PORTATA_110           TEXT NOT NULL DEFAULT 'F' CHECK (PORTATA_110 IN ('T', 'F')),
    PORTATA_140           TEXT NOT NULL DEFAULT 'F' CHECK (PORTATA_140 IN ('T', 'F')),
    PORTATA_170           TEXT NOT NULL DEFAULT 'F' CHECK (PORTATA_170 IN ('T', 'F')),
    PORTATA_70            TEXT NOT NULL DEFAULT 'F' CHECK (PORTATA_70 IN ('T', 'F')),
    PORTATA_70_CON_DENTE  TEXT NOT NULL DEFAULT 'F' CHECK (PORTATA_70_CON_DENTE IN ('T', 'F')),
    PORTATA_70_BATTUTA_10 TEXT NOT NULL DEFAULT 'F' CHECK (PORTATA_70_BATTUTA_10 IN ('T', 'F'))
);

-- Second-sash parts by load class and sash height.  The program selects them
-- for the hand opposite to the main sash.
CREATE TABLE KVX_ANTA_AFFIANCATA (
    ID                    INTEGER PRIMARY KEY REFERENCES T_ARTICLES (ID),
    FINITURA              TEXT    NOT NULL DEFAULT 'F' CHECK (FINITURA IN ('T', 'F')),
    PORTATA_110           TEXT    NOT NULL DEFAULT 'F' CHECK (PORTATA_110 IN ('T', 'F')),
    PORTATA_140           TEXT    NOT NULL DEFAULT 'F' CHECK (PORTATA_140 IN ('T', 'F')),
    PORTATA_170           TEXT    NOT NULL DEFAULT 'F' CHECK (PORTATA_170 IN ('T', 'F')),
    PORTATA_70            TEXT    NOT NULL DEFAULT 'F' CHECK (PORTATA_70 IN ('T', 'F')),
    PORTATA_70_CON_DENTE  TEXT    NOT NULL DEFAULT 'F' CHECK (PORTATA_70_CON_DENTE IN ('T', 'F')),
    PORTATA_70_BATTUTA_10 TEXT    NOT NULL DEFAULT 'F' CHECK (PORTATA_70_BATTUTA_10 IN ('T', 'F')),
    H_MIN                 INTEGER NOT NULL,
    H_MAX                 INTEGER NOT NULL,
    CHECK (H_MIN <= H_MAX)
);

COMMIT;
