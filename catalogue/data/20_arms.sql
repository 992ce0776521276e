-- Stay arms: KVX_BRACCI and KVX_BRACCI_PALETTO_NASELLO with their articles.
--
-- Arms are handed and come in standard (5) and industrial (20) packs, for
-- both operations and every height.  Ordinary arms cover sash widths
-- 360-600, 601-1000 and 1001-1700.  A double window whose second sash is
-- closed by bolt and nose takes the short arm instead; that closing is only
-- possible for sash widths 430-849, which is the range of the short arm.

-- Articles
INSERT INTO T_ARTICLES
    (ID, CODE_COMPLETE, FAMIGLIA, NUM_PIECES, ENABLED, DESTRO, SINISTRO, CONF_STANDARD, CONF_INDUSTRIALE)
VALUES
    (1301, 'QXA060D',     'BRACCIO',  5, 'T', 'T', 'F', 'T', 'F'),
    (1302, 'QXA060D.20',  'BRACCIO', 20, 'T', 'T', 'F', 'F', 'T'),
    (1303, 'QXA060S',     'BRACCIO',  5, 'T', 'F', 'T', 'T', 'F'),
    (1304, 'QXA060S.20',  'BRACCIO', 20, 'T', 'F', 'T', 'F', 'T'),
    (1305, 'QXA100D',     'BRACCIO',  5, 'T', 'T', 'F', 'T', 'F'),
    (1306, 'QXA100D.20',  'BRACCIO', 20, 'T', 'T', 'F', 'F', 'T'),
    (1307, 'QXA100S',     'BRACCIO',  5, 'T', 'F', 'T', 'T', 'F'),
    (1308, 'QXA100S.20',  'BRACCIO', 20, 'T', 'F', 'T', 'F', 'T'),
    (1309, 'QXA170D',     'BRACCIO',  5, 'T', 'T', 'F', 'T', 'F'),
    (1310, 'QXA170D.20',  'BRACCIO', 20, 'T', 'T', 'F', 'F', 'T'),
    (1311, 'QXA170S',     'BRACCIO',  5, 'T', 'F', 'T', 'T', 'F'),
    (1312, 'QXA170S.20',  'BRACCIO', 20, 'T', 'F', 'T', 'F', 'T'),
    (1341, 'QXA085PD',    'BRACCIO',  5, 'T', 'T', 'F', 'T', 'F'),
    (1342, 'QXA085PD.20', 'BRACCIO', 20, 'T', 'T', 'F', 'F', 'T'),
    (1343, 'QXA085PS',    'BRACCIO',  5, 'T', 'F', 'T', 'T', 'F'),
    (1344, 'QXA085PS.20', 'BRACCIO', 20, 'T', 'F', 'T', 'F', 'T');

-- Short descriptions
-- 1301 QXA060D
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1301, 1, 'Braccio anta-ribalta, L 360-600 mm, DX, conf. 5 pz'),
    (1301, 2, 'Compas oscillo-battant, larg. 360-600 mm, droite, lot de 5'),
    (1301, 3, 'Dreh-Kipp-Schere, Breite 360-600 mm, rechts, VE 5 Stk.'),
    (1301, 4, 'Tilt-and-turn stay arm, width 360-600 mm, RH, pack of 5'),
    (1301, 5, 'Compás oscilobatiente, anch. 360-600 mm, derecha, envase de 5 uds.'),
    (1301, 6, 'Поворотно-откидные ножницы, шир. 360-600 мм, прав., упак. 5 шт.');
-- 1302 QXA060D.20
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1302, 1, 'Braccio anta-ribalta, L 360-600 mm, DX, conf. industriale 20 pz'),
    (1302, 2, 'Compas oscillo-battant, larg. 360-600 mm, droite, lot industriel de 20'),
    (1302, 3, 'Dreh-Kipp-Schere, Breite 360-600 mm, rechts, Industrie-VE 20 Stk.'),
    (1302, 4, 'Tilt-and-turn stay arm, width 360-600 mm, RH, industrial pack of 20'),
    (1302, 5, 'Compás oscilobatiente, anch. 360-600 mm, derecha, envase industrial de 20 uds.'),
    (1302, 6, 'Поворотно-откидные ножницы, шир. 360-600 мм, прав., пром. упак. 20 шт.');
-- 1303 QXA060S
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1303, 1, 'Braccio anta-ribalta, L 360-600 mm, SX, conf. 5 pz'),
    (1303, 2, 'Compas oscillo-battant, larg. 360-600 mm, gauche, lot de 5'),
    (1303, 3, 'Dreh-Kipp-Schere, Breite 360-600 mm, links, VE 5 Stk.'),
    (1303, 4, 'Tilt-and-turn stay arm, width 360-600 mm, LH, pack of 5'),
    (1303, 5, 'Compás oscilobatiente, anch. 360-600 mm, izquierda, envase de 5 uds.'),
    (1303, 6, 'Поворотно-откидные ножницы, шир. 360-600 мм, лев., упак. 5 шт.');
-- 1304 QXA060S.20
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1304, 1, 'Braccio anta-ribalta, L 360-600 mm, SX, conf. industriale 20 pz'),
    (1304, 2, 'Compas oscillo-battant, larg. 360-600 mm, gauche, lot industriel de 20'),
    (1304, 3, 'Dreh-Kipp-Schere, Breite 360-600 mm, links, Industrie-VE 20 Stk.'),
    (1304, 4, 'Tilt-and-turn stay arm, width 360-600 mm, LH, industrial pack of 20'),
    (1304, 5, 'Compás oscilobatiente, anch. 360-600 mm, izquierda, envase industrial de 20 uds.'),
    (1304, 6, 'Поворотно-откидные ножницы, шир. 360-600 мм, лев., пром. упак. 20 шт.');
-- 1305 QXA100D
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1305, 1, 'Braccio anta-ribalta, L 601-1000 mm, DX, conf. 5 pz'),
    (1305, 2, 'Compas oscillo-battant, larg. 601-1000 mm, droite, lot de 5'),
    (1305, 3, 'Dreh-Kipp-Schere, Breite 601-1000 mm, rechts, VE 5 Stk.'),
    (1305, 4, 'Tilt-and-turn stay arm, width 601-1000 mm, RH, pack of 5'),
    (1305, 5, 'Compás oscilobatiente, anch. 601-1000 mm, derecha, envase de 5 uds.'),
    (1305, 6, 'Поворотно-откидные ножницы, шир. 601-1000 мм, прав., упак. 5 шт.');
-- 1306 QXA100D.20
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1306, 1, 'Braccio anta-ribalta, L 601-1000 mm, DX, conf. industriale 20 pz'),
    (1306, 2, 'Compas oscillo-battant, larg. 601-1000 mm, droite, lot industriel de 20'),
    (1306, 3, 'Dreh-Kipp-Schere, Breite 601-1000 mm, rechts, Industrie-VE 20 Stk.'),
    (1306, 4, 'Tilt-and-turn stay arm, width 601-1000 mm, RH, industrial pack of 20'),
    (1306, 5, 'Compás oscilobatiente, anch. 601-1000 mm, derecha, envase industrial de 20 uds.'),
    (1306, 6, 'Поворотно-откидные ножницы, шир. 601-1000 мм, прав., пром. упак. 20 шт.');
-- 1307 QXA100S
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1307, 1, 'Braccio anta-ribalta, L 601-1000 mm, SX, conf. 5 pz'),
    (1307, 2, 'Compas oscillo-battant, larg. 601-1000 mm, gauche, lot de 5'),
    (1307, 3, 'Dreh-Kipp-Schere, Breite 601-1000 mm, links, VE 5 Stk.'),
    (1307, 4, 'Tilt-and-turn stay arm, width 601-1000 mm, LH, pack of 5'),
    (1307, 5, 'Compás oscilobatiente, anch. 601-1000 mm, izquierda, envase de 5 uds.'),
    (1307, 6, 'Поворотно-откидные ножницы, шир. 601-1000 мм, лев., упак. 5 шт.');
-- 1308 QXA100S.20
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1308, 1, 'Braccio anta-ribalta, L 601-1000 mm, SX, conf. industriale 20 pz'),
    (1308, 2, 'Compas oscillo-battant, larg. 601-1000 mm, gauche, lot industriel de 20'),
    (1308, 3, 'Dreh-Kipp-Schere, Breite 601-1000 mm, links, Industrie-VE 20 Stk.'),
    (1308, 4, 'Tilt-and-turn stay arm, width 601-1000 mm, LH, industrial pack of 20'),
    (1308, 5, 'Compás oscilobatiente, anch. 601-1000 mm, izquierda, envase industrial de 20 uds.'),
    (1308, 6, 'Поворотно-откидные ножницы, шир. 601-1000 мм, лев., пром. упак. 20 шт.');
-- 1309 QXA170D
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1309, 1, 'Braccio anta-ribalta, L 1001-1700 mm, DX, conf. 5 pz'),
    (1309, 2, 'Compas oscillo-battant, larg. 1001-1700 mm, droite, lot de 5'),
    (1309, 3, 'Dreh-Kipp-Schere, Breite 1001-1700 mm, rechts, VE 5 Stk.'),
    (1309, 4, 'Tilt-and-turn stay arm, width 1001-1700 mm, RH, pack of 5'),
    (1309, 5, 'Compás oscilobatiente, anch. 1001-1700 mm, derecha, envase de 5 uds.'),
    (1309, 6, 'Поворотно-откидные ножницы, шир. 1001-1700 мм, прав., упак. 5 шт.');
-- 1310 QXA170D.20
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1310, 1, 'Braccio anta-ribalta, L 1001-1700 mm, DX, conf. industriale 20 pz'),
    (1310, 2, 'Compas oscillo-battant, larg. 1001-1700 mm, droite, lot industriel de 20'),
    (1310, 3, 'Dreh-Kipp-Schere, Breite 1001-1700 mm, rechts, Industrie-VE 20 Stk.'),
    (1310, 4, 'Tilt-and-turn stay arm, width 1001-1700 mm, RH, industrial pack of 20'),
    (1310, 5, 'Compás oscilobatiente, anch. 1001-1700 mm, derecha, envase industrial de 20 uds.'),
    (1310, 6, 'Поворотно-откидные ножницы, шир. 1001-1700 мм, прав., пром. упак. 20 шт.');
-- 1311 QXA170S
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1311, 1, 'Braccio anta-ribalta, L 1001-1700 mm, SX, conf. 5 pz'),
    (1311, 2, 'Compas oscillo-battant, larg. 1001-1700 mm, gauche, lot de 5'),
    (1311, 3, 'Dreh-Kipp-Schere, Breite 1001-1700 mm, links, VE 5 Stk.'),
    (1311, 4, 'Tilt-and-turn stay arm, width 1001-1700 mm, LH, pack of 5'),
    (1311, 5, 'Compás oscilobatiente, anch. 1001-1700 mm, izquierda, envase de 5 uds.'),
    (1311, 6, 'Поворотно-откидные ножницы, шир. 1001-1700 мм, лев., упак. 5 шт.');
-- 1312 QXA170S.20
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1312, 1, 'Braccio anta-ribalta, L 1001-1700 mm, SX, conf. industriale 20 pz'),
    (1312, 2, 'Compas oscillo-battant, larg. 1001-1700 mm, gauche, lot industriel de 20'),
    (1312, 3, 'Dreh-Kipp-Schere, Breite 1001-1700 mm, links, Industrie-VE 20 Stk.'),
    (1312, 4, 'Tilt-and-turn stay arm, width 1001-1700 mm, LH, industrial pack of 20'),
    (1312, 5, 'Compás oscilobatiente, anch. 1001-1700 mm, izquierda, envase industrial de 20 uds.'),
    (1312, 6, 'Поворотно-откидные ножницы, шир. 1001-1700 мм, лев., пром. упак. 20 шт.');
-- 1341 QXA085PD
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1341, 1, 'Braccio ridotto per anta con paletto e nasello, L 430-849 mm, DX, conf. 5 pz'),
    (1341, 2, 'Compas court pour ouvrant avec verrou et taquet, larg. 430-849 mm, droite, lot de 5'),
    (1341, 3, 'Kurze Schere für Flügel mit Kantriegel und Schließnase, Breite 430-849 mm, rechts, VE 5 Stk.'),
    (1341, 4, 'Short stay arm for sash with bolt and catch, width 430-849 mm, RH, pack of 5'),
    (1341, 5, 'Compás corto para hoja con pasador y tope, anch. 430-849 mm, derecha, envase de 5 uds.'),
    (1341, 6, 'Укороченные ножницы для створки со шпингалетом и зацепом, шир. 430-849 мм, прав., упак. 5 шт.');
-- 1342 QXA085PD.20
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1342, 1, 'Braccio ridotto per anta con paletto e nasello, L 430-849 mm, DX, conf. industriale 20 pz'),
    (1342, 2, 'Compas court pour ouvrant avec verrou et taquet, larg. 430-849 mm, droite, lot industriel de 20'),
    (1342, 3, 'Kurze Schere für Flügel mit Kantriegel und Schließnase, Breite 430-849 mm, rechts, Industrie-VE 20 Stk.'),
    (1342, 4, 'Short stay arm for sash with bolt and catch, width 430-849 mm, RH, industrial pack of 20'),
    (1342, 5, 'Compás corto para hoja con pasador y tope, anch. 430-849 mm, derecha, envase industrial de 20 uds.'),
    (1342, 6, 'Укороченные ножницы для створки со шпингалетом и зацепом, шир. 430-849 мм, прав., пром. упак. 20 шт.');
-- 1343 QXA085PS
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1343, 1, 'Braccio ridotto per anta con paletto e nasello, L 430-849 mm, SX, conf. 5 pz'),
    (1343, 2, 'Compas court pour ouvrant avec verrou et taquet, larg. 430-849 mm, gauche, lot de 5'),
    (1343, 3, 'Kurze Schere für Flügel mit Kantriegel und Schließnase, Breite 430-849 mm, links, VE 5 Stk.'),
    (1343, 4, 'Short stay arm for sash with bolt and catch, width 430-849 mm, LH, pack of 5'),
    (1343, 5, 'Compás corto para hoja con pasador y tope, anch. 430-849 mm, izquierda, envase de 5 uds.'),
    (1343, 6, 'Укороченные ножницы для створки со шпингалетом и зацепом, шир. 430-849 мм, лев., упак. 5 шт.');
-- 1344 QXA085PS.20
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1344, 1, 'Braccio ridotto per anta con paletto e nasello, L 430-849 mm, SX, conf. industriale 20 pz'),
    (1344, 2, 'Compas court pour ouvrant avec verrou et taquet, larg. 430-849 mm, gauche, lot industriel de 20'),
    (1344, 3, 'Kurze Schere für Flügel mit Kantriegel und Schließnase, Breite 430-849 mm, links, Industrie-VE 20 Stk.'),
    (1344, 4, 'Short stay arm for sash with bolt and catch, width 430-849 mm, LH, industrial pack of 20'),
    (1344, 5, 'Compás corto para hoja con pasador y tope, anch. 430-849 mm, izquierda, envase industrial de 20 uds.'),
    (1344, 6, 'Укороченные ножницы для створки со шпингалетом и зацепом, шир. 430-849 мм, лев., пром. упак. 20 шт.');

-- Ordinary arms
INSERT INTO KVX_BRACCI (ID, MAN_LOGICA, MAN_TRADIZIONALE, L_MIN, L_MAX, H_MIN, H_MAX) VALUES
    (1301, 'T', 'T',  360,  600,  700, 2700),
    (1302, 'T', 'T',  360,  600,  700, 2700),
    (1303, 'T', 'T',  360,  600,  700, 2700),
    (1304, 'T', 'T',  360,  600,  700, 2700),
    (1305, 'T', 'T',  601, 1000,  700, 2700),
    (1306, 'T', 'T',  601, 1000,  700, 2700),
    (1307, 'T', 'T',  601, 1000,  700, 2700),
    (1308, 'T', 'T',  601, 1000,  700, 2700),
    (1309, 'T', 'T', 1001, 1700,  700, 2700),
    (1310, 'T', 'T', 1001, 1700,  700, 2700),
    (1311, 'T', 'T', 1001, 1700,  700, 2700),
    (1312, 'T', 'T', 1001, 1700,  700, 2700);

-- Short arms for bolt-and-nose closing
INSERT INTO KVX_BRACCI_PALETTO_NASELLO (ID, MAN_LOGICA, MAN_TRADIZIONALE, L_MIN, L_MAX, H_MIN, H_MAX) VALUES
    (1341, 'T', 'T',  430,  849,  700, 2700),
    (1342, 'T', 'T',  430,  849,  700, 2700),
    (1343, 'T', 'T',  430,  849,  700, 2700),
    (1344, 'T', 'T',  430,  849,  700, 2700);
