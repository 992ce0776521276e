-- Base kits: the KVX_KIT_BASE selection and its articles.
--
-- A window's base kit is made of
--   * one main kit (family KIT_BASE) by hinge family, operation and sash
--     width: overlapping kits for widths 360-800 and 801-1700 in standard and
--     industrial pack, flush kits for widths 360-800 and 801-1500 in standard
--     pack only (flush hinges are never packed industrially); main kits suit
--     both hands and both pivots;
--   * one gearbox 7150 (family SCATOLA) by pivot and hand, in both packs:
--     7150.L / 7150.R for the vertical pivot, 7150.2L / 7150.2R for the
--     horizontal one.  The window dialog exchanges these codes for the
--     heavy/flush hinge variants (1815, 1816, 1847, 1848) and for the
--     French 300 mm handle-height variants (1813, 1814), listed at the end;
--   * for sashes taller than 2000 mm a heavy sash support (family SOSTEGNO).

-- Articles
INSERT INTO T_ARTICLES
    (ID, CODE_COMPLETE, FAMIGLIA, NUM_PIECES, ENABLED, DESTRO, SINISTRO, CONF_STANDARD, CONF_INDUSTRIALE)
VALUES
    (1201, 'QXK111',     'KIT_BASE',  5, 'T', 'T', 'T', 'T', 'F'),
    (1202, 'QXK111.20',  'KIT_BASE', 20, 'T', 'T', 'T', 'F', 'T'),
    (1203, 'QXK112',     'KIT_BASE',  5, 'T', 'T', 'T', 'T', 'F'),
    (1204, 'QXK112.20',  'KIT_BASE', 20, 'T', 'T', 'T', 'F', 'T'),
    (1205, 'QXK121',     'KIT_BASE',  5, 'T', 'T', 'T', 'T', 'F'),
    (1206, 'QXK121.20',  'KIT_BASE', 20, 'T', 'T', 'T', 'F', 'T'),
    (1207, 'QXK122',     'KIT_BASE',  5, 'T', 'T', 'T', 'T', 'F'),
    (1208, 'QXK122.20',  'KIT_BASE', 20, 'T', 'T', 'T', 'F', 'T'),
    (1209, 'QXK211',     'KIT_BASE',  5, 'T', 'T', 'T', 'T', 'F'),
    (1210, 'QXK212',     'KIT_BASE',  5, 'T', 'T', 'T', 'T', 'F'),
    (1211, 'QXK221',     'KIT_BASE',  5, 'T', 'T', 'T', 'T', 'F'),
    (1212, 'QXK222',     'KIT_BASE',  5, 'T', 'T', 'T', 'T', 'F'),
    (1601, '7150.L',     'SCATOLA',  10, 'T', 'F', 'T', 'T', 'T'),
    (1602, '7150.R',     'SCATOLA',  10, 'T', 'T', 'F', 'T', 'T'),
    (1603, '7150.2L',    'SCATOLA',  10, 'T', 'F', 'T', 'T', 'T'),
    (1604, '7150.2R',    'SCATOLA',  10, 'T', 'T', 'F', 'T', 'T'),
    (1611, 'QXS2001',    'SOSTEGNO',  5, 'T', 'T', 'T', 'T', 'F'),
    (1612, 'QXS2001.20', 'SOSTEGNO', 20, 'T', 'T', 'T', 'F', 'T');

-- Gearboxes that replace 7150.L, 7150.R, 7150.2L and 7150.2R in the bill:
--   1813 / 1814  handle at 300 mm (French market), replace 7150.L and 7150.2L / 7150.R and 7150.2R
--   1815 / 1816  reinforced, vertical pivot, hinge types 3-6, replace 7150.L / 7150.R
--   1848 / 1847  reinforced, horizontal pivot, hinge types 3-6, replace 7150.2L / 7150.2R
-- They are looked up by identifier only and have no selection row.
INSERT INTO T_ARTICLES
    (ID, CODE_COMPLETE, FAMIGLIA, NUM_PIECES, ENABLED, DESTRO, SINISTRO, CONF_STANDARD, CONF_INDUSTRIALE)
VALUES
    (1813, '7150.3L', 'SCATOLA', 10, 'T', 'F', 'T', 'T', 'T'),
    (1814, '7150.3R', 'SCATOLA', 10, 'T', 'T', 'F', 'T', 'T'),
    (1815, '7150.4L', 'SCATOLA', 10, 'T', 'F', 'T', 'T', 'T'),
    (1816, '7150.4R', 'SCATOLA', 10, 'T', 'T', 'F', 'T', 'T'),
    (1847, '7150.5R', 'SCATOLA', 10, 'T', 'T', 'F', 'T', 'T'),
    (1848, '7150.5L', 'SCATOLA', 10, 'T', 'F', 'T', 'T', 'T');

-- Short descriptions
-- 1201 QXK111
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1201, 1, 'Kit base anta-ribalta sormonto, manovra tradizionale, L 360-800 mm, conf. 5 pz'),
    (1201, 2, 'Kit de base oscillo-battant à recouvrement, manœuvre traditionnelle, larg. 360-800 mm, lot de 5'),
    (1201, 3, 'Dreh-Kipp-Grundgarnitur aufliegend, traditionelle Bedienung, Breite 360-800 mm, VE 5 Stk.'),
    (1201, 4, 'Tilt-and-turn base kit, overlapping, traditional operation, width 360-800 mm, pack of 5'),
    (1201, 5, 'Kit base oscilobatiente solapado, maniobra tradicional, anch. 360-800 mm, envase de 5 uds.'),
    (1201, 6, 'Базовый поворотно-откидной комплект, накладной, традиционное управление, шир. 360-800 мм, упак. 5 шт.');
-- 1202 QXK111.20
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1202, 1, 'Kit base anta-ribalta sormonto, manovra tradizionale, L 360-800 mm, conf. industriale 20 pz'),
    (1202, 2, 'Kit de base oscillo-battant à recouvrement, manœuvre traditionnelle, larg. 360-800 mm, lot industriel de 20'),
    (1202, 3, 'Dreh-Kipp-Grundgarnitur aufliegend, traditionelle Bedienung, Breite 360-800 mm, Industrie-VE 20 Stk.'),
    (1202, 4, 'Tilt-and-turn base kit, overlapping, traditional operation, width 360-800 mm, industrial pack of 20'),
    (1202, 5, 'Kit base oscilobatiente solapado, maniobra tradicional, anch. 360-800 mm, envase industrial de 20 uds.'),
    (1202, 6, 'Базовый поворотно-откидной комплект, накладной, традиционное управление, шир. 360-800 мм, пром. упак. 20 шт.');
-- 1203 QXK112
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1203, 1, 'Kit base anta-ribalta sormonto, manovra tradizionale, L 801-1700 mm, conf. 5 pz'),
    (1203, 2, 'Kit de base oscillo-battant à recouvrement, manœuvre traditionnelle, larg. 801-1700 mm, lot de 5'),
    (1203, 3, 'Dreh-Kipp-Grundgarnitur aufliegend, traditionelle Bedienung, Breite 801-1700 mm, VE 5 Stk.'),
    (1203, 4, 'Tilt-and-turn base kit, overlapping, traditional operation, width 801-1700 mm, pack of 5'),
    (1203, 5, 'Kit base oscilobatiente solapado, maniobra tradicional, anch. 801-1700 mm, envase de 5 uds.'),
    (1203, 6, 'Базовый поворотно-откидной комплект, накладной, традиционное управление, шир. 801-1700 мм, упак. 5 шт.');
-- 1204 QXK112.20
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1204, 1, 'Kit base anta-ribalta sormonto, manovra tradizionale, L 801-1700 mm, conf. industriale 20 pz'),
    (1204, 2, 'Kit de base oscillo-battant à recouvrement, manœuvre traditionnelle, larg. 801-1700 mm, lot industriel de 20'),
    (1204, 3, 'Dreh-Kipp-Grundgarnitur aufliegend, traditionelle Bedienung, Breite 801-1700 mm, Industrie-VE 20 Stk.'),
    (1204, 4, 'Tilt-and-turn base kit, overlapping, traditional operation, width 801-1700 mm, industrial pack of 20'),
    (1204, 5, 'Kit base oscilobatiente solapado, maniobra tradicional, anch. 801-1700 mm, envase industrial de 20 uds.'),
    (1204, 6, 'Базовый поворотно-откидной комплект, накладной, традиционное управление, шир. 801-1700 мм, пром. упак. 20 шт.');
-- 1205 QXK121
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1205, 1, 'Kit base anta-ribalta sormonto, manovra Logica, L 360-800 mm, conf. 5 pz'),
    (1205, 2, 'Kit de base oscillo-battant à recouvrement, manœuvre Logica, larg. 360-800 mm, lot de 5'),
    (1205, 3, 'Dreh-Kipp-Grundgarnitur aufliegend, Bedienung Logica, Breite 360-800 mm, VE 5 Stk.'),
    (1205, 4, 'Tilt-and-turn base kit, overlapping, Logica operation, width 360-800 mm, pack of 5'),
    (1205, 5, 'Kit base oscilobatiente solapado, maniobra Logica, anch. 360-800 mm, envase de 5 uds.'),
    (1205, 6, 'Базовый поворотно-откидной комплект, накладной, управление Logica, шир. 360-800 мм, упак. 5 шт.');
-- 1206 QXK121.20
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1206, 1, 'Kit base anta-ribalta sormonto, manovra Logica, L 360-800 mm, conf. industriale 20 pz'),
    (1206, 2, 'Kit de base oscillo-battant à recouvrement, manœuvre Logica, larg. 360-800 mm, lot industriel de 20'),
    (1206, 3, 'Dreh-Kipp-Grundgarnitur aufliegend, Bedienung Logica, Breite 360-800 mm, Industrie-VE 20 Stk.'),
    (1206, 4, 'Tilt-and-turn base kit, overlapping, Logica operation, width 360-800 mm, industrial pack of 20'),
    (1206, 5, 'Kit base oscilobatiente solapado, maniobra Logica, anch. 360-800 mm, envase industrial de 20 uds.'),
    (1206, 6, 'Базовый поворотно-откидной комплект, накладной, управление Logica, шир. 360-800 мм, пром. упак. 20 шт.');
-- 1207 QXK122
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1207, 1, 'Kit base anta-ribalta sormonto, manovra Logica, L 801-1700 mm, conf. 5 pz'),
    (1207, 2, 'Kit de base oscillo-battant à recouvrement, manœuvre Logica, larg. 801-1700 mm, lot de 5'),
    (1207, 3, 'Dreh-Kipp-Grundgarnitur aufliegend, Bedienung Logica, Breite 801-1700 mm, VE 5 Stk.'),
    (1207, 4, 'Tilt-and-turn base kit, overlapping, Logica operation, width 801-1700 mm, pack of 5'),
    (1207, 5, 'Kit base oscilobatiente solapado, maniobra Logica, anch. 801-1700 mm, envase de 5 uds.'),
    (1207, 6, 'Базовый поворотно-откидной комплект, накладной, управление Logica, шир. 801-1700 мм, упак. 5 шт.');
-- 1208 QXK122.20
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1208, 1, 'Kit base anta-ribalta sormonto, manovra Logica, L 801-1700 mm, conf. industriale 20 pz'),
    (1208, 2, 'Kit de base oscillo-battant à recouvrement, manœuvre Logica, larg. 801-1700 mm, lot industriel de 20'),
    (1208, 3, 'Dreh-Kipp-Grundgarnitur aufliegend, Bedienung Logica, Breite 801-1700 mm, Industrie-VE 20 Stk.'),
    (1208, 4, 'Tilt-and-turn base kit, overlapping, Logica operation, width 801-1700 mm, industrial pack of 20'),
    (1208, 5, 'Kit base oscilobatiente solapado, maniobra Logica, anch. 801-1700 mm, envase industrial de 20 uds.'),
    (1208, 6, 'Базовый поворотно-откидной комплект, накладной, управление Logica, шир. 801-1700 мм, пром. упак. 20 шт.');
-- 1209 QXK211
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1209, 1, 'Kit base anta-ribalta complanare, manovra tradizionale, L 360-800 mm, conf. 5 pz'),
    (1209, 2, 'Kit de base oscillo-battant affleurant, manœuvre traditionnelle, larg. 360-800 mm, lot de 5'),
    (1209, 3, 'Dreh-Kipp-Grundgarnitur flächenbündig, traditionelle Bedienung, Breite 360-800 mm, VE 5 Stk.'),
    (1209, 4, 'Tilt-and-turn base kit, flush, traditional operation, width 360-800 mm, pack of 5'),
    (1209, 5, 'Kit base oscilobatiente coplanar, maniobra tradicional, anch. 360-800 mm, envase de 5 uds.'),
    (1209, 6, 'Базовый поворотно-откидной комплект, компланарный, традиционное управление, шир. 360-800 мм, упак. 5 шт.');
-- 1210 QXK212
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1210, 1, 'Kit base anta-ribalta complanare, manovra tradizionale, L 801-1500 mm, conf. 5 pz'),
    (1210, 2, 'Kit de base oscillo-battant affleurant, manœuvre traditionnelle, larg. 801-1500 mm, lot de 5'),
    (1210, 3, 'Dreh-Kipp-Grundgarnitur flächenbündig, traditionelle Bedienung, Breite 801-1500 mm, VE 5 Stk.'),
    (1210, 4, 'Tilt-and-turn base kit, flush, traditional operation, width 801-1500 mm, pack of 5'),
    (1210, 5, 'Kit base oscilobatiente coplanar, maniobra tradicional, anch. 801-1500 mm, envase de 5 uds.'),
    (1210, 6, 'Базовый поворотно-откидной комплект, компланарный, традиционное управление, шир. 801-1500 мм, упак. 5 шт.');
-- 1211 QXK221
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1211, 1, 'Kit base anta-ribalta complanare, manovra Logica, L 360-800 mm, conf. 5 pz'),
    (1211, 2, 'Kit de base oscillo-battant affleurant, manœuvre Logica, larg. 360-800 mm, lot de 5'),
    (1211, 3, 'Dreh-Kipp-Grundgarnitur flächenbündig, Bedienung Logica, Breite 360-800 mm, VE 5 Stk.'),
    (1211, 4, 'Tilt-and-turn base kit, flush, Logica operation, width 360-800 mm, pack of 5'),
    (1211, 5, 'Kit base oscilobatiente coplanar, maniobra Logica, anch. 360-800 mm, envase de 5 uds.'),
    (1211, 6, 'Базовый поворотно-откидной комплект, компланарный, управление Logica, шир. 360-800 мм, упак. 5 шт.');
-- 1212 QXK222
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1212, 1, 'Kit base anta-ribalta complanare, manovra Logica, L 801-1500 mm, conf. 5 pz'),
    (1212, 2, 'Kit de base oscillo-battant affleurant, manœuvre Logica, larg. 801-1500 mm, lot de 5'),
    (1212, 3, 'Dreh-Kipp-Grundgarnitur flächenbündig, Bedienung Logica, Breite 801-1500 mm, VE 5 Stk.'),
    (1212, 4, 'Tilt-and-turn base kit, flush, Logica operation, width 801-1500 mm, pack of 5'),
    (1212, 5, 'Kit base oscilobatiente coplanar, maniobra Logica, anch. 801-1500 mm, envase de 5 uds.'),
    (1212, 6, 'Базовый поворотно-откидной комплект, компланарный, управление Logica, шир. 801-1500 мм, упак. 5 шт.');
-- 1601 7150.L
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1601, 1, 'Scatola di trasmissione anta-ribalta, fulcro verticale, SX'),
    (1601, 2, 'Boîtier de transmission oscillo-battant, pivot vertical, gauche'),
    (1601, 3, 'Dreh-Kipp-Getriebe, vertikaler Drehpunkt, links'),
    (1601, 4, 'Tilt-and-turn gearbox, vertical pivot, LH'),
    (1601, 5, 'Caja de transmisión oscilobatiente, pivote vertical, izquierda'),
    (1601, 6, 'Поворотно-откидной редуктор, вертикальная ось, лев.');
-- 1602 7150.R
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1602, 1, 'Scatola di trasmissione anta-ribalta, fulcro verticale, DX'),
    (1602, 2, 'Boîtier de transmission oscillo-battant, pivot vertical, droite'),
    (1602, 3, 'Dreh-Kipp-Getriebe, vertikaler Drehpunkt, rechts'),
    (1602, 4, 'Tilt-and-turn gearbox, vertical pivot, RH'),
    (1602, 5, 'Caja de transmisión oscilobatiente, pivote vertical, derecha'),
    (1602, 6, 'Поворотно-откидной редуктор, вертикальная ось, прав.');
-- 1603 7150.2L
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1603, 1, 'Scatola di trasmissione anta-ribalta, fulcro orizzontale, SX'),
    (1603, 2, 'Boîtier de transmission oscillo-battant, pivot horizontal, gauche'),
    (1603, 3, 'Dreh-Kipp-Getriebe, horizontaler Drehpunkt, links'),
    (1603, 4, 'Tilt-and-turn gearbox, horizontal pivot, LH'),
    (1603, 5, 'Caja de transmisión oscilobatiente, pivote horizontal, izquierda'),
    (1603, 6, 'Поворотно-откидной редуктор, горизонтальная ось, лев.');
-- 1604 7150.2R
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1604, 1, 'Scatola di trasmissione anta-ribalta, fulcro orizzontale, DX'),
    (1604, 2, 'Boîtier de transmission oscillo-battant, pivot horizontal, droite'),
    (1604, 3, 'Dreh-Kipp-Getriebe, horizontaler Drehpunkt, rechts'),
    (1604, 4, 'Tilt-and-turn gearbox, horizontal pivot, RH'),
    (1604, 5, 'Caja de transmisión oscilobatiente, pivote horizontal, derecha'),
    (1604, 6, 'Поворотно-откидной редуктор, горизонтальная ось, прав.');
-- 1611 QXS2001
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1611, 1, 'Sostegno anta pesante, H 2001-2700 mm, conf. 5 pz'),
    (1611, 2, 'Support d''ouvrant lourd, haut. 2001-2700 mm, lot de 5'),
    (1611, 3, 'Zusatzlager für schwere Flügel, Höhe 2001-2700 mm, VE 5 Stk.'),
    (1611, 4, 'Heavy sash support, height 2001-2700 mm, pack of 5'),
    (1611, 5, 'Soporte para hoja pesada, alt. 2001-2700 mm, envase de 5 uds.'),
    (1611, 6, 'Опора тяжёлой створки, выс. 2001-2700 мм, упак. 5 шт.');
-- 1612 QXS2001.20
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1612, 1, 'Sostegno anta pesante, H 2001-2700 mm, conf. industriale 20 pz'),
    (1612, 2, 'Support d''ouvrant lourd, haut. 2001-2700 mm, lot industriel de 20'),
    (1612, 3, 'Zusatzlager für schwere Flügel, Höhe 2001-2700 mm, Industrie-VE 20 Stk.'),
    (1612, 4, 'Heavy sash support, height 2001-2700 mm, industrial pack of 20'),
    (1612, 5, 'Soporte para hoja pesada, alt. 2001-2700 mm, envase industrial de 20 uds.'),
    (1612, 6, 'Опора тяжёлой створки, выс. 2001-2700 мм, пром. упак. 20 шт.');
-- 1813 7150.3L
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1813, 1, 'Scatola di trasmissione, altezza maniglia 300 mm, SX'),
    (1813, 2, 'Boîtier de transmission, hauteur de poignée 300 mm, gauche'),
    (1813, 3, 'Dreh-Kipp-Getriebe, Griffhöhe 300 mm, links'),
    (1813, 4, 'Tilt-and-turn gearbox, handle height 300 mm, LH'),
    (1813, 5, 'Caja de transmisión, altura de manilla 300 mm, izquierda'),
    (1813, 6, 'Поворотно-откидной редуктор, высота ручки 300 мм, лев.');
-- 1814 7150.3R
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1814, 1, 'Scatola di trasmissione, altezza maniglia 300 mm, DX'),
    (1814, 2, 'Boîtier de transmission, hauteur de poignée 300 mm, droite'),
    (1814, 3, 'Dreh-Kipp-Getriebe, Griffhöhe 300 mm, rechts'),
    (1814, 4, 'Tilt-and-turn gearbox, handle height 300 mm, RH'),
    (1814, 5, 'Caja de transmisión, altura de manilla 300 mm, derecha'),
    (1814, 6, 'Поворотно-откидной редуктор, высота ручки 300 мм, прав.');
-- 1815 7150.4L
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1815, 1, 'Scatola di trasmissione rinforzata, fulcro verticale, SX'),
    (1815, 2, 'Boîtier de transmission renforcé, pivot vertical, gauche'),
    (1815, 3, 'Verstärktes Dreh-Kipp-Getriebe, vertikaler Drehpunkt, links'),
    (1815, 4, 'Reinforced tilt-and-turn gearbox, vertical pivot, LH'),
    (1815, 5, 'Caja de transmisión reforzada, pivote vertical, izquierda'),
    (1815, 6, 'Усиленный поворотно-откидной редуктор, вертикальная ось, лев.');
-- 1816 7150.4R
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1816, 1, 'Scatola di trasmissione rinforzata, fulcro verticale, DX'),
    (1816, 2, 'Boîtier de transmission renforcé, pivot vertical, droite'),
    (1816, 3, 'Verstärktes Dreh-Kipp-Getriebe, vertikaler Drehpunkt, rechts'),
    (1816, 4, 'Reinforced tilt-and-turn gearbox, vertical pivot, RH'),
    (1816, 5, 'Caja de transmisión reforzada, pivote vertical, derecha'),
    (1816, 6, 'Усиленный поворотно-откидной редуктор, вертикальная ось, прав.');
-- 1847 7150.5R
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1847, 1, 'Scatola di trasmissione rinforzata, fulcro orizzontale, DX'),
    (1847, 2, 'Boîtier de transmission renforcé, pivot horizontal, droite'),
    (1847, 3, 'Verstärktes Dreh-Kipp-Getriebe, horizontaler Drehpunkt, rechts'),
    (1847, 4, 'Reinforced tilt-and-turn gearbox, horizontal pivot, RH'),
    (1847, 5, 'Caja de transmisión reforzada, pivote horizontal, derecha'),
    (1847, 6, 'Усиленный поворотно-откидной редуктор, горизонтальная ось, прав.');
-- 1848 7150.5L
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1848, 1, 'Scatola di trasmissione rinforzata, fulcro orizzontale, SX'),
    (1848, 2, 'Boîtier de transmission renforcé, pivot horizontal, gauche'),
    (1848, 3, 'Verstärktes Dreh-Kipp-Getriebe, horizontaler Drehpunkt, links'),
    (1848, 4, 'Reinforced tilt-and-turn gearbox, horizontal pivot, LH'),
    (1848, 5, 'Caja de transmisión reforzada, pivote horizontal, izquierda'),
    (1848, 6, 'Усиленный поворотно-откидной редуктор, горизонтальная ось, лев.');

-- Selection rows
--  ID    SORM COMPL LOG  TRAD ORIZ VERT  L_MIN L_MAX H_MIN H_MAX
INSERT INTO KVX_KIT_BASE
    (ID, SORMONTO, COMPLANARE, MAN_LOGICA, MAN_TRADIZIONALE, FULCRO_ORIZZONTALE, FULCRO_VERTICALE,
     L_MIN, L_MAX, H_MIN, H_MAX)
VALUES
    (1201, 'T', 'F', 'F', 'T', 'T', 'T',  360,  800,  700, 2700),
    (1202, 'T', 'F', 'F', 'T', 'T', 'T',  360,  800,  700, 2700),
    (1203, 'T', 'F', 'F', 'T', 'T', 'T',  801, 1700,  700, 2700),
    (1204, 'T', 'F', 'F', 'T', 'T', 'T',  801, 1700,  700, 2700),
    (1205, 'T', 'F', 'T', 'F', 'T', 'T',  360,  800,  700, 2700),
    (1206, 'T', 'F', 'T', 'F', 'T', 'T',  360,  800,  700, 2700),
    (1207, 'T', 'F', 'T', 'F', 'T', 'T',  801, 1700,  700, 2700),
    (1208, 'T', 'F', 'T', 'F', 'T', 'T',  801, 1700,  700, 2700),
    (1209, 'F', 'T', 'F', 'T', 'T', 'T',  360,  800,  700, 2700),
    (1210, 'F', 'T', 'F', 'T', 'T', 'T',  801, 1500,  700, 2700),
    (1211, 'F', 'T', 'T', 'F', 'T', 'T',  360,  800,  700, 2700),
    (1212, 'F', 'T', 'T', 'F', 'T', 'T',  801, 1500,  700, 2700),
    (1601, 'T', 'T', 'T', 'T', 'F', 'T',  360, 1700,  700, 2700),
    (1602, 'T', 'T', 'T', 'T', 'F', 'T',  360, 1700,  700, 2700),
    (1603, 'T', 'T', 'T', 'T', 'T', 'F',  360, 1700,  700, 2700),
    (1604, 'T', 'T', 'T', 'T', 'T', 'F',  360, 1700,  700, 2700),
    (1611, 'T', 'T', 'T', 'T', 'T', 'T',  360, 1700, 2001, 2700),
    (1612, 'T', 'F', 'T', 'T', 'T', 'T',  360, 1700, 2001, 2700);
