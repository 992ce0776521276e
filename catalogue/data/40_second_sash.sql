-- Second sash of a double window: the KVX_ANTA_AFFIANCATA selection, its
-- articles and finishes, and the second-sash accessories looked up by
-- identifier (middle lock 1767, catches 1740 / 1741, bolts 1760-1765,
-- keepers 359 and 1796).
--
-- The program picks second-sash parts for the hand opposite to the main
-- sash.  Hinge sets are handed, finished, by load class (110/140, 170 and
-- the three flush types) and pack, for every height; the connecting rod is
-- chosen by sash height (700-1400, 1401-2000, 2001-2700).

-- Selection articles
INSERT INTO T_ARTICLES
    (ID, CODE_COMPLETE, FAMIGLIA, NUM_PIECES, ENABLED, DESTRO, SINISTRO, CONF_STANDARD, CONF_INDUSTRIALE)
VALUES
    (1501, 'QXF114D',    'CERNIERA_AA',  5, 'T', 'T', 'F', 'T', 'F'),
    (1502, 'QXF114S',    'CERNIERA_AA',  5, 'T', 'F', 'T', 'T', 'F'),
    (1503, 'QXF114D.20', 'CERNIERA_AA', 20, 'T', 'T', 'F', 'F', 'T'),
    (1504, 'QXF114S.20', 'CERNIERA_AA', 20, 'T', 'F', 'T', 'F', 'T'),
    (1505, 'QXF170D',    'CERNIERA_AA',  5, 'T', 'T', 'F', 'T', 'F'),
    (1506, 'QXF170S',    'CERNIERA_AA',  5, 'T', 'F', 'T', 'T', 'F'),
    (1507, 'QXF170D.20', 'CERNIERA_AA', 20, 'T', 'T', 'F', 'F', 'T'),
    (1508, 'QXF170S.20', 'CERNIERA_AA', 20, 'T', 'F', 'T', 'F', 'T'),
    (1509, 'QXF070D',    'CERNIERA_AA',  5, 'T', 'T', 'F', 'T', 'F'),
    (1510, 'QXF070S',    'CERNIERA_AA',  5, 'T', 'F', 'T', 'T', 'F'),
    (1521, 'QXF514',     'ASTA_AA',      5, 'T', 'T', 'T', 'T', 'F'),
    (1522, 'QXF514.20',  'ASTA_AA',     20, 'T', 'T', 'T', 'F', 'T'),
    (1523, 'QXF520',     'ASTA_AA',      5, 'T', 'T', 'T', 'T', 'F'),
    (1524, 'QXF520.20',  'ASTA_AA',     20, 'T', 'T', 'T', 'F', 'T'),
    (1525, 'QXF527',     'ASTA_AA',      5, 'T', 'T', 'T', 'T', 'F'),
    (1526, 'QXF527.20',  'ASTA_AA',     20, 'T', 'T', 'T', 'F', 'T');

-- Accessories looked up by identifier (boxes of 10, the same for both packs):
--   1767        middle lock, for second sashes taller than 1400 mm or with the 6-point kit
--   1740 / 1741 catch for bolt-and-nose closing, right / left main sash
--   1760-1765   bolts; the profile says which one (see 70_profiles.sql)
--   359 / 1796  keepers, offered as QXM4418 / QXM4471
INSERT INTO T_ARTICLES
    (ID, CODE_COMPLETE, FAMIGLIA, NUM_PIECES, ENABLED, DESTRO, SINISTRO, CONF_STANDARD, CONF_INDUSTRIALE)
VALUES
    (1767, 'QXF900',     'CHIUSURA_AA', 10, 'T', 'T', 'T', 'T', 'T'),
    (1740, 'QXN01D',     'NASELLO',     10, 'T', 'T', 'F', 'T', 'T'),
    (1741, 'QXN01S',     'NASELLO',     10, 'T', 'F', 'T', 'T', 'T'),
    (1760, 'QXP180',     'PALETTO',     10, 'T', 'T', 'T', 'T', 'T'),
    (1761, 'QXP250',     'PALETTO',     10, 'T', 'T', 'T', 'T', 'T'),
    (1762, 'QXP180.C',   'PALETTO',     10, 'T', 'T', 'T', 'T', 'T'),
    (1763, 'QXP200.I',   'PALETTO',     10, 'T', 'T', 'T', 'T', 'T'),
    (1764, 'QXP200.I4',  'PALETTO',     10, 'T', 'T', 'T', 'T', 'T'),
    (1765, 'QXP180.B10', 'PALETTO',     10, 'T', 'T', 'T', 'T', 'T'),
    (359, 'QXM4418',    'FERROGLIERA', 10, 'T', 'T', 'T', 'T', 'T'),
    (1796, 'QXM4471',    'FERROGLIERA', 10, 'T', 'T', 'T', 'T', 'T');

-- Short descriptions
-- 1501 QXF114D
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1501, 1, 'Set cerniere anta secondaria, sormonto, 110/140 kg, DX, conf. 5 pz'),
    (1501, 2, 'Jeu de paumelles pour ouvrant secondaire, à recouvrement, 110/140 kg, droite, lot de 5'),
    (1501, 3, 'Bandgarnitur Standflügel, aufliegend, 110/140 kg, rechts, VE 5 Stk.'),
    (1501, 4, 'Secondary sash hinge set, overlapping, 110/140 kg, RH, pack of 5'),
    (1501, 5, 'Juego de bisagras para hoja pasiva, solapado, 110/140 kg, derecha, envase de 5 uds.'),
    (1501, 6, 'Комплект петель пассивной створки, накладной, 110/140 кг, прав., упак. 5 шт.');
-- 1502 QXF114S
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1502, 1, 'Set cerniere anta secondaria, sormonto, 110/140 kg, SX, conf. 5 pz'),
    (1502, 2, 'Jeu de paumelles pour ouvrant secondaire, à recouvrement, 110/140 kg, gauche, lot de 5'),
    (1502, 3, 'Bandgarnitur Standflügel, aufliegend, 110/140 kg, links, VE 5 Stk.'),
    (1502, 4, 'Secondary sash hinge set, overlapping, 110/140 kg, LH, pack of 5'),
    (1502, 5, 'Juego de bisagras para hoja pasiva, solapado, 110/140 kg, izquierda, envase de 5 uds.'),
    (1502, 6, 'Комплект петель пассивной створки, накладной, 110/140 кг, лев., упак. 5 шт.');
-- 1503 QXF114D.20
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1503, 1, 'Set cerniere anta secondaria, sormonto, 110/140 kg, DX, conf. industriale 20 pz'),
    (1503, 2, 'Jeu de paumelles pour ouvrant secondaire, à recouvrement, 110/140 kg, droite, lot industriel de 20'),
    (1503, 3, 'Bandgarnitur Standflügel, aufliegend, 110/140 kg, rechts, Industrie-VE 20 Stk.'),
    (1503, 4, 'Secondary sash hinge set, overlapping, 110/140 kg, RH, industrial pack of 20'),
    (1503, 5, 'Juego de bisagras para hoja pasiva, solapado, 110/140 kg, derecha, envase industrial de 20 uds.'),
    (1503, 6, 'Комплект петель пассивной створки, накладной, 110/140 кг, прав., пром. упак. 20 шт.');
-- 1504 QXF114S.20
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1504, 1, 'Set cerniere anta secondaria, sormonto, 110/140 kg, SX, conf. industriale 20 pz'),
    (1504, 2, 'Jeu de paumelles pour ouvrant secondaire, à recouvrement, 110/140 kg, gauche, lot industriel de 20'),
    (1504, 3, 'Bandgarnitur Standflügel, aufliegend, 110/140 kg, links, Industrie-VE 20 Stk.'),
    (1504, 4, 'Secondary sash hinge set, overlapping, 110/140 kg, LH, industrial pack of 20'),
    (1504, 5, 'Juego de bisagras para hoja pasiva, solapado, 110/140 kg, izquierda, envase industrial de 20 uds.'),
    (1504, 6, 'Комплект петель пассивной створки, накладной, 110/140 кг, лев., пром. упак. 20 шт.');
-- 1505 QXF170D
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1505, 1, 'Set cerniere anta secondaria, sormonto, 170 kg, DX, conf. 5 pz'),
    (1505, 2, 'Jeu de paumelles pour ouvrant secondaire, à recouvrement, 170 kg, droite, lot de 5'),
    (1505, 3, 'Bandgarnitur Standflügel, aufliegend, 170 kg, rechts, VE 5 Stk.'),
    (1505, 4, 'Secondary sash hinge set, overlapping, 170 kg, RH, pack of 5'),
    (1505, 5, 'Juego de bisagras para hoja pasiva, solapado, 170 kg, derecha, envase de 5 uds.'),
    (1505, 6, 'Комплект петель пассивной створки, накладной, 170 кг, прав., упак. 5 шт.');
-- 1506 QXF170S
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1506, 1, 'Set cerniere anta secondaria, sormonto, 170 kg, SX, conf. 5 pz'),
    (1506, 2, 'Jeu de paumelles pour ouvrant secondaire, à recouvrement, 170 kg, gauche, lot de 5'),
    (1506, 3, 'Bandgarnitur Standflügel, aufliegend, 170 kg, links, VE 5 Stk.'),
    (1506, 4, 'Secondary sash hinge set, overlapping, 170 kg, LH, pack of 5'),
    (1506, 5, 'Juego de bisagras para hoja pasiva, solapado, 170 kg, izquierda, envase de 5 uds.'),
    (1506, 6, 'Комплект петель пассивной створки, накладной, 170 кг, лев., упак. 5 шт.');
-- 1507 QXF170D.20
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1507, 1, 'Set cerniere anta secondaria, sormonto, 170 kg, DX, conf. industriale 20 pz'),
    (1507, 2, 'Jeu de paumelles pour ouvrant secondaire, à recouvrement, 170 kg, droite, lot industriel de 20'),
    (1507, 3, 'Bandgarnitur Standflügel, aufliegend, 170 kg, rechts, Industrie-VE 20 Stk.'),
    (1507, 4, 'Secondary sash hinge set, overlapping, 170 kg, RH, industrial pack of 20'),
    (1507, 5, 'Juego de bisagras para hoja pasiva, solapado, 170 kg, derecha, envase industrial de 20 uds.'),
    (1507, 6, 'Комплект петель пассивной створки, накладной, 170 кг, прав., пром. упак. 20 шт.');
-- 1508 QXF170S.20
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1508, 1, 'Set cerniere anta secondaria, sormonto, 170 kg, SX, conf. industriale 20 pz'),
    (1508, 2, 'Jeu de paumelles pour ouvrant secondaire, à recouvrement, 170 kg, gauche, lot industriel de 20'),
    (1508, 3, 'Bandgarnitur Standflügel, aufliegend, 170 kg, links, Industrie-VE 20 Stk.'),
    (1508, 4, 'Secondary sash hinge set, overlapping, 170 kg, LH, industrial pack of 20'),
    (1508, 5, 'Juego de bisagras para hoja pasiva, solapado, 170 kg, izquierda, envase industrial de 20 uds.'),
    (1508, 6, 'Комплект петель пассивной створки, накладной, 170 кг, лев., пром. упак. 20 шт.');
-- 1509 QXF070D
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1509, 1, 'Set cerniere anta secondaria, complanare, 70 kg, DX, conf. 5 pz'),
    (1509, 2, 'Jeu de paumelles pour ouvrant secondaire, affleurant, 70 kg, droite, lot de 5'),
    (1509, 3, 'Bandgarnitur Standflügel, flächenbündig, 70 kg, rechts, VE 5 Stk.'),
    (1509, 4, 'Secondary sash hinge set, flush, 70 kg, RH, pack of 5'),
    (1509, 5, 'Juego de bisagras para hoja pasiva, coplanar, 70 kg, derecha, envase de 5 uds.'),
    (1509, 6, 'Комплект петель пассивной створки, компланарный, 70 кг, прав., упак. 5 шт.');
-- 1510 QXF070S
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1510, 1, 'Set cerniere anta secondaria, complanare, 70 kg, SX, conf. 5 pz'),
    (1510, 2, 'Jeu de paumelles pour ouvrant secondaire, affleurant, 70 kg, gauche, lot de 5'),
    (1510, 3, 'Bandgarnitur Standflügel, flächenbündig, 70 kg, links, VE 5 Stk.'),
    (1510, 4, 'Secondary sash hinge set, flush, 70 kg, LH, pack of 5'),
    (1510, 5, 'Juego de bisagras para hoja pasiva, coplanar, 70 kg, izquierda, envase de 5 uds.'),
    (1510, 6, 'Комплект петель пассивной створки, компланарный, 70 кг, лев., упак. 5 шт.');
-- 1521 QXF514
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1521, 1, 'Asta di collegamento anta secondaria, H 700-1400 mm, conf. 5 pz'),
    (1521, 2, 'Tringle de liaison pour ouvrant secondaire, haut. 700-1400 mm, lot de 5'),
    (1521, 3, 'Verbindungsstange Standflügel, Höhe 700-1400 mm, VE 5 Stk.'),
    (1521, 4, 'Secondary sash connecting rod, height 700-1400 mm, pack of 5'),
    (1521, 5, 'Varilla de conexión para hoja pasiva, alt. 700-1400 mm, envase de 5 uds.'),
    (1521, 6, 'Соединительная штанга пассивной створки, выс. 700-1400 мм, упак. 5 шт.');
-- 1522 QXF514.20
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1522, 1, 'Asta di collegamento anta secondaria, H 700-1400 mm, conf. industriale 20 pz'),
    (1522, 2, 'Tringle de liaison pour ouvrant secondaire, haut. 700-1400 mm, lot industriel de 20'),
    (1522, 3, 'Verbindungsstange Standflügel, Höhe 700-1400 mm, Industrie-VE 20 Stk.'),
    (1522, 4, 'Secondary sash connecting rod, height 700-1400 mm, industrial pack of 20'),
    (1522, 5, 'Varilla de conexión para hoja pasiva, alt. 700-1400 mm, envase industrial de 20 uds.'),
    (1522, 6, 'Соединительная штанга пассивной створки, выс. 700-1400 мм, пром. упак. 20 шт.');
-- 1523 QXF520
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1523, 1, 'Asta di collegamento anta secondaria, H 1401-2000 mm, conf. 5 pz'),
    (1523, 2, 'Tringle de liaison pour ouvrant secondaire, haut. 1401-2000 mm, lot de 5'),
    (1523, 3, 'Verbindungsstange Standflügel, Höhe 1401-2000 mm, VE 5 Stk.'),
    (1523, 4, 'Secondary sash connecting rod, height 1401-2000 mm, pack of 5'),
    (1523, 5, 'Varilla de conexión para hoja pasiva, alt. 1401-2000 mm, envase de 5 uds.'),
    (1523, 6, 'Соединительная штанга пассивной створки, выс. 1401-2000 мм, упак. 5 шт.');
-- 1524 QXF520.20
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1524, 1, 'Asta di collegamento anta secondaria, H 1401-2000 mm, conf. industriale 20 pz'),
    (1524, 2, 'Tringle de liaison pour ouvrant secondaire, haut. 1401-2000 mm, lot industriel de 20'),
    (1524, 3, 'Verbindungsstange Standflügel, Höhe 1401-2000 mm, Industrie-VE 20 Stk.'),
    (1524, 4, 'Secondary sash connecting rod, height 1401-2000 mm, industrial pack of 20'),
    (1524, 5, 'Varilla de conexión para hoja pasiva, alt. 1401-2000 mm, envase industrial de 20 uds.'),
    (1524, 6, 'Соединительная штанга пассивной створки, выс. 1401-2000 мм, пром. упак. 20 шт.');
-- 1525 QXF527
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1525, 1, 'Asta di collegamento anta secondaria, H 2001-2700 mm, conf. 5 pz'),
    (1525, 2, 'Tringle de liaison pour ouvrant secondaire, haut. 2001-2700 mm, lot de 5'),
    (1525, 3, 'Verbindungsstange Standflügel, Höhe 2001-2700 mm, VE 5 Stk.'),
    (1525, 4, 'Secondary sash connecting rod, height 2001-2700 mm, pack of 5'),
    (1525, 5, 'Varilla de conexión para hoja pasiva, alt. 2001-2700 mm, envase de 5 uds.'),
    (1525, 6, 'Соединительная штанга пассивной створки, выс. 2001-2700 мм, упак. 5 шт.');
-- 1526 QXF527.20
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1526, 1, 'Asta di collegamento anta secondaria, H 2001-2700 mm, conf. industriale 20 pz'),
    (1526, 2, 'Tringle de liaison pour ouvrant secondaire, haut. 2001-2700 mm, lot industriel de 20'),
    (1526, 3, 'Verbindungsstange Standflügel, Höhe 2001-2700 mm, Industrie-VE 20 Stk.'),
    (1526, 4, 'Secondary sash connecting rod, height 2001-2700 mm, industrial pack of 20'),
    (1526, 5, 'Varilla de conexión para hoja pasiva, alt. 2001-2700 mm, envase industrial de 20 uds.'),
    (1526, 6, 'Соединительная штанга пассивной створки, выс. 2001-2700 мм, пром. упак. 20 шт.');
-- 1767 QXF900
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1767, 1, 'Chiusura intermedia anta secondaria'),
    (1767, 2, 'Verrouillage intermédiaire pour ouvrant secondaire'),
    (1767, 3, 'Mittelverschluss Standflügel'),
    (1767, 4, 'Secondary sash middle lock'),
    (1767, 5, 'Cierre intermedio para hoja pasiva'),
    (1767, 6, 'Средний запор пассивной створки');
-- 1740 QXN01D
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1740, 1, 'Nasello per anta secondaria, DX'),
    (1740, 2, 'Taquet pour ouvrant secondaire, droite'),
    (1740, 3, 'Schließnase für Standflügel, rechts'),
    (1740, 4, 'Secondary sash catch, RH'),
    (1740, 5, 'Tope para hoja pasiva, derecha'),
    (1740, 6, 'Зацеп пассивной створки, прав.');
-- 1741 QXN01S
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1741, 1, 'Nasello per anta secondaria, SX'),
    (1741, 2, 'Taquet pour ouvrant secondaire, gauche'),
    (1741, 3, 'Schließnase für Standflügel, links'),
    (1741, 4, 'Secondary sash catch, LH'),
    (1741, 5, 'Tope para hoja pasiva, izquierda'),
    (1741, 6, 'Зацеп пассивной створки, лев.');
-- 1760 QXP180
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1760, 1, 'Paletto a leva 180 mm'),
    (1760, 2, 'Verrou à levier 180 mm'),
    (1760, 3, 'Hebel-Kantriegel 180 mm'),
    (1760, 4, 'Lever flush bolt 180 mm'),
    (1760, 5, 'Pasador de palanca 180 mm'),
    (1760, 6, 'Рычажный шпингалет 180 мм');
-- 1761 QXP250
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1761, 1, 'Paletto a leva 250 mm'),
    (1761, 2, 'Verrou à levier 250 mm'),
    (1761, 3, 'Hebel-Kantriegel 250 mm'),
    (1761, 4, 'Lever flush bolt 250 mm'),
    (1761, 5, 'Pasador de palanca 250 mm'),
    (1761, 6, 'Рычажный шпингалет 250 мм');
-- 1762 QXP180.C
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1762, 1, 'Paletto a leva 180 mm, per complanare'),
    (1762, 2, 'Verrou à levier 180 mm, pour affleurant'),
    (1762, 3, 'Hebel-Kantriegel 180 mm, für flächenbündig'),
    (1762, 4, 'Lever flush bolt 180 mm, for flush sash'),
    (1762, 5, 'Pasador de palanca 180 mm, para coplanar'),
    (1762, 6, 'Рычажный шпингалет 180 мм, для компланарной створки');
-- 1763 QXP200.I
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1763, 1, 'Paletto a incasso 200 mm'),
    (1763, 2, 'Verrou encastré 200 mm'),
    (1763, 3, 'Verdeckter Kantriegel 200 mm'),
    (1763, 4, 'Concealed flush bolt 200 mm'),
    (1763, 5, 'Pasador oculto 200 mm'),
    (1763, 6, 'Скрытый шпингалет 200 мм');
-- 1764 QXP200.I4
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1764, 1, 'Paletto a incasso 200 mm, dente 4 mm'),
    (1764, 2, 'Verrou encastré 200 mm, dent 4 mm'),
    (1764, 3, 'Verdeckter Kantriegel 200 mm, Zahn 4 mm'),
    (1764, 4, 'Concealed flush bolt 200 mm, 4 mm tooth'),
    (1764, 5, 'Pasador oculto 200 mm, diente 4 mm'),
    (1764, 6, 'Скрытый шпингалет 200 мм, зуб 4 мм');
-- 1765 QXP180.B10
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1765, 1, 'Paletto a leva 180 mm, H battuta 10 mm'),
    (1765, 2, 'Verrou à levier 180 mm, hauteur de feuillure 10 mm'),
    (1765, 3, 'Hebel-Kantriegel 180 mm, Falzhöhe 10 mm'),
    (1765, 4, 'Lever flush bolt 180 mm, rebate height 10 mm'),
    (1765, 5, 'Pasador de palanca 180 mm, altura de galce 10 mm'),
    (1765, 6, 'Рычажный шпингалет 180 мм, высота фальца 10 мм');
-- 359 QXM4418
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (359, 1, 'Ferrogliera anta secondaria, serie standard'),
    (359, 2, 'Gâche pour ouvrant secondaire, série standard'),
    (359, 3, 'Schließblech Standflügel, Standardserie'),
    (359, 4, 'Secondary sash keeper, standard series'),
    (359, 5, 'Cerradero para hoja pasiva, serie estándar'),
    (359, 6, 'Ответная планка пассивной створки, стандартная серия');
-- 1796 QXM4471
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1796, 1, 'Ferrogliera regolabile anta secondaria'),
    (1796, 2, 'Gâche réglable pour ouvrant secondaire'),
    (1796, 3, 'Schließblech verstellbar, Standflügel'),
    (1796, 4, 'Adjustable secondary sash keeper'),
    (1796, 5, 'Cerradero regulable para hoja pasiva'),
    (1796, 6, 'Регулируемая ответная планка пассивной створки');

-- Selection rows
--  ID    FIN  110  140  170  70   70D4 70B10 H_MIN H_MAX
INSERT INTO KVX_ANTA_AFFIANCATA
    (ID, FINITURA, PORTATA_110, PORTATA_140, PORTATA_170, PORTATA_70, PORTATA_70_CON_DENTE, PORTATA_70_BATTUTA_10,
     H_MIN, H_MAX)
VALUES
    (1501, 'T', 'T', 'T', 'F', 'F', 'F', 'F',  700, 2700),
    (1502, 'T', 'T', 'T', 'F', 'F', 'F', 'F',  700, 2700),
    (1503, 'T', 'T', 'T', 'F', 'F', 'F', 'F',  700, 2700),
    (1504, 'T', 'T', 'T', 'F', 'F', 'F', 'F',  700, 2700),
    (1505, 'T', 'F', 'F', 'T', 'F', 'F', 'F',  700, 2700),
    (1506, 'T', 'F', 'F', 'T', 'F', 'F', 'F',  700, 2700),
    (1507, 'T', 'F', 'F', 'T', 'F', 'F', 'F',  700, 2700),
    (1508, 'T', 'F', 'F', 'T', 'F', 'F', 'F',  700, 2700),
    (1509, 'T', 'F', 'F', 'F', 'T', 'T', 'T',  700, 2700),
    (1510, 'T', 'F', 'F', 'F', 'T', 'T', 'T',  700, 2700),
    (1521, 'F', 'T', 'T', 'T', 'T', 'T', 'T',  700, 1400),
    (1522, 'F', 'T', 'T', 'T', 'F', 'F', 'F',  700, 1400),
    (1523, 'F', 'T', 'T', 'T', 'T', 'T', 'T', 1401, 2000),
    (1524, 'F', 'T', 'T', 'T', 'F', 'F', 'F', 1401, 2000),
    (1525, 'F', 'T', 'T', 'T', 'T', 'T', 'T', 2001, 2700),
    (1526, 'F', 'T', 'T', 'T', 'F', 'F', 'F', 2001, 2700);

-- Finishes of the finished second-sash hinge sets
INSERT INTO t_finishings_to_articles (article_id, finishing_id) VALUES
    (1501, 1),
    (1501, 2),
    (1501, 3),
    (1501, 8),
    (1501, 4),
    (1502, 1),
    (1502, 2),
    (1502, 3),
    (1502, 8),
    (1502, 4),
    (1503, 1),
    (1503, 2),
    (1504, 1),
    (1504, 2),
    (1505, 1),
    (1505, 2),
    (1505, 6),
    (1506, 1),
    (1506, 2),
    (1506, 6),
    (1507, 1),
    (1507, 2),
    (1508, 1),
    (1508, 2),
    (1509, 1),
    (1509, 7),
    (1509, 4),
    (1510, 1),
    (1510, 7),
    (1510, 4);
