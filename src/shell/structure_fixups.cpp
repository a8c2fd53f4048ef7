/*
 * Brings the structure of an opened database up to what the program expects, and clears up what
 * interrupted work left in it. Each check asks the system catalogue first and changes the database
 * only when something is lacking, so it can run at every start. The order of calls matters:
 * CheckRecreationTables has to come before SettleInterruptedRecreations, which works with
 * set-aside rows. Most statements go through Exec, which shows a failure and lets the sequence go
 * on.
 */
#include "shell/structure_fixups.h"

#include "core/database/connection.h"
#include "core/database/queries.h"
#include "core/log.h"
#include "core/messages.h"
#include "core/report/data_table_recreation.h"

#include <QSet>

namespace shell {
namespace {

// Counted in characters of the joined names, not in tables.
constexpr qsizetype longestTableList = 79;

// Run from top to bottom, and the order carries meaning: a column is renamed or added before an
// UPDATE fills it, and the procedure goes before the renames and is made anew after them. The new
// procedure writes w.DL into both DLD and DLP, so a width of 12 in WTABL becomes 12 in each.
const char* const upgradeStatements[] = {
    "ALTER TABLE SCOL ADD WIDTHP NUMERIC(2,2) DEFAULT 10",
    "ALTER TABLE SCOL ALTER WIDTH TO WIDTHD",
    "UPDATE SCOL SET WIDTHP=WIDTHD",
    // It names the old column, which could not be renamed under it.
    "DROP PROCEDURE SP_STABLES_UPDATE_WTABL",
    "ALTER TABLE STABLES ALTER DLSHSTR TO DLSHSTRD",
    "ALTER TABLE STABLES ALTER DL TO DLD",
    "ALTER TABLE STABLES ADD DLSHSTRP NUMERIC(2,2) DEFAULT 5",
    "ALTER TABLE STABLES ADD DLP NUMERIC(2,2) DEFAULT 40",
    "UPDATE STABLES SET DLP=DLD, DLSHSTRP=DLSHSTRD",
    R"(CREATE OR ALTER PROCEDURE SP_STABLES_UPDATE_WTABL AS
BEGIN
    MERGE INTO STABLES s USING WTABL w ON s.SHIFR = w.SHIFR AND s.TABL = w.TABL
    WHEN MATCHED THEN UPDATE SET
        KSTROK = w.KSTROK, KGRAF = w.KGRAF, LEN = w.LEN, KZPT = w.KZPT, NZAG = w.NZAG, NSH = w.NSH,
        DLGRSH = w.DLGRSH, NRASTR = w.NRASTR, DLD = w.DL, DLP = w.DL, DL2 = w.DL2,
        KGRL1 = w.KGRL1, KGRL2 = w.KGRL2, KGRL3 = w.KGRL3, PRKODIR = w.PRKODIR, PRVGR = w.PRVGR;
END)",
};

// Only a name that the catalogue has given back reaches the inner statement.
const char isEmptyTableProcedure[] = R"(CREATE PROCEDURE ISEMPTYTABLE (TABLENAME VARCHAR(32))
RETURNS (COUNTRECORDS INTEGER) AS
DECLARE RELATION VARCHAR(31);
DECLARE OGOD INTEGER;
BEGIN
    SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS
    WHERE RDB$RELATION_NAME = UPPER(TRIM(:TABLENAME)) AND RDB$SYSTEM_FLAG = 0 INTO RELATION;
    IF (RELATION IS NOT NULL) THEN
        EXECUTE STATEMENT 'SELECT FIRST 1 OGOD FROM "' || REPLACE(RELATION, '"', '""') || '"' INTO OGOD;
    COUNTRECORDS = IIF(OGOD > 0, 1, 0);
    SUSPEND;
END)";

// The index and the grants come after the tables they name. VALS belongs to the first statement,
// so a database created from this list needs no later ALTER.
const char* const recreationTables[] = {
    "CREATE TABLE SET_ASIDE_ROWS (TABL VARCHAR(8) NOT NULL, ROW_ID CHAR(8) CHARACTER SET OCTETS NOT NULL, "
    "COL SMALLINT NOT NULL, OGOD SMALLINT, ROZ SMALLINT, OBL SMALLINT, NGR SMALLINT, TER SMALLINT, "
    "NLPU NUMERIC(15,2), NPODRAZD D_ID, SHSTR FLOAT, VAL VARCHAR(40) CHARACTER SET ASCII, SCALE SMALLINT, "
    "VALS VARCHAR(630) CHARACTER SET ASCII)",
    "CREATE INDEX SET_ASIDE_ROWS_BY_ROW ON SET_ASIDE_ROWS (TABL, ROW_ID, COL)",
    "CREATE TABLE RECREATIONS (TABL VARCHAR(8) NOT NULL, STEP SMALLINT NOT NULL, "
    "CONSTRAINT RECREATIONS_KEY UNIQUE (TABL))",
    "GRANT ALL ON SET_ASIDE_ROWS TO ROLE POWERADMIN",
    "GRANT ALL ON RECREATIONS TO ROLE POWERADMIN",
};

// The tables in which a DOS directory set waits to be written into STABLES; the delivered database has them.
const char* const dosStagingTables[][2] = {
    {"WTABL", "CREATE TABLE WTABL (SHIFR VARCHAR(8), TABL VARCHAR(8), KSTROK SMALLINT, KGRAF SMALLINT, "
              "LEN SMALLINT, KZPT SMALLINT, NZAG VARCHAR(8), NSH VARCHAR(8), DLGRSH SMALLINT, NRASTR VARCHAR(8), "
              "DL SMALLINT, DL2 SMALLINT, KGRL1 SMALLINT, KGRL2 SMALLINT, KGRL3 SMALLINT, PRKODIR SMALLINT, "
              "PRVGR SMALLINT)"},
    {"SZAG", "CREATE TABLE SZAG (NZAP VARCHAR(8), STR1 VARCHAR(80), STR2 VARCHAR(80), STR3 VARCHAR(80), "
             "STR4 VARCHAR(80))"},
};

// A failure is shown but not passed on, so a caller's loop continues with its next statement.
void Exec(const QString& sql)
{
    if (!executeWriteQuery(sql))
        ShowErr(QObject::tr("Помилка при виконанні запиту : ") + sql);
}

// Finds tables whose names begin with F or P and that have no row in STABLES. System tables, views
// and names starting with PMAKET are left out.
QStringList undescribedTables()
{
    Transaction& transaction = GetReadTransaction();
    // Codes are trimmed and put in upper case because the set lookup below is exact: a stored "f10
    // " has to match the catalogue's "F10".
    const QStringList codes = transaction.texts("select upper(trim(tabl)) from stables");
    const QSet<QString> described(codes.begin(), codes.end());
    QStringList tables = transaction.texts("select trim(rdb$relation_name) from rdb$relations "
                                           "where rdb$system_flag = 0 and rdb$view_blr is null "
                                           "and left(rdb$relation_name, 1) in ('F', 'P') "
                                           "and rdb$relation_name not starting with 'PMAKET' order by 1");
    tables.removeIf([&](const QString& table) { return described.contains(table); });
    return tables;
}

QString droppingQuestion(const QStringList& tables)
{
    QString list = tables.join(", ");
    // A joined list of 100 characters is cut to its first 79 and "..", possibly in the middle of a
    // name. The count in the question still covers all the tables.
    if (list.size() > longestTableList)
        list = list.left(longestTableList) + "..";
    return QObject::tr("У базі даних знайдено таблиці, опис яких відсутній у довіднику таблиць!\n\n"
                       "Таблиці: %1.\n\nВсього знайдено таблиць: %2.\n\n"
                       "Повний список таблиць, опис яких відсутній в довіднику таблиць, можна переглянути\n"
                       "(та видалити ці таблиці) по команді «Перевірка бази даних», у меню «Сервіс».\n\n"
                       "Видалити ці таблиці з бази даних?")
        .arg(list, QString::number(tables.size()));
}

void dropTables(const QStringList& tables)
{
    try {
        // All the drops share one schema transaction, and commit is reached only when none of them
        // threw.
        Transaction transaction(GetDatabase(), Transaction::Schema);
        // Taken by value because replace() changes the string. Doubling a quote keeps it inside
        // the quoted name: A"B is dropped as "A""B".
        for (QString table : tables)
            transaction.execute("drop table \"" + table.replace(u'"', "\"\"") + u'"');
        transaction.commit();
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        ShowErr(QObject::tr("Помилка при видаленні таблиць!") + "\n\n" + error.message());
    }
}

void ensureExecuteGrant(const QString& procedure)
{
    // The catalogue is asked first so that the grant is not repeated at each start. The
    // procedure's name is joined into the GRANT as it stands, so callers must pass a plain
    // identifier.
    if (!GetReadTransaction().hasRows(
            "select 1 from rdb$user_privileges where rdb$relation_name = :name and rdb$user || '' = 'POWERADMIN'",
            {{"name", procedure}}))
        executeWriteQuery("GRANT EXECUTE ON PROCEDURE " + procedure + " TO POWERADMIN");
}

} // namespace

// Describes the tables and columns that the start adds: a table alone, or a table with a column,
// and in the third place the older columns beside which it is added. It must be kept in step with
// the statements above. WIDTHD depends on SCOL.WIDTH alone, while WIDTHP is listed with all three
// old widths, as any one of them sets off the whole upgrade.
const QList<StartAddition>& startAdditions()
{
    static const QStringList anyOlderWidth{"STABLES.DL", "STABLES.DLSHSTR", "SCOL.WIDTH"};
    static const QList<StartAddition> additions{
        // CheckDosStagingTables
        {"WTABL"},
        {"SZAG"},
        // CheckRecreationTables
        {"SET_ASIDE_ROWS"},
        {"RECREATIONS"},
        {"SET_ASIDE_ROWS", "VALS"},
        // The log of the database care's runs.
        {"CARE_RUNS"},
        // UpgradeDirectoryTables: it runs beside any of the older widths, renames each and adds the rest.
        {"SCOL", "WIDTHD", {"SCOL.WIDTH"}},
        {"STABLES", "DLD", {"STABLES.DL"}},
        {"STABLES", "DLSHSTRD", {"STABLES.DLSHSTR"}},
        {"SCOL", "WIDTHP", anyOlderWidth},
        {"STABLES", "DLP", anyOlderWidth},
        {"STABLES", "DLSHSTRP", anyOlderWidth},
    };
    return additions;
}

void UpgradeDirectoryTables()
{
    // One old column is enough to run the whole list. Once the renames have succeeded the query
    // finds none, and later starts return here.
    if (!GetReadTransaction().hasRows("select 1 from rdb$relation_fields where "
                                      "(rdb$relation_name = 'STABLES' and rdb$field_name in ('DL', 'DLSHSTR')) or "
                                      "(rdb$relation_name = 'SCOL' and rdb$field_name = 'WIDTH')"))
        return;
    for (const char* sql : upgradeStatements)
        Exec(sql);
}

// The question is put only when there is something to drop, and a refusal leaves the tables as
// they are.
void CheckUndescribedTables(const Confirm& dropThem)
{
    const QStringList tables = undescribedTables();
    if (!tables.isEmpty() && dropThem(droppingQuestion(tables)))
        dropTables(tables);
}

void CheckDosStagingTables()
{
    for (const auto& [table, definition] : dosStagingTables) {
        // Each table is tested by itself, so a database that has WTABL but lacks SZAG gets just
        // the second one. The grant is given only along with the creation.
        if (GetReadTransaction().hasRows("select 1 from rdb$relations where rdb$relation_name = :name",
                                         {{"name", QString(table)}}))
            continue;
        Exec(definition);
        Exec(QString("GRANT ALL ON %1 TO ROLE POWERADMIN").arg(table));
    }
}

void CheckRecreationTables()
{
    // RECREATIONS stands for the whole set: when it is absent, all the statements run.
    if (!GetReadTransaction().hasRows("select 1 from rdb$relations where rdb$relation_name = 'RECREATIONS'")) {
        for (const char* sql : recreationTables)
            Exec(sql);
        return;
    }
    // An older version kept each value of a set-aside row in a row of its own; such rows stay readable beside the
    // packed ones.
    if (!GetReadTransaction().hasRows("select 1 from rdb$relation_fields where rdb$relation_name = 'SET_ASIDE_ROWS' "
                                      "and rdb$field_name = 'VALS'"))
        Exec("ALTER TABLE SET_ASIDE_ROWS ADD VALS VARCHAR(630) CHARACTER SET ASCII");
}

// Sorts the unfinished recreations into three groups: settled ones are announced, failed ones are
// shown in a warning, and damaged ones are only logged here and returned, as the caller has to
// offer the rebuild. A code for which settleRecreation gives false goes into no group.
QStringList SettleInterruptedRecreations()
{
    QStringList settled;
    QStringList failures;
    QStringList damaged;
    try {
        for (const QString& code : unsettledRecreations(GetDatabase())) {
            // The inner try keeps one table's failure from stopping the rest. The outer one
            // catches a failure to list the codes at all.
            try {
                if (settleRecreation(GetDatabase(), TableCode(code)))
                    settled << code;
            } catch (const DamagedRecreatedTable& error) {
                // Handled ahead of the general case so that a damaged table reaches the caller and
                // not the warning that promises another attempt at the next start.
                damaged << error.message();
            } catch (const std::exception& error) {
                LogStr(code + ": " + QString::fromUtf8(error.what()));
                failures << code + ": " + QString::fromUtf8(error.what());
            }
        }
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        failures << error.message();
    }
    if (!settled.isEmpty()) {
        const QString text = QObject::tr("Перестворення таблиць %1 було перервано. Його завершено, рядки таблиць "
                                         "збережено.")
                                 .arg(settled.join(", "));
        LogStr(text);
        ShowInf(text);
    }
    if (!failures.isEmpty())
        ShowWarn(QObject::tr("Не вдалось завершити перерване перестворення таблиць. Їх рядки збережено в базі даних "
                             "окремо, і їх буде повернуто під час наступного запуску програми.")
                 + "\n\n" + failures.join("\n"));
    for (const QString& text : damaged)
        LogStr(text);
    return damaged;
}

// ISEMPTYTABLE gives 1 when the first row it reads has a year above zero, for example 2020. An
// unknown table or one without rows leaves the year null, and the result is 0.
void CheckIsEmptyTableProc()
{
    if (!GetReadTransaction().hasRows("select 1 from rdb$procedures where rdb$procedure_name = 'ISEMPTYTABLE'")) {
        executeWriteQuery(isEmptyTableProcedure);
        // GETALLLPZ is looked at only when ISEMPTYTABLE had to be created.
        ensureExecuteGrant("GETALLLPZ");
    }
    // Outside the condition, so that a procedure that already exists but lacks the grant gets it
    // too.
    ensureExecuteGrant("ISEMPTYTABLE");
}

} // namespace shell
