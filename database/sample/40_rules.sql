-- Control rules of all five kinds. A rule states the error; docs/formula-language.md explains the language.

INSERT INTO WCONG (SHIFR, TABL, USLG, STROK, COMMENT) VALUES ('F12', 'F121000', 'P1#P2+P3', NULL, 'Усього має дорівнювати сумі за статтю');
INSERT INTO WCONG (SHIFR, TABL, USLG, STROK, COMMENT) VALUES ('F12', 'F121000', 'P4>P1', NULL, NULL);
INSERT INTO WCONG (SHIFR, TABL, USLG, STROK, COMMENT) VALUES ('F12', 'F122000', 'P1#P2+P3', NULL, 'Усього має дорівнювати сумі за статтю');
INSERT INTO WCONG (SHIFR, TABL, USLG, STROK, COMMENT) VALUES ('F12', 'F122000', 'P5>P1', '2.0:6.12', NULL);
INSERT INTO WCONG (SHIFR, TABL, USLG, STROK, COMMENT) VALUES ('F20', 'F201100', 'P2>P1', NULL, 'Зайнятих посад більше, ніж штатних');
INSERT INTO WCONG (SHIFR, TABL, USLG, STROK, COMMENT) VALUES ('F20', 'F202100', 'P2>P1', NULL, NULL);
INSERT INTO WCONG (SHIFR, TABL, USLG, STROK, COMMENT) VALUES ('F20', 'F203100', 'P3#P5+P6', NULL, 'Вибуло не стільки хворих, скільки надійшло');
INSERT INTO WCONG (SHIFR, TABL, USLG, STROK, COMMENT) VALUES ('F20', 'F203100', 'P4>P3', '#1', NULL);

INSERT INTO WCONV (SHIFR, TABL, STR, ZNSRAV, USLV, GRAF, COMMENT) VALUES ('F12', 'F121000', '1.0', '#', '2.0:4.0,5.0,6.0', NULL, NULL);
INSERT INTO WCONV (SHIFR, TABL, STR, ZNSRAV, USLV, GRAF, COMMENT) VALUES ('F12', 'F121000', '6.0', '<', '6.1,6.12', '1:3', NULL);
INSERT INTO WCONV (SHIFR, TABL, STR, ZNSRAV, USLV, GRAF, COMMENT) VALUES ('F12', 'F122000', '5.0', '<', '5.3', NULL, NULL);
INSERT INTO WCONV (SHIFR, TABL, STR, ZNSRAV, USLV, GRAF, COMMENT) VALUES ('F20', 'F201100', '1', '#', '2,4:7', NULL, 'Терапевти входять до числа лікарів');
INSERT INTO WCONV (SHIFR, TABL, STR, ZNSRAV, USLV, GRAF, COMMENT) VALUES ('F20', 'F202100', '1', '<', '2:4', NULL, NULL);
INSERT INTO WCONV (SHIFR, TABL, STR, ZNSRAV, USLV, GRAF, COMMENT) VALUES ('F20', 'F203100', '1', '#', '2:6', NULL, NULL);

INSERT INTO WCONMT (SHIFR, TABL, LVIR, ZNSRAV, PVIR, LPU_TYPE_FILTER, COMMENT)
VALUES ('F12', 'F121000', '1.0(1)', '>', 'F122000[1.0(1)]', NULL, 'У дітей захворювань більше, ніж у дорослих');
INSERT INTO WCONMT (SHIFR, TABL, LVIR, ZNSRAV, PVIR, LPU_TYPE_FILTER, COMMENT)
VALUES ('F20', 'F203100', '1(1)', '>', 'F201100[2(2)]/2', '201,205', 'Забагато ліжок для амбулаторного закладу');

INSERT INTO WCONMF (TABL, LVIR, ZNSRAV, PVIR, COMMENT)
VALUES ('F203100', '4(3)', '>', 'F121000[1.0(1)]', 'Госпіталізовано більше дітей, ніж зареєстровано захворювань');

INSERT INTO WCONMG (SHIFR, TABL, CHISLIT, ZNAMEN, GRMIN, GRMAX, PRIZI, SP, COMMENT)
VALUES ('F12', 'F122000', 'F122000[1.0(I)]', 'PF122000[1.0(I)]', 0.8, 1.25, 1, '1:3', NULL);
INSERT INTO WCONMG (SHIFR, TABL, CHISLIT, ZNAMEN, GRMIN, GRMAX, PRIZI, SP, COMMENT)
VALUES ('F20', 'F203100', 'F203100[I(1)]', 'PF203100[I(1)]', 0.8, 1.25, 1, '2:6', 'Кількість ліжок різко змінилася');

-- The one facility that breaks them, once for each kind in 2026: a polyclinic with day beds. Its row 2 has more
-- rural patients than patients and twice last year's beds, row 1 miscounts the beds, which are too many for its
-- doctors, and row 4 has more children than its form F12 knows of.
INSERT INTO F203100 VALUES (2025, 0, 3, 1, 1, 20103, 0, 1, 15, 15, 450, 100, 450, 0, 4000, 900);
INSERT INTO F203100 VALUES (2025, 0, 3, 1, 1, 20103, 0, 2, 5, 5, 150, 40, 150, 0, 1300, 350);
INSERT INTO F203100 VALUES (2025, 0, 3, 1, 1, 20103, 0, 4, 10, 10, 300, 60, 300, 0, 2700, 550);
INSERT INTO F203100 VALUES (2026, 0, 3, 1, 1, 20103, 0, 1, 26, 20, 31300, 480, 31300, 0, 5500, 950);
INSERT INTO F203100 VALUES (2026, 0, 3, 1, 1, 20103, 0, 2, 10, 10, 300, 420, 300, 0, 2700, 400);
INSERT INTO F203100 VALUES (2026, 0, 3, 1, 1, 20103, 0, 4, 10, 10, 31000, 60, 31000, 0, 2800, 550);
