-- The national set: 25 regions × 4 groups × 5 territories × 8 facilities, and 50 forms (F10 to F59) of 10 tables
-- (F101000, F101100, … F101900), each of 50 rows × 12 columns. The first four tables of F10 hold every row of every
-- facility for 2025 and 2026, in section 0; there row 1 is the sum of the other rows, and P1 = P2 + P3.

SET TERM ^;

CREATE PROCEDURE NUMBERS (LOW INTEGER, HIGH INTEGER) RETURNS (N INTEGER)
AS
BEGIN
    N = LOW;
    WHILE (N <= HIGH) DO BEGIN
        SUSPEND;
        N = N + 1;
    END
END^

SET TERM ;^
COMMIT;

INSERT INTO STYPLPU SELECT N, 'Тип закладу ' || N FROM NUMBERS(101, 108);
INSERT INTO SOBL SELECT N, 'Область ' || N, N FROM NUMBERS(1, 25);
INSERT INTO SGRUP SELECT OBL, N, 'Група ' || OBL || '.' || N, N FROM SOBL, NUMBERS(1, 4);
INSERT INTO STER SELECT OBL, NGR, N, 'Територія ' || OBL || '.' || NGR || '.' || N, N FROM SGRUP, NUMBERS(1, 5);
INSERT INTO SLPU (OBL, NGR, TER, NLPU, NAZV, NUM, LPU_TYPE, SECONDARY_LEVEL)
SELECT OBL, NGR, TER, N * 100 + NGR * 10 + TER, 'Лікарня ' || OBL || '.' || NGR || '.' || TER || '.' || N, N, N, 1
FROM STER, NUMBERS(101, 108);

INSERT INTO SFORMS SELECT 'F' || N, 'Звітна форма №' || N FROM NUMBERS(10, 59);
INSERT INTO SPRAZ SELECT SHIFR, 0, 'Усього' FROM SFORMS;
INSERT INTO STABLES (SHIFR, TABL, NAZV, KSTROK, KGRAF, LEN, KZPT, PRKODIR, PRVGR)
SELECT SHIFR, SHIFR || (N * 100), 'Таблиця ' || (N * 100), 50, 12, 12, 0, 0, 1 FROM SFORMS, NUMBERS(10, 19);
UPDATE STABLES SET NSH = TABL, NRASTR = TABL;
INSERT INTO SRAS SELECT TABL, N, 'Найменування рядка ' || N || ' таблиці ' || TABL, 0 FROM STABLES, NUMBERS(1, 50);
INSERT INTO SCOL (SHIFR, TABL, COL, NAME)
SELECT SHIFR, TABL, N, 'Група граф ' || ((N + 2) / 3) || '|Графа ' || N FROM STABLES, NUMBERS(1, 12);
COMMIT;

EXECUTE PROCEDURE SAMPLE_CREATE_TABLES;
COMMIT;

SET TERM ^;

EXECUTE BLOCK
AS
DECLARE S INTEGER = 0;
BEGIN
    FOR SELECT y.N OGOD, l.OBL, l.NGR, l.TER, l.NLPU FROM NUMBERS(2025, 2026) y, SLPU l
        ORDER BY 1, 2, 3, 4, 5
        AS CURSOR K
    DO BEGIN
        S = S + 1;
        INSERT INTO F101000
        SELECT :K.OGOD, 0, :K.OBL, :K.NGR, :K.TER, :K.NLPU, 0, N, MOD(:S * N, 97) + MOD(:S + N, 89) + 2,
               MOD(:S * N, 97) + 1, MOD(:S + N, 89) + 1, MOD(:S + 4 * N, 83), MOD(:S + 5 * N, 79),
               MOD(:S + 6 * N, 73), MOD(:S + 7 * N, 71), MOD(:S + 8 * N, 67), MOD(:S + 9 * N, 61),
               MOD(:S + 10 * N, 59), MOD(:S + 11 * N, 53), MOD(:S + 12 * N, 47)
        FROM NUMBERS(2, 50);

        INSERT INTO F101000
        SELECT OGOD, ROZ, OBL, NGR, TER, NLPU, NPODRAZD, 1, SUM(P1), SUM(P2), SUM(P3), SUM(P4), SUM(P5), SUM(P6),
               SUM(P7), SUM(P8), SUM(P9), SUM(P10), SUM(P11), SUM(P12)
        FROM F101000
        WHERE OGOD = :K.OGOD AND ROZ = 0 AND OBL = :K.OBL AND NGR = :K.NGR AND TER = :K.TER AND NLPU = :K.NLPU
        GROUP BY 1, 2, 3, 4, 5, 6, 7;
    END
END^

SET TERM ;^

INSERT INTO F101100 SELECT * FROM F101000;
INSERT INTO F101200 SELECT * FROM F101000;
INSERT INTO F101300 SELECT * FROM F101000;
COMMIT;

DROP PROCEDURE NUMBERS;
