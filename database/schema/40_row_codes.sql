-- Row codes. A table with PRKODIR = 1 stores the row shown as a.b under the code a * 100 + b.

CREATE GENERATOR GEN_STR_NO;

SET TERM ^;

-- The shown form of a stored code: the shortest text that reads back as the same FLOAT (5.3, not 5.3000002).
-- A whole row of a recoding table reads 5.0, as rules name it. PAD is part of the call's fixed form and is not used.
CREATE FUNCTION CONVERTSTR (CODE FLOAT, PAD VARCHAR(32), RECODED SMALLINT) RETURNS VARCHAR(24)
AS
DECLARE WHOLE BIGINT;
DECLARE DIGITS SMALLINT = 1;
BEGIN
    IF (CODE IS NULL) THEN RETURN NULL;
    WHOLE = TRUNC(CODE);
    IF (WHOLE = CODE AND RECODED = 1) THEN
        RETURN (WHOLE / 100) || '.' || MOD(WHOLE, 100);
    IF (WHOLE = CODE) THEN RETURN WHOLE;

    WHILE (DIGITS < 9 AND CAST(ROUND(CAST(CODE AS NUMERIC(18,9)), DIGITS) AS FLOAT) <> CODE) DO
        DIGITS = DIGITS + 1;
    RETURN TRIM(TRAILING '0' FROM ROUND(CAST(CODE AS NUMERIC(18,9)), DIGITS));
END^

-- The stored form of a shown code: 12.3 is 1203 and 12.30 is 1230. A code without a point is stored already.
CREATE FUNCTION UNCONVERTSTR (SHOWN VARCHAR(32), RECODED SMALLINT) RETURNS FLOAT
AS
DECLARE POINT INTEGER;
BEGIN
    IF (SHOWN IS NULL OR RECODED IS DISTINCT FROM 1) THEN RETURN SHOWN;
    SHOWN = TRIM(SHOWN);
    -- A FLOAT argument arrives with all its digits, as 5.3000002 or 500.00000.
    IF (SHOWN LIKE '%.___%') THEN SHOWN = CONVERTSTR(SHOWN, '', 0);
    POINT = POSITION('.', SHOWN);
    IF (POINT = 0) THEN RETURN SHOWN;
    RETURN CAST(LEFT(SHOWN, POINT - 1) AS INTEGER) * 100 + CAST(SUBSTRING(SHOWN FROM POINT + 1) AS INTEGER);
END^

SET TERM ;^
