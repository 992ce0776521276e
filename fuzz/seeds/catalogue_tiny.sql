-- Rows for the tiny catalogue seed (loaded after catalogue/schema.sql): one
-- extruder with one overlapping profile and just enough hardware for a
-- single and a double window of about 800 x 1200 mm.
INSERT INTO DATI_SERVIZIO (ID, testo, descrizione) VALUES (1, '20130415', 'Versione struttura archivi');
INSERT INTO T_LANGUAGES (ID, CODE, NAME) VALUES (1, 'it', 'Italiano'), (4, 'en', 'English');
INSERT INTO T_FINISHINGS (ID, CODE, DESCRIPTION) VALUES (1, 'AG', 'Argento'), (2, 'BI', 'Bianco');

INSERT INTO T_ARTICLES (ID, CODE_COMPLETE, FAMIGLIA, NUM_PIECES, DESTRO, SINISTRO, CONF_STANDARD, CONF_INDUSTRIALE)
VALUES
    (1601, '7150.L', 'KIT', 10, 'F', 'T', 'T', 'T'),
    (1602, '7150.R', 'KIT', 10, 'T', 'F', 'T', 'T'),
    (1650, 'BR', 'BRACCIO', 1, 'T', 'T', 'T', 'T'),
    (1717, 'QXC110', 'CERNIERA', 5, 'T', 'T', 'T', 'T'),
    (1701, 'AA.D', 'AFFIANCATA', 2, 'T', 'F', 'T', 'T'),
    (1702, 'AA.S', 'AFFIANCATA', 2, 'F', 'T', 'T', 'T'),
    (1117, 'CR.S', 'CREMONESE', 1, 'F', 'T', 'T', 'T'),
    (1118, 'CR.D', 'CREMONESE', 1, 'T', 'F', 'T', 'T'),
    (1771, 'MART', 'MARTELLINA', 1, 'T', 'T', 'T', 'T'),
    (1760, 'PAL.1760', 'PALETTO', 1, 'T', 'T', 'T', 'T'),
    (1796, 'QXM4471', 'FERROGLIERA', 1, 'T', 'T', 'T', 'T'),
    (1727, 'ASTA.0800', 'ASTA', 10, 'T', 'T', 'T', 'T'),
    (1743, 'K6.D', 'KIT6', 1, 'T', 'F', 'T', 'T'),
    (1744, 'K6.S', 'KIT6', 1, 'F', 'T', 'T', 'T'),
    (1776, 'ROSTRO', 'ROSTRO', 4, 'T', 'T', 'T', 'T');
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION)
    SELECT ID, 1, 'Articolo ' || CODE_COMPLETE FROM T_ARTICLES;
INSERT INTO t_finishings_to_articles (article_id, finishing_id) VALUES (1717, 1), (1717, 2), (1117, 1), (1118, 1);

INSERT INTO T_PROFILE_PRODUCERS (ID, NAME, CAT) VALUES (1, '(Profilo generico)', 'S'), (2, 'Arvenna Profili', 'S');
INSERT INTO T_PROFILES (ID, PROFILE_PRODUCER_ID, DESCRIPTION, PR_ELIMINATO, CAT) VALUES (201, 2, 'AR 70', 'N', 'S');
INSERT INTO t_profiles_to_articles (profile_id, article_id) VALUES (201, 1796), (201, 1760);

INSERT INTO KVX_CREMONESI (ID, MAN_LOGICA, MAN_TRADIZIONALE, ORDINAMENTO) VALUES (1117, 'T', 'T', 1), (1118, 'T', 'T', 2);
INSERT INTO KVX_MARTELLINE (ID) VALUES (1771);
INSERT INTO KVX_KIT_BASE VALUES
    (1601, 'T', 'F', 'T', 'T', 'T', 'T', 360, 1700, 700, 2700),
    (1602, 'T', 'F', 'T', 'T', 'T', 'T', 360, 1700, 700, 2700);
INSERT INTO KVX_BRACCI VALUES (1650, 'T', 'T', 360, 1700, 700, 2700);
INSERT INTO KVX_BRACCI_PALETTO_NASELLO VALUES (1650, 'T', 'T', 360, 1700, 700, 2700);
INSERT INTO KVX_CERNIERE VALUES (1717, 'T', 'T', 'T', 'T', 'F', 'F', 'F');
INSERT INTO KVX_ANTA_AFFIANCATA VALUES
    (1701, 'T', 'T', 'T', 'T', 'F', 'F', 'F', 700, 2700),
    (1702, 'T', 'T', 'T', 'T', 'F', 'F', 'F', 700, 2700);
