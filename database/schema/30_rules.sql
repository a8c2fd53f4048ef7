-- Control rules and the algorithms of form 47. Their keys are whole formulas: a unique index over those would
-- make a backup unrestorable at page size 4096, so the editors test for duplicates themselves.

CREATE TABLE WCONG (
    SHIFR            VARCHAR(8),
    TABL             VARCHAR(8),
    USLG             VARCHAR(250),
    STROK            VARCHAR(250),
    LPU_TYPE_FILTER  VARCHAR(250),
    PODR_TYPE_FILTER VARCHAR(250),
    COMMENT          VARCHAR(255));
CREATE INDEX WCONG_IDX ON WCONG (TABL);

CREATE TABLE WCONV (
    SHIFR            VARCHAR(8),
    TABL             VARCHAR(8),
    STR              VARCHAR(20),
    ZNSRAV           VARCHAR(2),
    USLV             VARCHAR(250),
    GRAF             VARCHAR(250),
    LPU_TYPE_FILTER  VARCHAR(250),
    PODR_TYPE_FILTER VARCHAR(250),
    COMMENT          VARCHAR(255));
CREATE INDEX WCONV_IDX ON WCONV (TABL);

CREATE TABLE WCONMT (
    SHIFR            VARCHAR(8),
    TABL             VARCHAR(8),
    LVIR             VARCHAR(250),
    ZNSRAV           VARCHAR(2),
    PVIR             VARCHAR(250),
    LPU_TYPE_FILTER  VARCHAR(250),
    PODR_TYPE_FILTER VARCHAR(250),
    COMMENT          VARCHAR(255));
CREATE INDEX WCONMT_IDX ON WCONMT (TABL);

CREATE TABLE WCONMF (
    TABL             VARCHAR(8),
    LVIR             VARCHAR(250),
    ZNSRAV           VARCHAR(2),
    PVIR             VARCHAR(250),
    LPU_TYPE_FILTER  VARCHAR(250),
    PODR_TYPE_FILTER VARCHAR(250),
    COMMENT          VARCHAR(255));
CREATE INDEX WCONMF_IDX ON WCONMF (TABL);

CREATE TABLE WCONMG (
    SHIFR            VARCHAR(8),
    TABL             VARCHAR(8),
    CHISLIT          VARCHAR(250),
    ZNAMEN           VARCHAR(250),
    GRMIN            NUMERIC(15,2),
    GRMAX            NUMERIC(15,2),
    PRIZI            SMALLINT,
    SP               VARCHAR(250),
    LPU_TYPE_FILTER  VARCHAR(250),
    PODR_TYPE_FILTER VARCHAR(250),
    COMMENT          VARCHAR(255));
CREATE INDEX WCONMG_IDX ON WCONMG (TABL);

CREATE TABLE SUM47 (
    NPP    INTEGER,
    TABL   VARCHAR(8),
    STR47  VARCHAR(100),
    GR47   SMALLINT,
    PRZN   SMALLINT,
    USLTYP VARCHAR(250),
    ALG47  VARCHAR(250));
CREATE INDEX SUM47_IDX ON SUM47 (TABL, NPP);
