-- Hinges: the KVX_CERNIERE selection, its articles and their finishes.
--
-- Hinge types (the PORTATA_ columns): 1 = 110 kg, 2 = 140 kg, 3 = 170 kg
-- overlapping; 4 = 70 kg flush, 5 = 70 kg flush with 4 mm tooth, 6 = 70 kg
-- flush with 10 mm rebate height.  Flush hinges exist in standard pack only.
--
-- The hinge sets 1717, 1718, 1719, 1720, 1722, 1723, 1724 and 1899 are the
-- articles whose finish lists the window dialog offers as hinge finishes
-- (1717 type 1 standard, 1718 types 1-2 industrial, 1722 type 2 standard,
-- 1723 / 1724 type 3 standard / industrial, 1719 / 1720 / 1899 types 4 / 5 / 6).
-- Every other hinge part with FINITURA 'T' is supplied in every finish of
-- the hinge sets it goes with, so whatever hinge finish is chosen exists for
-- each finished line of the bill.
--
-- 1499 is the previous 110 kg set, kept for old orders but disabled.

-- Articles
INSERT INTO T_ARTICLES
    (ID, CODE_COMPLETE, FAMIGLIA, NUM_PIECES, ENABLED, DESTRO, SINISTRO, CONF_STANDARD, CONF_INDUSTRIALE)
VALUES
    (1717, 'QXC110',     'CERNIERA',     5, 'T', 'T', 'T', 'T', 'F'),
    (1722, 'QXC140',     'CERNIERA',     5, 'T', 'T', 'T', 'T', 'F'),
    (1723, 'QXC170',     'CERNIERA',     5, 'T', 'T', 'T', 'T', 'F'),
    (1718, 'QXC114.20',  'CERNIERA',    20, 'T', 'T', 'T', 'F', 'T'),
    (1724, 'QXC170.20',  'CERNIERA',    20, 'T', 'T', 'T', 'F', 'T'),
    (1719, 'QXC070',     'CERNIERA',     5, 'T', 'T', 'T', 'T', 'F'),
    (1720, 'QXC070.D4',  'CERNIERA',     5, 'T', 'T', 'T', 'T', 'F'),
    (1899, 'QXC070.B10', 'CERNIERA',     5, 'T', 'T', 'T', 'T', 'F'),
    (1721, 'QXC070.CP',  'COPRIFULCRO',  5, 'T', 'T', 'T', 'T', 'F'),
    (1401, 'QXC200D',    'SUPPORTO',     5, 'T', 'T', 'F', 'T', 'F'),
    (1402, 'QXC200S',    'SUPPORTO',     5, 'T', 'F', 'T', 'T', 'F'),
    (1403, 'QXC200D.20', 'SUPPORTO',    20, 'T', 'T', 'F', 'F', 'T'),
    (1404, 'QXC200S.20', 'SUPPORTO',    20, 'T', 'F', 'T', 'F', 'T'),
    (1405, 'QXC300',     'RINFORZO',     5, 'T', 'T', 'T', 'T', 'F'),
    (1406, 'QXC300.20',  'RINFORZO',    20, 'T', 'T', 'T', 'F', 'T'),
    (1411, 'QXC270D',    'SUPPORTO',     5, 'T', 'T', 'F', 'T', 'F'),
    (1412, 'QXC270S',    'SUPPORTO',     5, 'T', 'F', 'T', 'T', 'F'),
    (1499, 'QXC110.V',   'CERNIERA',     5, 'F', 'T', 'T', 'T', 'F');

-- Short descriptions
-- 1717 QXC110
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1717, 1, 'Set cerniere sormonto, portata 110 kg, conf. 5 pz'),
    (1717, 2, 'Jeu de paumelles à recouvrement, charge 110 kg, lot de 5'),
    (1717, 3, 'Bandgarnitur aufliegend, Tragkraft 110 kg, VE 5 Stk.'),
    (1717, 4, 'Overlapping hinge set, load 110 kg, pack of 5'),
    (1717, 5, 'Juego de bisagras solapadas, carga 110 kg, envase de 5 uds.'),
    (1717, 6, 'Комплект накладных петель, нагрузка 110 кг, упак. 5 шт.');
-- 1722 QXC140
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1722, 1, 'Set cerniere sormonto, portata 140 kg, conf. 5 pz'),
    (1722, 2, 'Jeu de paumelles à recouvrement, charge 140 kg, lot de 5'),
    (1722, 3, 'Bandgarnitur aufliegend, Tragkraft 140 kg, VE 5 Stk.'),
    (1722, 4, 'Overlapping hinge set, load 140 kg, pack of 5'),
    (1722, 5, 'Juego de bisagras solapadas, carga 140 kg, envase de 5 uds.'),
    (1722, 6, 'Комплект накладных петель, нагрузка 140 кг, упак. 5 шт.');
-- 1723 QXC170
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1723, 1, 'Set cerniere sormonto, portata 170 kg, conf. 5 pz'),
    (1723, 2, 'Jeu de paumelles à recouvrement, charge 170 kg, lot de 5'),
    (1723, 3, 'Bandgarnitur aufliegend, Tragkraft 170 kg, VE 5 Stk.'),
    (1723, 4, 'Overlapping hinge set, load 170 kg, pack of 5'),
    (1723, 5, 'Juego de bisagras solapadas, carga 170 kg, envase de 5 uds.'),
    (1723, 6, 'Комплект накладных петель, нагрузка 170 кг, упак. 5 шт.');
-- 1718 QXC114.20
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1718, 1, 'Set cerniere sormonto, portata 110/140 kg, conf. industriale 20 pz'),
    (1718, 2, 'Jeu de paumelles à recouvrement, charge 110/140 kg, lot industriel de 20'),
    (1718, 3, 'Bandgarnitur aufliegend, Tragkraft 110/140 kg, Industrie-VE 20 Stk.'),
    (1718, 4, 'Overlapping hinge set, load 110/140 kg, industrial pack of 20'),
    (1718, 5, 'Juego de bisagras solapadas, carga 110/140 kg, envase industrial de 20 uds.'),
    (1718, 6, 'Комплект накладных петель, нагрузка 110/140 кг, пром. упак. 20 шт.');
-- 1724 QXC170.20
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1724, 1, 'Set cerniere sormonto, portata 170 kg, conf. industriale 20 pz'),
    (1724, 2, 'Jeu de paumelles à recouvrement, charge 170 kg, lot industriel de 20'),
    (1724, 3, 'Bandgarnitur aufliegend, Tragkraft 170 kg, Industrie-VE 20 Stk.'),
    (1724, 4, 'Overlapping hinge set, load 170 kg, industrial pack of 20'),
    (1724, 5, 'Juego de bisagras solapadas, carga 170 kg, envase industrial de 20 uds.'),
    (1724, 6, 'Комплект накладных петель, нагрузка 170 кг, пром. упак. 20 шт.');
-- 1719 QXC070
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1719, 1, 'Set cerniere complanari, portata 70 kg, conf. 5 pz'),
    (1719, 2, 'Jeu de paumelles affleurantes, charge 70 kg, lot de 5'),
    (1719, 3, 'Bandgarnitur flächenbündig, Tragkraft 70 kg, VE 5 Stk.'),
    (1719, 4, 'Flush hinge set, load 70 kg, pack of 5'),
    (1719, 5, 'Juego de bisagras coplanares, carga 70 kg, envase de 5 uds.'),
    (1719, 6, 'Комплект компланарных петель, нагрузка 70 кг, упак. 5 шт.');
-- 1720 QXC070.D4
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1720, 1, 'Set cerniere complanari, portata 70 kg, dente 4 mm, conf. 5 pz'),
    (1720, 2, 'Jeu de paumelles affleurantes, charge 70 kg, dent 4 mm, lot de 5'),
    (1720, 3, 'Bandgarnitur flächenbündig, Tragkraft 70 kg, Zahn 4 mm, VE 5 Stk.'),
    (1720, 4, 'Flush hinge set, load 70 kg, 4 mm tooth, pack of 5'),
    (1720, 5, 'Juego de bisagras coplanares, carga 70 kg, diente 4 mm, envase de 5 uds.'),
    (1720, 6, 'Комплект компланарных петель, нагрузка 70 кг, зуб 4 мм, упак. 5 шт.');
-- 1899 QXC070.B10
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1899, 1, 'Set cerniere complanari, portata 70 kg, H battuta 10 mm, conf. 5 pz'),
    (1899, 2, 'Jeu de paumelles affleurantes, charge 70 kg, hauteur de feuillure 10 mm, lot de 5'),
    (1899, 3, 'Bandgarnitur flächenbündig, Tragkraft 70 kg, Falzhöhe 10 mm, VE 5 Stk.'),
    (1899, 4, 'Flush hinge set, load 70 kg, rebate height 10 mm, pack of 5'),
    (1899, 5, 'Juego de bisagras coplanares, carga 70 kg, altura de galce 10 mm, envase de 5 uds.'),
    (1899, 6, 'Комплект компланарных петель, нагрузка 70 кг, высота фальца 10 мм, упак. 5 шт.');
-- 1721 QXC070.CP
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1721, 1, 'Coprifulcro per cerniere complanari, conf. 5 pz'),
    (1721, 2, 'Caches pour paumelles affleurantes, lot de 5'),
    (1721, 3, 'Abdeckkappen für flächenbündige Bänder, VE 5 Stk.'),
    (1721, 4, 'Cover caps for flush hinges, pack of 5'),
    (1721, 5, 'Tapas para bisagras coplanares, envase de 5 uds.'),
    (1721, 6, 'Накладки для компланарных петель, упак. 5 шт.');
-- 1401 QXC200D
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1401, 1, 'Supporto angolare inferiore sormonto, DX, conf. 5 pz'),
    (1401, 2, 'Paumelle d''angle inférieure à recouvrement, droite, lot de 5'),
    (1401, 3, 'Ecklager aufliegend, rechts, VE 5 Stk.'),
    (1401, 4, 'Overlapping bottom corner hinge, RH, pack of 5'),
    (1401, 5, 'Soporte angular inferior solapado, derecha, envase de 5 uds.'),
    (1401, 6, 'Нижняя угловая опора, накладная, прав., упак. 5 шт.');
-- 1402 QXC200S
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1402, 1, 'Supporto angolare inferiore sormonto, SX, conf. 5 pz'),
    (1402, 2, 'Paumelle d''angle inférieure à recouvrement, gauche, lot de 5'),
    (1402, 3, 'Ecklager aufliegend, links, VE 5 Stk.'),
    (1402, 4, 'Overlapping bottom corner hinge, LH, pack of 5'),
    (1402, 5, 'Soporte angular inferior solapado, izquierda, envase de 5 uds.'),
    (1402, 6, 'Нижняя угловая опора, накладная, лев., упак. 5 шт.');
-- 1403 QXC200D.20
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1403, 1, 'Supporto angolare inferiore sormonto, DX, conf. industriale 20 pz'),
    (1403, 2, 'Paumelle d''angle inférieure à recouvrement, droite, lot industriel de 20'),
    (1403, 3, 'Ecklager aufliegend, rechts, Industrie-VE 20 Stk.'),
    (1403, 4, 'Overlapping bottom corner hinge, RH, industrial pack of 20'),
    (1403, 5, 'Soporte angular inferior solapado, derecha, envase industrial de 20 uds.'),
    (1403, 6, 'Нижняя угловая опора, накладная, прав., пром. упак. 20 шт.');
-- 1404 QXC200S.20
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1404, 1, 'Supporto angolare inferiore sormonto, SX, conf. industriale 20 pz'),
    (1404, 2, 'Paumelle d''angle inférieure à recouvrement, gauche, lot industriel de 20'),
    (1404, 3, 'Ecklager aufliegend, links, Industrie-VE 20 Stk.'),
    (1404, 4, 'Overlapping bottom corner hinge, LH, industrial pack of 20'),
    (1404, 5, 'Soporte angular inferior solapado, izquierda, envase industrial de 20 uds.'),
    (1404, 6, 'Нижняя угловая опора, накладная, лев., пром. упак. 20 шт.');
-- 1405 QXC300
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1405, 1, 'Piastrine di rinforzo per cerniere 140/170 kg, conf. 5 pz'),
    (1405, 2, 'Plaques de renfort pour paumelles 140/170 kg, lot de 5'),
    (1405, 3, 'Verstärkungsplatten für Bänder 140/170 kg, VE 5 Stk.'),
    (1405, 4, 'Reinforcement plates for 140/170 kg hinges, pack of 5'),
    (1405, 5, 'Placas de refuerzo para bisagras 140/170 kg, envase de 5 uds.'),
    (1405, 6, 'Усилительные пластины для петель 140/170 кг, упак. 5 шт.');
-- 1406 QXC300.20
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1406, 1, 'Piastrine di rinforzo per cerniere 140/170 kg, conf. industriale 20 pz'),
    (1406, 2, 'Plaques de renfort pour paumelles 140/170 kg, lot industriel de 20'),
    (1406, 3, 'Verstärkungsplatten für Bänder 140/170 kg, Industrie-VE 20 Stk.'),
    (1406, 4, 'Reinforcement plates for 140/170 kg hinges, industrial pack of 20'),
    (1406, 5, 'Placas de refuerzo para bisagras 140/170 kg, envase industrial de 20 uds.'),
    (1406, 6, 'Усилительные пластины для петель 140/170 кг, пром. упак. 20 шт.');
-- 1411 QXC270D
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1411, 1, 'Supporto angolare inferiore complanare, DX, conf. 5 pz'),
    (1411, 2, 'Paumelle d''angle inférieure affleurante, droite, lot de 5'),
    (1411, 3, 'Ecklager flächenbündig, rechts, VE 5 Stk.'),
    (1411, 4, 'Flush bottom corner hinge, RH, pack of 5'),
    (1411, 5, 'Soporte angular inferior coplanar, derecha, envase de 5 uds.'),
    (1411, 6, 'Нижняя угловая опора, компланарная, прав., упак. 5 шт.');
-- 1412 QXC270S
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1412, 1, 'Supporto angolare inferiore complanare, SX, conf. 5 pz'),
    (1412, 2, 'Paumelle d''angle inférieure affleurante, gauche, lot de 5'),
    (1412, 3, 'Ecklager flächenbündig, links, VE 5 Stk.'),
    (1412, 4, 'Flush bottom corner hinge, LH, pack of 5'),
    (1412, 5, 'Soporte angular inferior coplanar, izquierda, envase de 5 uds.'),
    (1412, 6, 'Нижняя угловая опора, компланарная, лев., упак. 5 шт.');
-- 1499 QXC110.V
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1499, 1, 'Set cerniere sormonto, portata 110 kg, conf. 5 pz (serie precedente)'),
    (1499, 2, 'Jeu de paumelles à recouvrement, charge 110 kg, lot de 5 (série précédente)'),
    (1499, 3, 'Bandgarnitur aufliegend, Tragkraft 110 kg, VE 5 Stk. (Vorgängerserie)'),
    (1499, 4, 'Overlapping hinge set, load 110 kg, pack of 5 (previous series)'),
    (1499, 5, 'Juego de bisagras solapadas, carga 110 kg, envase de 5 uds. (serie anterior)'),
    (1499, 6, 'Комплект накладных петель, нагрузка 110 кг, упак. 5 шт. (предыдущая серия)');

-- Selection rows
--  ID    FIN  110  140  170  70   70D4 70B10
INSERT INTO KVX_CERNIERE
    (ID, FINITURA, PORTATA_110, PORTATA_140, PORTATA_170, PORTATA_70, PORTATA_70_CON_DENTE, PORTATA_70_BATTUTA_10)
VALUES
    (1717, 'T', 'T', 'F', 'F', 'F', 'F', 'F'),
    (1722, 'T', 'F', 'T', 'F', 'F', 'F', 'F'),
    (1723, 'T', 'F', 'F', 'T', 'F', 'F', 'F'),
    (1718, 'T', 'T', 'T', 'F', 'F', 'F', 'F'),
    (1724, 'T', 'F', 'F', 'T', 'F', 'F', 'F'),
    (1719, 'T', 'F', 'F', 'F', 'T', 'F', 'F'),
    (1720, 'T', 'F', 'F', 'F', 'F', 'T', 'F'),
    (1899, 'T', 'F', 'F', 'F', 'F', 'F', 'T'),
    (1721, 'T', 'F', 'F', 'F', 'T', 'T', 'T'),
    (1401, 'T', 'T', 'T', 'T', 'F', 'F', 'F'),
    (1402, 'T', 'T', 'T', 'T', 'F', 'F', 'F'),
    (1403, 'T', 'T', 'T', 'T', 'F', 'F', 'F'),
    (1404, 'T', 'T', 'T', 'T', 'F', 'F', 'F'),
    (1405, 'F', 'F', 'T', 'T', 'F', 'F', 'F'),
    (1406, 'F', 'F', 'T', 'T', 'F', 'F', 'F'),
    (1411, 'F', 'F', 'F', 'F', 'T', 'T', 'T'),
    (1412, 'F', 'F', 'F', 'F', 'T', 'T', 'T'),
    (1499, 'T', 'T', 'F', 'F', 'F', 'F', 'F');

-- Finishes of the finished hinge parts
INSERT INTO t_finishings_to_articles (article_id, finishing_id) VALUES
    (1717, 1),
    (1717, 2),
    (1717, 3),
    (1717, 8),
    (1717, 4),
    (1722, 1),
    (1722, 2),
    (1722, 3),
    (1722, 4),
    (1723, 1),
    (1723, 2),
    (1723, 6),
    (1718, 1),
    (1718, 2),
    (1724, 1),
    (1724, 2),
    (1719, 1),
    (1719, 7),
    (1720, 1),
    (1720, 7),
    (1899, 1),
    (1899, 7),
    (1899, 4),
    (1721, 1),
    (1721, 7),
    (1721, 4),
    (1401, 1),
    (1401, 2),
    (1401, 3),
    (1401, 8),
    (1401, 4),
    (1401, 6),
    (1402, 1),
    (1402, 2),
    (1402, 3),
    (1402, 8),
    (1402, 4),
    (1402, 6),
    (1403, 1),
    (1403, 2),
    (1404, 1),
    (1404, 2),
    (1499, 1),
    (1499, 2);
