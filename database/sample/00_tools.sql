-- Routines that only the made-up data need; 99_finish.sql drops them.

SET TERM ^;

-- A number from LOW to HIGH that looks random and is the same for the same seed.
CREATE FUNCTION SAMPLE_NUMBER (SEED BIGINT, LOW INTEGER, HIGH INTEGER) RETURNS INTEGER
AS
BEGIN
    SEED = MOD(MOD(SEED, 2147483647) * 48271 + 11, 2147483647);
    SEED = MOD(SEED * SEED, 2147483647);
    RETURN LOW + MOD(SEED / 7, HIGH - LOW + 1);
END^

-- Creates the missing data tables of the data forms, as the program would.
CREATE PROCEDURE SAMPLE_CREATE_TABLES
AS
DECLARE COLUMNS VARCHAR(4000);
DECLARE I INTEGER;
BEGIN
    FOR SELECT TABL, KGRAF, LEN, KZPT FROM STABLES
        WHERE TABL STARTING 'F' AND NOT EXISTS (SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = TABL)
        AS CURSOR T
    DO BEGIN
        COLUMNS = 'OGOD SMALLINT, ROZ SMALLINT, OBL SMALLINT, NGR SMALLINT, TER SMALLINT, NLPU NUMERIC(15,2), '
            || 'NPODRAZD D_ID, SHSTR FLOAT';
        I = 1;
        WHILE (I <= T.KGRAF) DO BEGIN
            COLUMNS = COLUMNS || ', P' || I || ' NUMERIC(' || T.LEN || ', ' || T.KZPT || ')';
            I = I + 1;
        END
        EXECUTE STATEMENT 'CREATE TABLE ' || T.TABL || ' (' || COLUMNS || ')';
        EXECUTE STATEMENT 'CREATE INDEX ' || T.TABL || '_IDX ON ' || T.TABL
            || ' (OGOD, ROZ, OBL, NGR, TER, NLPU, NPODRAZD, SHSTR)';
    END
END^

SET TERM ;^
