-- Figures of the facilities for 2025 and 2026. They add up: totals are the sums of their rows, and no part exceeds
-- its whole. F202100 stays empty, and nothing is summed above the facilities yet.

SET TERM ^;

EXECUTE BLOCK
AS
DECLARE SEED BIGINT;
DECLARE SIZE INTEGER;
DECLARE A INTEGER;
DECLARE B INTEGER;
DECLARE C INTEGER;
BEGIN
    FOR SELECT y.OGOD, n.O, n.G, n.T, n.L, n.P, n.L / 100 KIND
        FROM GET_ALL_LPZ n, (SELECT 2025 OGOD FROM EMPTY UNION SELECT 2026 FROM EMPTY) y
        WHERE n.L <> 0
        ORDER BY 1, 2, 3, 4, 5, 6
        AS CURSOR K
    DO BEGIN
        SIZE = IIF(K.P <> 0, 1, DECODE(K.KIND, 101, 8, 103, 5, 105, 4, 3));

        -- Diseases by section. A row with a fraction (4.1) is a part of the whole row above it.
        FOR SELECT s.NOMRAZ, r.SHSTR, MOD(r.SHSTR, 100) <> 0 IS_PART FROM SPRAZ s, SRAS r
            WHERE :K.P = 0 AND s.SHIFR = 'F12' AND s.NOMRAZ > 0 AND r.NZAP = 'F121000' AND r.SHSTR > 100
            ORDER BY 1, 2
            AS CURSOR R
        DO BEGIN
            SEED = K.L * 10000 + R.NOMRAZ * 1000 + R.SHSTR;
            A = SIZE * IIF(R.IS_PART, SAMPLE_NUMBER(SEED, 3, 12), SAMPLE_NUMBER(SEED, 40, 160));
            B = A + A * SAMPLE_NUMBER(SEED * K.OGOD, 0, 15) / 100;
            A = A + A * SAMPLE_NUMBER(SEED + K.OGOD, 0, 10) / 100;
            INSERT INTO F121000 VALUES (:K.OGOD, :R.NOMRAZ, :K.O, :K.G, :K.T, :K.L, 0, :R.SHSTR,
                                        :A + :B, :A, :B, (:A + :B) * 3 / 5, :B / 3);
            A = A * 3 + SAMPLE_NUMBER(SEED + 1, 0, 5);
            B = B * 4 + SAMPLE_NUMBER(SEED + 2, 0, 5);
            INSERT INTO F122000 VALUES (:K.OGOD, :R.NOMRAZ, :K.O, :K.G, :K.T, :K.L, 0, :R.SHSTR,
                                        :A + :B, :A, :B, (:A + :B) * 2 / 5, :B / 2);
        END

        -- Posts, counted in quarters.
        FOR SELECT SHSTR FROM SRAS WHERE NZAP = 'F201100' AND SHSTR > 1 ORDER BY 1 AS CURSOR R
        DO BEGIN
            SEED = K.L * 1000 + K.P * 100 + R.SHSTR;
            A = SIZE * IIF(R.SHSTR IN (3, 6), SAMPLE_NUMBER(SEED, 4, 9), SAMPLE_NUMBER(SEED, 35, 70));
            B = A - SAMPLE_NUMBER(SEED * K.OGOD, 0, A / 6);
            INSERT INTO F201100 VALUES (:K.OGOD, 0, :K.O, :K.G, :K.T, :K.L, :K.P, :R.SHSTR,
                                        :A * 0.25, :B * 0.25, (:A / 3) * 0.25, (:B / 3) * 0.25, :B / 5);
        END

        -- Beds, in hospitals only.
        FOR SELECT SHSTR FROM SRAS
            WHERE NZAP = 'F203100' AND SHSTR > 1 AND :K.KIND < 200 AND :K.P = 0
            ORDER BY 1
            AS CURSOR R
        DO BEGIN
            SEED = K.L * 100 + R.SHSTR;
            A = SIZE * SAMPLE_NUMBER(SEED, 4, 14);
            B = A * SAMPLE_NUMBER(SEED * K.OGOD, 30, 36);
            C = B * SAMPLE_NUMBER(SEED + K.OGOD, 0, 20) / 1000;
            INSERT INTO F203100 VALUES (:K.OGOD, 0, :K.O, :K.G, :K.T, :K.L, 0, :R.SHSTR,
                                        :A, :A - MOD(:B, 3), :B, :B * :K.G / 4, :B - :C, :C, :B * 9, :B * :K.G * 2);
        END
    END
END^

SET TERM ;^

INSERT INTO F121000
SELECT OGOD, ROZ, OBL, NGR, TER, NLPU, NPODRAZD, 100, SUM(P1), SUM(P2), SUM(P3), SUM(P4), SUM(P5)
FROM F121000 WHERE MOD(SHSTR, 100) = 0 GROUP BY 1, 2, 3, 4, 5, 6, 7;

INSERT INTO F122000
SELECT OGOD, ROZ, OBL, NGR, TER, NLPU, NPODRAZD, 100, SUM(P1), SUM(P2), SUM(P3), SUM(P4), SUM(P5)
FROM F122000 WHERE MOD(SHSTR, 100) = 0 GROUP BY 1, 2, 3, 4, 5, 6, 7;

INSERT INTO F201100
SELECT OGOD, ROZ, OBL, NGR, TER, NLPU, NPODRAZD, 1, SUM(P1), SUM(P2), SUM(P3), SUM(P4), SUM(P5)
FROM F201100 WHERE SHSTR <> 3 GROUP BY 1, 2, 3, 4, 5, 6, 7;

INSERT INTO F203100
SELECT OGOD, ROZ, OBL, NGR, TER, NLPU, NPODRAZD, 1, SUM(P1), SUM(P2), SUM(P3), SUM(P4), SUM(P5), SUM(P6), SUM(P7), SUM(P8)
FROM F203100 GROUP BY 1, 2, 3, 4, 5, 6, 7;

-- Section 0 is the town and the country together.
INSERT INTO F121000
SELECT OGOD, 0, OBL, NGR, TER, NLPU, NPODRAZD, SHSTR, SUM(P1), SUM(P2), SUM(P3), SUM(P4), SUM(P5)
FROM F121000 GROUP BY 1, 3, 4, 5, 6, 7, 8;

INSERT INTO F122000
SELECT OGOD, 0, OBL, NGR, TER, NLPU, NPODRAZD, SHSTR, SUM(P1), SUM(P2), SUM(P3), SUM(P4), SUM(P5)
FROM F122000 GROUP BY 1, 3, 4, 5, 6, 7, 8;
