-- Service data, languages and finishes.

-- Structure date of the catalogue (YYYYMMDD); the program needs 20120117 or
-- later in row 1.
INSERT INTO DATI_SERVIZIO (ID, testo, descrizione) VALUES
    (1, '20130415', 'Versione struttura archivi');

-- Description languages.
INSERT INTO T_LANGUAGES (ID, CODE, NAME) VALUES
    (1, 'it', 'Italiano'),
    (2, 'fr', 'Français'),
    (3, 'de', 'Deutsch'),
    (4, 'en', 'English'),
    (5, 'es', 'Español'),
    (6, 'ru', 'Русский');

-- Finishes; CODE is what the finish lists and the bill show.
INSERT INTO T_FINISHINGS (ID, CODE, DESCRIPTION) VALUES
    (1, 'AG', 'Argento'),
    (2, 'BI', 'Bianco RAL 9016'),
    (3, 'BZ', 'Bronzo'),
    (4, 'NE', 'Nero RAL 9005'),
    (5, 'OT', 'Ottone lucido'),
    (6, 'TI', 'Titanio'),
    (7, 'IN', 'Inox satinato'),
    (8, 'MR', 'Marrone RAL 8017');
