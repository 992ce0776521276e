-- Closing kits, anti-burglary keepers and rods, all looked up by identifier.
--
--   1743 / 1744  6-point locking kit, right / left sash
--   1745 / 1746  8-point locking kit, right / left sash
--   1776         anti-burglary keeper, counted per piece
--   1725-1735    extension rods, one length per size band (rod A by sash
--                height, rod B by width, rod C with the 6-point kit by
--                height, rod D with the 8-point kit by width).  Lengths grow
--                with the identifier except 1733 / 1734: 1734 is the 2000 mm
--                rod (heights 2100-2299), 1733 the 2200 mm one (2300-2499).

-- Articles
INSERT INTO T_ARTICLES
    (ID, CODE_COMPLETE, FAMIGLIA, NUM_PIECES, ENABLED, DESTRO, SINISTRO, CONF_STANDARD, CONF_INDUSTRIALE)
VALUES
    (1743, 'QXZ6D',   'KIT_CHIUSURA',  5, 'T', 'T', 'F', 'T', 'T'),
    (1744, 'QXZ6S',   'KIT_CHIUSURA',  5, 'T', 'F', 'T', 'T', 'T'),
    (1745, 'QXZ8D',   'KIT_CHIUSURA',  5, 'T', 'T', 'F', 'T', 'T'),
    (1746, 'QXZ8S',   'KIT_CHIUSURA',  5, 'T', 'F', 'T', 'T', 'T'),
    (1776, 'QXR10',   'ROSTRO',       20, 'T', 'T', 'T', 'T', 'T'),
    (1725, 'QXT0400', 'ASTA',         10, 'T', 'T', 'T', 'T', 'T'),
    (1726, 'QXT0600', 'ASTA',         10, 'T', 'T', 'T', 'T', 'T'),
    (1727, 'QXT0800', 'ASTA',         10, 'T', 'T', 'T', 'T', 'T'),
    (1728, 'QXT1000', 'ASTA',         10, 'T', 'T', 'T', 'T', 'T'),
    (1729, 'QXT1200', 'ASTA',         10, 'T', 'T', 'T', 'T', 'T'),
    (1730, 'QXT1400', 'ASTA',         10, 'T', 'T', 'T', 'T', 'T'),
    (1731, 'QXT1600', 'ASTA',         10, 'T', 'T', 'T', 'T', 'T'),
    (1732, 'QXT1800', 'ASTA',         10, 'T', 'T', 'T', 'T', 'T'),
    (1734, 'QXT2000', 'ASTA',         10, 'T', 'T', 'T', 'T', 'T'),
    (1733, 'QXT2200', 'ASTA',         10, 'T', 'T', 'T', 'T', 'T'),
    (1735, 'QXT2400', 'ASTA',         10, 'T', 'T', 'T', 'T', 'T');

-- Short descriptions
-- 1743 QXZ6D
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1743, 1, 'Kit 6 punti di chiusura, DX'),
    (1743, 2, 'Kit 6 points de fermeture, droite'),
    (1743, 3, 'Verriegelungsset 6 Schließpunkte, rechts'),
    (1743, 4, '6-point locking kit, RH'),
    (1743, 5, 'Kit de 6 puntos de cierre, derecha'),
    (1743, 6, 'Комплект на 6 точек запирания, прав.');
-- 1744 QXZ6S
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1744, 1, 'Kit 6 punti di chiusura, SX'),
    (1744, 2, 'Kit 6 points de fermeture, gauche'),
    (1744, 3, 'Verriegelungsset 6 Schließpunkte, links'),
    (1744, 4, '6-point locking kit, LH'),
    (1744, 5, 'Kit de 6 puntos de cierre, izquierda'),
    (1744, 6, 'Комплект на 6 точек запирания, лев.');
-- 1745 QXZ8D
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1745, 1, 'Kit 8 punti di chiusura, DX'),
    (1745, 2, 'Kit 8 points de fermeture, droite'),
    (1745, 3, 'Verriegelungsset 8 Schließpunkte, rechts'),
    (1745, 4, '8-point locking kit, RH'),
    (1745, 5, 'Kit de 8 puntos de cierre, derecha'),
    (1745, 6, 'Комплект на 8 точек запирания, прав.');
-- 1746 QXZ8S
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1746, 1, 'Kit 8 punti di chiusura, SX'),
    (1746, 2, 'Kit 8 points de fermeture, gauche'),
    (1746, 3, 'Verriegelungsset 8 Schließpunkte, links'),
    (1746, 4, '8-point locking kit, LH'),
    (1746, 5, 'Kit de 8 puntos de cierre, izquierda'),
    (1746, 6, 'Комплект на 8 точек запирания, лев.');
-- 1776 QXR10
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1776, 1, 'Rostro antiscasso'),
    (1776, 2, 'Gâche anti-effraction'),
    (1776, 3, 'Sicherheitsschließstück'),
    (1776, 4, 'Anti-burglary keeper'),
    (1776, 5, 'Cerradero antipalanca'),
    (1776, 6, 'Противовзломная ответная планка');
-- 1725 QXT0400
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1725, 1, 'Asta di prolunga 400 mm'),
    (1725, 2, 'Tringle de rallonge 400 mm'),
    (1725, 3, 'Verlängerungsstange 400 mm'),
    (1725, 4, 'Extension rod 400 mm'),
    (1725, 5, 'Varilla de extensión 400 mm'),
    (1725, 6, 'Удлинительная штанга 400 мм');
-- 1726 QXT0600
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1726, 1, 'Asta di prolunga 600 mm'),
    (1726, 2, 'Tringle de rallonge 600 mm'),
    (1726, 3, 'Verlängerungsstange 600 mm'),
    (1726, 4, 'Extension rod 600 mm'),
    (1726, 5, 'Varilla de extensión 600 mm'),
    (1726, 6, 'Удлинительная штанга 600 мм');
-- 1727 QXT0800
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1727, 1, 'Asta di prolunga 800 mm'),
    (1727, 2, 'Tringle de rallonge 800 mm'),
    (1727, 3, 'Verlängerungsstange 800 mm'),
    (1727, 4, 'Extension rod 800 mm'),
    (1727, 5, 'Varilla de extensión 800 mm'),
    (1727, 6, 'Удлинительная штанга 800 мм');
-- 1728 QXT1000
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1728, 1, 'Asta di prolunga 1000 mm'),
    (1728, 2, 'Tringle de rallonge 1000 mm'),
    (1728, 3, 'Verlängerungsstange 1000 mm'),
    (1728, 4, 'Extension rod 1000 mm'),
    (1728, 5, 'Varilla de extensión 1000 mm'),
    (1728, 6, 'Удлинительная штанга 1000 мм');
-- 1729 QXT1200
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1729, 1, 'Asta di prolunga 1200 mm'),
    (1729, 2, 'Tringle de rallonge 1200 mm'),
    (1729, 3, 'Verlängerungsstange 1200 mm'),
    (1729, 4, 'Extension rod 1200 mm'),
    (1729, 5, 'Varilla de extensión 1200 mm'),
    (1729, 6, 'Удлинительная штанга 1200 мм');
-- 1730 QXT1400
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1730, 1, 'Asta di prolunga 1400 mm'),
    (1730, 2, 'Tringle de rallonge 1400 mm'),
    (1730, 3, 'Verlängerungsstange 1400 mm'),
    (1730, 4, 'Extension rod 1400 mm'),
    (1730, 5, 'Varilla de extensión 1400 mm'),
    (1730, 6, 'Удлинительная штанга 1400 мм');
-- 1731 QXT1600
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1731, 1, 'Asta di prolunga 1600 mm'),
    (1731, 2, 'Tringle de rallonge 1600 mm'),
    (1731, 3, 'Verlängerungsstange 1600 mm'),
    (1731, 4, 'Extension rod 1600 mm'),
    (1731, 5, 'Varilla de extensión 1600 mm'),
    (1731, 6, 'Удлинительная штанга 1600 мм');
-- 1732 QXT1800
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1732, 1, 'Asta di prolunga 1800 mm'),
    (1732, 2, 'Tringle de rallonge 1800 mm'),
    (1732, 3, 'Verlängerungsstange 1800 mm'),
    (1732, 4, 'Extension rod 1800 mm'),
    (1732, 5, 'Varilla de extensión 1800 mm'),
    (1732, 6, 'Удлинительная штанга 1800 мм');
-- 1734 QXT2000
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1734, 1, 'Asta di prolunga 2000 mm'),
    (1734, 2, 'Tringle de rallonge 2000 mm'),
    (1734, 3, 'Verlängerungsstange 2000 mm'),
    (1734, 4, 'Extension rod 2000 mm'),
    (1734, 5, 'Varilla de extensión 2000 mm'),
    (1734, 6, 'Удлинительная штанга 2000 мм');
-- 1733 QXT2200
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1733, 1, 'Asta di prolunga 2200 mm'),
    (1733, 2, 'Tringle de rallonge 2200 mm'),
    (1733, 3, 'Verlängerungsstange 2200 mm'),
    (1733, 4, 'Extension rod 2200 mm'),
    (1733, 5, 'Varilla de extensión 2200 mm'),
    (1733, 6, 'Удлинительная штанга 2200 мм');
-- 1735 QXT2400
INSERT INTO T_ARTICLE_SHORT_DESCS (ARTICLE_ID, LANGUAGE_ID, DESCRIPTION) VALUES
    (1735, 1, 'Asta di prolunga 2400 mm'),
    (1735, 2, 'Tringle de rallonge 2400 mm'),
    (1735, 3, 'Verlängerungsstange 2400 mm'),
    (1735, 4, 'Extension rod 2400 mm'),
    (1735, 5, 'Varilla de extensión 2400 mm'),
    (1735, 6, 'Удлинительная штанга 2400 мм');
