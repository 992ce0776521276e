-- Extruders, their profiles and the articles listed for each profile.
--
-- The job header offers the extruders with CAT 'S' except row 1, and for an
-- extruder its profiles with PR_ELIMINATO 'N' and CAT 'S', except profile 905.
--
-- What a profile's links decide in the window dialog:
--   * 1719 linked: only flush hinge type 4 (70 kg);
--     else 1899 linked: only flush type 6 (70 kg, 10 mm rebate height);
--     else 1720 linked: only flush type 5 (70 kg, 4 mm tooth);
--     none of them: the overlapping types 1-3;
--   * 1796 / 359 linked: keeper QXM4471 / QXM4418 offered for the second sash;
--     a profile with neither keeper cannot take a double window;
--   * the lowest linked bolt of 1760-1765 is the second-sash bolt.
--
-- Demo profiles by rule:
--   overlapping, both keepers ......... 201, 403, 502
--   overlapping, 359 only ............. 202
--   overlapping, 1796 only ............ 301, 503
--   overlapping, no keeper (single sash only) ... 401
--   flush type 4 (1719) ............... 203; 501 is linked to 1719 and 1899 and
--                                       still takes type 4
--   flush type 5 (1720) ............... 302
--   flush type 6 (1899) ............... 303; 402 is linked to 1899 and 1720 and
--                                       takes type 6
--   several bolts, lowest wins ........ 201 (1760), 402 (1762), 403 (1761),
--                                       503 (1764)
--   never offered ..................... 101 (extruder 1), 204 (withdrawn),
--                                       404 (CAT 'N'), 601 (extruder 6 has
--                                       CAT 'N'), 905 (excluded by identifier)

-- Extruders
INSERT INTO T_PROFILE_PRODUCERS (ID, NAME, CAT) VALUES
    (1, '(Profilo generico)',  'S'),
    (2, 'Arvenna Profili',     'S'),
    (3, 'Brivaldo Estrusi',    'S'),
    (4, 'Corlenza Alluminio',  'S'),
    (5, 'Dalmiro Sistemi',     'S'),
    (6, 'Ebrandi Serramenti',  'N');

-- Profiles
INSERT INTO T_PROFILES (ID, PROFILE_PRODUCER_ID, DESCRIPTION, PR_ELIMINATO, CAT) VALUES
    (101, 1, 'Profilo generico alluminio',        'N', 'S'),
    (201, 2, 'AV 45 sormonto',                    'N', 'S'),
    (202, 2, 'AV 55 taglio termico',              'N', 'S'),
    (203, 2, 'AV 68 complanare',                  'N', 'S'),
    (204, 2, 'AV 40 (fuori produzione)',          'S', 'S'),
    (301, 3, 'BR 50 sormonto',                    'N', 'S'),
    (302, 3, 'BR 62 complanare dente 4 mm',       'N', 'S'),
    (303, 3, 'BR 70 complanare battuta 10 mm',    'N', 'S'),
    (905, 3, 'BR 50 prototipo',                   'N', 'S'),
    (401, 4, 'CL 48 solo anta singola',           'N', 'S'),
    (402, 4, 'CL 60 complanare battuta 10 mm',    'N', 'S'),
    (403, 4, 'CL 75 taglio termico',              'N', 'S'),
    (404, 4, 'CL 58 (riservato)',                 'N', 'N'),
    (501, 5, 'DM 58 complanare',                  'N', 'S'),
    (502, 5, 'DM 65 sormonto',                    'N', 'S'),
    (503, 5, 'DM 80 alta portata',                'N', 'S'),
    (601, 6, 'EB 52 sormonto',                    'N', 'S');

-- Articles listed for each profile: hinge sets, keepers, bolts.
INSERT INTO t_profiles_to_articles (profile_id, article_id) VALUES
    -- 101 generic (never offered)
    (101, 1717), (101, 359), (101, 1760),
    -- 201 AV 45: overlapping, both keepers, bolts 1760 and 1761
    (201, 1717), (201, 1722), (201, 1723), (201, 1718), (201, 1724),
    (201, 359), (201, 1796), (201, 1760), (201, 1761),
    -- 202 AV 55: overlapping, keeper 359 only
    (202, 1717), (202, 1722), (202, 1718),
    (202, 359), (202, 1761),
    -- 203 AV 68: flush type 4, keeper 1796
    (203, 1719), (203, 1721),
    (203, 1796), (203, 1762),
    -- 204 AV 40: withdrawn
    (204, 1717), (204, 359), (204, 1760),
    -- 301 BR 50: overlapping, keeper 1796 only
    (301, 1717), (301, 1722), (301, 1718),
    (301, 1796), (301, 1763),
    -- 302 BR 62: flush type 5, keeper 359
    (302, 1720), (302, 1721),
    (302, 359), (302, 1764),
    -- 303 BR 70: flush type 6, both keepers
    (303, 1899), (303, 1721),
    (303, 359), (303, 1796), (303, 1765),
    -- 905 BR 50 prototype (never offered)
    (905, 1717), (905, 1796), (905, 1763),
    -- 401 CL 48: overlapping, no keeper and no bolt: single sashes only
    (401, 1717), (401, 1722), (401, 1718),
    -- 402 CL 60: linked to 1899 and 1720, takes type 6; bolts 1762 and 1765
    (402, 1899), (402, 1720), (402, 1721),
    (402, 1796), (402, 1765), (402, 1762),
    -- 403 CL 75: overlapping, both keepers, bolts 1763 and 1761
    (403, 1717), (403, 1722), (403, 1723), (403, 1718), (403, 1724),
    (403, 359), (403, 1796), (403, 1763), (403, 1761),
    -- 404 CL 58: CAT 'N' (never offered)
    (404, 1717), (404, 359), (404, 1760),
    -- 501 DM 58: linked to 1719 and 1899, takes type 4
    (501, 1719), (501, 1899), (501, 1721),
    (501, 359), (501, 1762),
    -- 502 DM 65: overlapping, both keepers
    (502, 1717), (502, 1722), (502, 1723), (502, 1718), (502, 1724),
    (502, 359), (502, 1796), (502, 1760),
    -- 503 DM 80: overlapping, heavy sashes, keeper 1796 only, bolts 1765 and 1764
    (503, 1722), (503, 1723), (503, 1724),
    (503, 1796), (503, 1765), (503, 1764),
    -- 601 EB 52: extruder not offered
    (601, 1717), (601, 359), (601, 1796), (601, 1760);
