-- Handles: espagnolette handles (KVX_CREMONESI), lever handles
-- (KVX_MARTELLINE), their finishes, and the lever-handle gear adapter 1771
-- that every lever-handle window takes.
--
-- The handle list is filtered by operation (espagnolette handles only) and by
-- the hand of the sash.  1117 / 1118 and 1119 / 1120 are left / right pairs
-- of the same handle: when the user switches the opening side the dialog
-- moves the selection from one to the other, so each pair has the same
-- operations and the same finishes.

-- Articles (handles are sold in boxes of 10, whatever the kit pack)
INSERT INTO T_ARTICLES
    (ID, CODE_COMPLETE, FAMIGLIA, NUM_PIECES, ENABLED, DESTRO, SINISTRO, CONF_STANDARD, CONF_INDUSTRIALE)
VALUES
    (1101, 'QXH100',  'CREMONESE',  10, 'T', 'T', 'T', 'T', 'T'),
    (1102, 'QXH110',  'CREMONESE',  10, 'T', 'T', 'T', 'T', 'T'),
    (1117, 'QXH200S', 'CREMONESE',  10, 'T', 'F', 'T', 'T', 'T'),
    (1118, 'QXH200D', 'CREMONESE',  10, 'T', 'T', 'F', 'T', 'T'),
    (1119, 'QXH300S', 'CREMONESE',  10, 'T', 'F', 'T', 'T', 'T'),
    (1120, 'QXH300D', 'CREMONESE',  10, 'T', 'T', 'F', 'T', 'T'),
    (1103, 'QXH120',  'CREMONESE',  10, 'T', 'T', 'T', 'T', 'T'),
    (1121, 'QXL100',  'MARTELLINA', 10, 'T', 'T', 'T', 'T', 'T'),
    (1122, 'QXL200',  'MARTELLINA', 10, 'T', 'T', 'T', 'T', 'T'),
    (1123, 'QXL300D', 'MARTELLINA', 10, 'T', 'T', 'F', 'T', 'T'),
    (1124, 'QXL300S', 'MARTELLINA', 10, 'T', 'F', 'T', 'T', 'T'),
    (1771, 'QXL900',  'RINVIO',     10, 'T', 'T', 'T', 'T', 'T');

-- Short descriptions
-- 1101 QXH100
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1101, 1, 'Cremonese standard'),
    (1101, 2, 'Poignée de crémone standard'),
    (1101, 3, 'Standard-Fenstergriff'),
    (1101, 4, 'Standard espagnolette handle'),
    (1101, 5, 'Manilla de cremona estándar'),
    (1101, 6, 'Стандартная оконная ручка');
-- 1102 QXH110
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1102, 1, 'Cremonese per manovra Logica'),
    (1102, 2, 'Poignée de crémone pour manœuvre Logica'),
    (1102, 3, 'Fenstergriff für Bedienung Logica'),
    (1102, 4, 'Espagnolette handle for Logica operation'),
    (1102, 5, 'Manilla de cremona para maniobra Logica'),
    (1102, 6, 'Оконная ручка для управления Logica');
-- 1117 QXH200S
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1117, 1, 'Cremonese con chiave, SX'),
    (1117, 2, 'Poignée de crémone à clé, gauche'),
    (1117, 3, 'Fenstergriff abschließbar, links'),
    (1117, 4, 'Locking espagnolette handle, LH'),
    (1117, 5, 'Manilla de cremona con llave, izquierda'),
    (1117, 6, 'Оконная ручка с ключом, лев.');
-- 1118 QXH200D
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1118, 1, 'Cremonese con chiave, DX'),
    (1118, 2, 'Poignée de crémone à clé, droite'),
    (1118, 3, 'Fenstergriff abschließbar, rechts'),
    (1118, 4, 'Locking espagnolette handle, RH'),
    (1118, 5, 'Manilla de cremona con llave, derecha'),
    (1118, 6, 'Оконная ручка с ключом, прав.');
-- 1119 QXH300S
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1119, 1, 'Cremonese serie Design, SX'),
    (1119, 2, 'Poignée de crémone série Design, gauche'),
    (1119, 3, 'Fenstergriff Serie Design, links'),
    (1119, 4, 'Design series espagnolette handle, LH'),
    (1119, 5, 'Manilla de cremona serie Design, izquierda'),
    (1119, 6, 'Оконная ручка серии Design, лев.');
-- 1120 QXH300D
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1120, 1, 'Cremonese serie Design, DX'),
    (1120, 2, 'Poignée de crémone série Design, droite'),
    (1120, 3, 'Fenstergriff Serie Design, rechts'),
    (1120, 4, 'Design series espagnolette handle, RH'),
    (1120, 5, 'Manilla de cremona serie Design, derecha'),
    (1120, 6, 'Оконная ручка серии Design, прав.');
-- 1103 QXH120
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1103, 1, 'Cremonese con pulsante'),
    (1103, 2, 'Poignée de crémone à bouton-poussoir'),
    (1103, 3, 'Fenstergriff mit Druckknopf'),
    (1103, 4, 'Espagnolette handle with push button'),
    (1103, 5, 'Manilla de cremona con pulsador'),
    (1103, 6, 'Оконная ручка с кнопкой');
-- 1121 QXL100
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1121, 1, 'Martellina standard'),
    (1121, 2, 'Poignée à levier standard'),
    (1121, 3, 'Standard-Hebelgriff'),
    (1121, 4, 'Standard lever handle'),
    (1121, 5, 'Manilla de palanca estándar'),
    (1121, 6, 'Стандартная рычажная ручка');
-- 1122 QXL200
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1122, 1, 'Martellina con chiave'),
    (1122, 2, 'Poignée à levier à clé'),
    (1122, 3, 'Hebelgriff abschließbar'),
    (1122, 4, 'Locking lever handle'),
    (1122, 5, 'Manilla de palanca con llave'),
    (1122, 6, 'Рычажная ручка с ключом');
-- 1123 QXL300D
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1123, 1, 'Martellina ergonomica, DX'),
    (1123, 2, 'Poignée à levier ergonomique, droite'),
    (1123, 3, 'Hebelgriff ergonomisch, rechts'),
    (1123, 4, 'Ergonomic lever handle, RH'),
    (1123, 5, 'Manilla de palanca ergonómica, derecha'),
    (1123, 6, 'Эргономичная рычажная ручка, прав.');
-- 1124 QXL300S
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1124, 1, 'Martellina ergonomica, SX'),
    (1124, 2, 'Poignée à levier ergonomique, gauche'),
    (1124, 3, 'Hebelgriff ergonomisch, links'),
    (1124, 4, 'Ergonomic lever handle, LH'),
    (1124, 5, 'Manilla de palanca ergonómica, izquierda'),
    (1124, 6, 'Эргономичная рычажная ручка, лев.');
-- 1771 QXL900
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1771, 1, 'Rinvio per martellina'),
    (1771, 2, 'Renvoi pour poignée à levier'),
    (1771, 3, 'Umlenkgetriebe für Hebelgriff'),
    (1771, 4, 'Lever handle gear adapter'),
    (1771, 5, 'Reenvío para manilla de palanca'),
    (1771, 6, 'Переходник для рычажной ручки');

-- Espagnolette handles in display order
INSERT INTO KVX_CREMONESI (ID, MAN_LOGICA, MAN_TRADIZIONALE, ORDINAMENTO) VALUES
    (1101, 'F', 'T', 10),
    (1102, 'T', 'F', 20),
    (1117, 'T', 'T', 30),
    (1118, 'T', 'T', 31),
    (1119, 'F', 'T', 40),
    (1120, 'F', 'T', 41),
    (1103, 'T', 'T', 50);

-- Lever handles
INSERT INTO KVX_MARTELLINE (ID) VALUES
    (1121),
    (1122),
    (1123),
    (1124);

-- Handle finishes
INSERT INTO t_finishings_to_articles (article_id, finishing_id) VALUES
    (1101, 1),
    (1101, 2),
    (1101, 3),
    (1101, 4),
    (1101, 5),
    (1102, 1),
    (1102, 2),
    (1102, 4),
    (1117, 1),
    (1117, 2),
    (1117, 6),
    (1118, 1),
    (1118, 2),
    (1118, 6),
    (1119, 7),
    (1119, 4),
    (1119, 5),
    (1120, 7),
    (1120, 4),
    (1120, 5),
    (1103, 1),
    (1103, 2),
    (1103, 3),
    (1103, 8),
    (1121, 1),
    (1121, 2),
    (1121, 3),
    (1121, 4),
    (1122, 1),
    (1122, 2),
    (1123, 1),
    (1123, 7),
    (1123, 4),
    (1124, 1),
    (1124, 7),
    (1124, 4);
