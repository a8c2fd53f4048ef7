-- Where the table layouts and header lines of a DOS directory set wait while they are written into STABLES.
-- The columns are those of the DOS files, which a load compares by name. Both tables are empty between imports.

CREATE TABLE WTABL (
    SHIFR   VARCHAR(8),
    TABL    VARCHAR(8),
    KSTROK  SMALLINT,
    KGRAF   SMALLINT,
    LEN     SMALLINT,
    KZPT    SMALLINT,
    NZAG    VARCHAR(8),
    NSH     VARCHAR(8),
    DLGRSH  SMALLINT,
    NRASTR  VARCHAR(8),
    DL      SMALLINT,
    DL2     SMALLINT,
    KGRL1   SMALLINT,
    KGRL2   SMALLINT,
    KGRL3   SMALLINT,
    PRKODIR SMALLINT,
    PRVGR   SMALLINT);

CREATE TABLE SZAG (
    NZAP VARCHAR(8),
    STR1 VARCHAR(80),
    STR2 VARCHAR(80),
    STR3 VARCHAR(80),
    STR4 VARCHAR(80));

SET TERM ^;

-- A table layout of WTABL goes to the STABLES row of the same form and table; DL serves screen and print alike.
CREATE PROCEDURE SP_STABLES_UPDATE_WTABL AS
BEGIN
    MERGE INTO STABLES s USING WTABL w ON s.SHIFR = w.SHIFR AND s.TABL = w.TABL
    WHEN MATCHED THEN UPDATE SET
        KSTROK = w.KSTROK, KGRAF = w.KGRAF, LEN = w.LEN, KZPT = w.KZPT, NZAG = w.NZAG, NSH = w.NSH,
        DLGRSH = w.DLGRSH, NRASTR = w.NRASTR, DLD = w.DL, DLP = w.DL, DL2 = w.DL2,
        KGRL1 = w.KGRL1, KGRL2 = w.KGRL2, KGRL3 = w.KGRL3, PRKODIR = w.PRKODIR, PRVGR = w.PRVGR;
END^

-- The header lines of SZAG go to every STABLES row of their table code, whatever its form.
CREATE PROCEDURE SP_STABLES_UPDATE_SZAG AS
BEGIN
    MERGE INTO STABLES s USING SZAG z ON s.TABL = z.NZAP
    WHEN MATCHED THEN UPDATE SET STR1 = z.STR1, STR2 = z.STR2, STR3 = z.STR3, STR4 = z.STR4;
END^

SET TERM ;^
