-- A made-up network: 3 regions, 6 groups, 9 territories, 20 facilities and 5 sub-divisions.

INSERT INTO STYPLPU VALUES (101, 'Обласна лікарня');
INSERT INTO STYPLPU VALUES (103, 'Міська лікарня');
INSERT INTO STYPLPU VALUES (105, 'Центральна районна лікарня');
INSERT INTO STYPLPU VALUES (201, 'Поліклініка');
INSERT INTO STYPLPU VALUES (205, 'Центр первинної медико-санітарної допомоги');

INSERT INTO SPODRTYPE VALUES (1, 'Стаціонарне відділення');
INSERT INTO SPODRTYPE VALUES (2, 'Поліклінічне відділення');
INSERT INTO SPODRTYPE VALUES (3, 'Амбулаторія');

INSERT INTO SOBL VALUES (1, 'Наддніпрянська область', 1);
INSERT INTO SOBL VALUES (2, 'Подільська область', 2);
INSERT INTO SOBL VALUES (3, 'Поліська область', 3);

INSERT INTO SGRUP VALUES (1, 1, 'Міста', 1);
INSERT INTO SGRUP VALUES (1, 2, 'Райони', 2);
INSERT INTO SGRUP VALUES (2, 1, 'Міста', 1);
INSERT INTO SGRUP VALUES (2, 2, 'Райони', 2);
INSERT INTO SGRUP VALUES (3, 1, 'Міста', 1);
INSERT INTO SGRUP VALUES (3, 2, 'Райони', 2);

INSERT INTO STER VALUES (1, 1, 1, 'м. Вербичі', 1);
INSERT INTO STER VALUES (1, 1, 2, 'м. Яснопіль', 2);
INSERT INTO STER VALUES (1, 2, 1, 'Калиновецький район', 1);
INSERT INTO STER VALUES (1, 2, 2, 'Лугівський район', 2);
INSERT INTO STER VALUES (2, 1, 1, 'м. Кам’янодол', 1);
INSERT INTO STER VALUES (2, 2, 1, 'Зарічненський район', 1);
INSERT INTO STER VALUES (2, 2, 2, 'Липовецький район', 2);
INSERT INTO STER VALUES (3, 1, 1, 'м. Сосногір', 1);
INSERT INTO STER VALUES (3, 2, 1, 'Озерянський район', 1);

INSERT INTO SLPU (OBL, NGR, TER, NLPU, NAZV) VALUES (1, 1, 1, 10101, 'Наддніпрянська обласна лікарня');
INSERT INTO SLPU (OBL, NGR, TER, NLPU, NAZV) VALUES (1, 1, 1, 10301, 'Вербицька міська лікарня №1');
INSERT INTO SLPU (OBL, NGR, TER, NLPU, NAZV) VALUES (1, 1, 1, 20101, 'Вербицька міська поліклініка');
INSERT INTO SLPU (OBL, NGR, TER, NLPU, NAZV) VALUES (1, 1, 2, 10302, 'Яснопільська міська лікарня');
INSERT INTO SLPU (OBL, NGR, TER, NLPU, NAZV) VALUES (1, 1, 2, 20501, 'Яснопільський ЦПМСД');
INSERT INTO SLPU (OBL, NGR, TER, NLPU, NAZV) VALUES (1, 2, 1, 10501, 'Калиновецька ЦРЛ');
INSERT INTO SLPU (OBL, NGR, TER, NLPU, NAZV) VALUES (1, 2, 1, 20502, 'Калиновецький ЦПМСД');
INSERT INTO SLPU (OBL, NGR, TER, NLPU, NAZV) VALUES (1, 2, 2, 10502, 'Лугівська ЦРЛ');
INSERT INTO SLPU (OBL, NGR, TER, NLPU, NAZV) VALUES (2, 1, 1, 10102, 'Подільська обласна лікарня');
INSERT INTO SLPU (OBL, NGR, TER, NLPU, NAZV) VALUES (2, 1, 1, 10303, 'Кам’янодільська міська лікарня');
INSERT INTO SLPU (OBL, NGR, TER, NLPU, NAZV) VALUES (2, 1, 1, 20102, 'Кам’янодільська поліклініка');
INSERT INTO SLPU (OBL, NGR, TER, NLPU, NAZV) VALUES (2, 2, 1, 10503, 'Зарічненська ЦРЛ');
INSERT INTO SLPU (OBL, NGR, TER, NLPU, NAZV) VALUES (2, 2, 1, 20503, 'Зарічненський ЦПМСД');
INSERT INTO SLPU (OBL, NGR, TER, NLPU, NAZV) VALUES (2, 2, 2, 10504, 'Липовецька ЦРЛ');
INSERT INTO SLPU (OBL, NGR, TER, NLPU, NAZV) VALUES (2, 2, 2, 20504, 'Липовецький ЦПМСД');
INSERT INTO SLPU (OBL, NGR, TER, NLPU, NAZV) VALUES (3, 1, 1, 10103, 'Поліська обласна лікарня');
INSERT INTO SLPU (OBL, NGR, TER, NLPU, NAZV) VALUES (3, 1, 1, 10304, 'Сосногірська міська лікарня');
INSERT INTO SLPU (OBL, NGR, TER, NLPU, NAZV) VALUES (3, 1, 1, 20103, 'Сосногірська поліклініка');
INSERT INTO SLPU (OBL, NGR, TER, NLPU, NAZV) VALUES (3, 2, 1, 10505, 'Озерянська ЦРЛ');
INSERT INTO SLPU (OBL, NGR, TER, NLPU, NAZV) VALUES (3, 2, 1, 20505, 'Озерянський ЦПМСД');

UPDATE SLPU SET NUM = NLPU, LPU_TYPE = TRUNC(NLPU / 100), SHORT_NAME = NAZV, TYPE_OF_OWNERSHIP = 'Комунальна',
                FULL_NAME = 'Комунальне некомерційне підприємство «' || NAZV || '»',
                KOD_EDRPOU = '000' || CAST(NLPU AS INTEGER);
UPDATE SLPU SET SUBORDINATION = CASE WHEN LPU_TYPE = 101 THEN 1 WHEN NGR = 2 THEN 2 ELSE 3 END,
                PRIMARY_LEVEL = IIF(LPU_TYPE = 205, 1, 0),
                SECONDARY_LEVEL = IIF(LPU_TYPE = 205, 0, 1),
                TERTIARY_LEVEL = IIF(LPU_TYPE = 101, 1, 0);
UPDATE SLPU SET COMMENT = 'Опорний заклад госпітального округу.' WHERE NLPU = 10501;

INSERT INTO SPODRAZD VALUES (1, 1, 1, 10101, 1, 'Терапевтичний корпус', 1, 1);
INSERT INTO SPODRAZD VALUES (1, 1, 1, 10101, 2, 'Хірургічний корпус', 2, 1);
INSERT INTO SPODRAZD VALUES (1, 1, 1, 10101, 3, 'Консультативна поліклініка', 3, 2);
INSERT INTO SPODRAZD VALUES (1, 2, 1, 20502, 1, 'Амбулаторія с. Вишеньки', 1, 3);
INSERT INTO SPODRAZD VALUES (1, 2, 1, 20502, 2, 'Амбулаторія с. Дібрівка', 2, 3);
