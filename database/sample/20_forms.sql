-- F12 has sections and recoded rows; its second table borrows the rows and columns of the first. F20 has no sections.

INSERT INTO SFORMS VALUES ('F12', 'Звіт про захворювання населення');
INSERT INTO SFORMS VALUES ('F20', 'Звіт медичного закладу');

INSERT INTO SPRAZ VALUES ('F12', 0, 'Усе населення');
INSERT INTO SPRAZ VALUES ('F12', 1, 'Міські жителі');
INSERT INTO SPRAZ VALUES ('F12', 2, 'Сільські жителі');

INSERT INTO STABLES (SHIFR, TABL, NAZV, KSTROK, KGRAF, LEN, KZPT, NSH, NRASTR, PRKODIR, ORIENT)
VALUES ('F12', 'F121000', 'Захворювання дітей віком 0-17 років', 10, 5, 9, 0, 'F121000', 'F121000', 1, 0);
INSERT INTO STABLES (SHIFR, TABL, NAZV, KSTROK, KGRAF, LEN, KZPT, NSH, NRASTR, PRKODIR, ORIENT)
VALUES ('F12', 'F122000', 'Захворювання дорослих', 10, 5, 9, 0, 'F121000', 'F121000', 1, 0);
INSERT INTO STABLES (SHIFR, TABL, NAZV, KSTROK, KGRAF, LEN, KZPT, NSH, NRASTR, PRKODIR, ORIENT)
VALUES ('F20', 'F201100', 'Штати закладу на кінець року', 7, 5, 9, 2, 'F201100', 'F201100', 0, 0);
INSERT INTO STABLES (SHIFR, TABL, NAZV, KSTROK, KGRAF, LEN, KZPT, NSH, NRASTR, PRKODIR, ORIENT)
VALUES ('F20', 'F202100', 'Відвідування лікарів', 4, 4, 9, 0, 'F202100', 'F202100', 0, 0);
INSERT INTO STABLES (SHIFR, TABL, NAZV, KSTROK, KGRAF, LEN, KZPT, NSH, NRASTR, PRKODIR, ORIENT)
VALUES ('F20', 'F203100', 'Ліжковий фонд та його використання', 6, 8, 9, 0, 'F203100', 'F203100', 0, 1);
UPDATE STABLES SET PRVGR = 1, STR1 = NAZV;

INSERT INTO SRAS VALUES ('F121000', 100, 'Усі хвороби', 1);
INSERT INTO SRAS VALUES ('F121000', 200, 'Інфекційні та паразитарні хвороби', 0);
INSERT INTO SRAS VALUES ('F121000', 300, 'Новоутворення', 0);
INSERT INTO SRAS VALUES ('F121000', 400, 'Хвороби ендокринної системи', 0);
INSERT INTO SRAS VALUES ('F121000', 401, 'у тому числі цукровий діабет', 0);
INSERT INTO SRAS VALUES ('F121000', 500, 'Хвороби системи кровообігу', 0);
INSERT INTO SRAS VALUES ('F121000', 503, 'у тому числі гіпертонічна хвороба', 0);
INSERT INTO SRAS VALUES ('F121000', 600, 'Хвороби органів дихання', 0);
INSERT INTO SRAS VALUES ('F121000', 601, 'у тому числі пневмонії', 0);
INSERT INTO SRAS VALUES ('F121000', 612, 'бронхіальна астма', 0);

INSERT INTO SRAS VALUES ('F201100', 1, 'Усього посад', 1);
INSERT INTO SRAS VALUES ('F201100', 2, 'Лікарі', 0);
INSERT INTO SRAS VALUES ('F201100', 3, 'у тому числі терапевти', 0);
INSERT INTO SRAS VALUES ('F201100', 4, 'Середній медичний персонал', 0);
INSERT INTO SRAS VALUES ('F201100', 5, 'Молодший медичний персонал', 0);
INSERT INTO SRAS VALUES ('F201100', 6, 'Фармацевти', 0);
INSERT INTO SRAS VALUES ('F201100', 7, 'Інший персонал', 0);

INSERT INTO SRAS VALUES ('F202100', 1, 'Усього відвідувань', 1);
INSERT INTO SRAS VALUES ('F202100', 2, 'Терапевти', 0);
INSERT INTO SRAS VALUES ('F202100', 3, 'Педіатри', 0);
INSERT INTO SRAS VALUES ('F202100', 4, 'Хірурги', 0);

INSERT INTO SRAS VALUES ('F203100', 1, 'Усього', 1);
INSERT INTO SRAS VALUES ('F203100', 2, 'Терапевтичні', 0);
INSERT INTO SRAS VALUES ('F203100', 3, 'Хірургічні', 0);
INSERT INTO SRAS VALUES ('F203100', 4, 'Педіатричні', 0);
INSERT INTO SRAS VALUES ('F203100', 5, 'Пологові', 0);
INSERT INTO SRAS VALUES ('F203100', 6, 'Інфекційні', 0);

INSERT INTO SCOL (SHIFR, TABL, COL, NAME) VALUES ('F12', 'F121000', 0, 'Найменування класів і окремих хвороб');
INSERT INTO SCOL (SHIFR, TABL, COL, NAME) VALUES ('F12', 'F121000', 1, 'Зареєстровано захворювань|усього');
INSERT INTO SCOL (SHIFR, TABL, COL, NAME) VALUES ('F12', 'F121000', 2, 'Зареєстровано захворювань|у тому числі|чоловічої статі');
INSERT INTO SCOL (SHIFR, TABL, COL, NAME) VALUES ('F12', 'F121000', 3, 'Зареєстровано захворювань|у тому числі|жіночої статі');
INSERT INTO SCOL (SHIFR, TABL, COL, NAME) VALUES ('F12', 'F121000', 4, 'З них уперше в житті');
INSERT INTO SCOL (SHIFR, TABL, COL, NAME) VALUES ('F12', 'F121000', 5, 'Під наглядом на кінець {рік} року');

INSERT INTO SCOL (SHIFR, TABL, COL, NAME) VALUES ('F20', 'F201100', 0, 'Найменування посад');
INSERT INTO SCOL (SHIFR, TABL, COL, NAME) VALUES ('F20', 'F201100', 1, 'Кількість посад у закладі|штатних');
INSERT INTO SCOL (SHIFR, TABL, COL, NAME) VALUES ('F20', 'F201100', 2, 'Кількість посад у закладі|зайнятих');
INSERT INTO SCOL (SHIFR, TABL, COL, NAME) VALUES ('F20', 'F201100', 3, 'У тому числі в поліклініці|штатних');
INSERT INTO SCOL (SHIFR, TABL, COL, NAME) VALUES ('F20', 'F201100', 4, 'У тому числі в поліклініці|зайнятих');
INSERT INTO SCOL (SHIFR, TABL, COL, NAME) VALUES ('F20', 'F201100', 5, 'Фізичних осіб');

INSERT INTO SCOL (SHIFR, TABL, COL, NAME) VALUES ('F20', 'F202100', 0, 'Спеціальність лікаря');
INSERT INTO SCOL (SHIFR, TABL, COL, NAME) VALUES ('F20', 'F202100', 1, 'У поліклініці|усього');
INSERT INTO SCOL (SHIFR, TABL, COL, NAME) VALUES ('F20', 'F202100', 2, 'У поліклініці|з них сільських жителів');
INSERT INTO SCOL (SHIFR, TABL, COL, NAME) VALUES ('F20', 'F202100', 3, 'Удома|{рік} рік');
INSERT INTO SCOL (SHIFR, TABL, COL, NAME) VALUES ('F20', 'F202100', 4, 'Удома|{рік-1} рік');

INSERT INTO SCOL (SHIFR, TABL, COL, NAME) VALUES ('F20', 'F203100', 0, 'Профіль ліжок');
INSERT INTO SCOL (SHIFR, TABL, COL, NAME) VALUES ('F20', 'F203100', 1, 'Кількість ліжок|на кінець року');
INSERT INTO SCOL (SHIFR, TABL, COL, NAME) VALUES ('F20', 'F203100', 2, 'Кількість ліжок|середньорічних');
INSERT INTO SCOL (SHIFR, TABL, COL, NAME) VALUES ('F20', 'F203100', 3, 'Рух хворих|Надійшло|усього');
INSERT INTO SCOL (SHIFR, TABL, COL, NAME) VALUES ('F20', 'F203100', 4, 'Рух хворих|Надійшло|з них сільських жителів');
INSERT INTO SCOL (SHIFR, TABL, COL, NAME) VALUES ('F20', 'F203100', 5, 'Рух хворих|Вибуло|виписано');
INSERT INTO SCOL (SHIFR, TABL, COL, NAME) VALUES ('F20', 'F203100', 6, 'Рух хворих|Вибуло|померло');
INSERT INTO SCOL (SHIFR, TABL, COL, NAME) VALUES ('F20', 'F203100', 7, 'Проведено ліжко-днів|усього');
INSERT INTO SCOL (SHIFR, TABL, COL, NAME) VALUES ('F20', 'F203100', 8, 'Проведено ліжко-днів|сільськими жителями');

UPDATE SCOL SET WIDTHD = 13, WIDTHP = 12 WHERE COL > 0;
UPDATE SCOL SET XLPREC = 0 WHERE TABL = 'F201100' AND COL = 5;
COMMIT;

EXECUTE PROCEDURE SAMPLE_CREATE_TABLES;
