#include "core/report/data_table.h"
#include "core/run_control.h"
#include "shell/database_check/check_choices.h"
#include "shell/database_check/check_protocol.h"
#include "shell/database_check/directory_checks.h"
#include "shell/database_check/table_checks.h"
#include "support/database_fixture.h"

#include <gmock/gmock.h>

using namespace shell;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

class DatabaseCheckTest : public SampleFixture
{
protected:
    QStringList directoryFindings(DirectoryChecks::Finding finding, const QString& field)
    {
        QStringList found;
        const SqlTable& rows = directories.findings(finding);
        for (int row = 0; rows.isOpen() && row < rows.rowCount(); ++row)
            found << rows.text(row, field) + ": " + rows.text(row, 0 == rows.fieldIndex(field) ? 1 : 0);
        return found;
    }

    QStringList tableFaults()
    {
        QStringList found;
        for (int row = 0; row < tables.faults().rowCount(); ++row)
            found << tables.faults().text(row, "NAME") + ": " + tables.faults().text(row, "TEXT");
        return found;
    }

    QStringList keyFaults()
    {
        QStringList found;
        const MemTable& keys = tables.keyFaults();
        for (int row = 0; row < keys.rowCount(); ++row) {
            QStringList cells;
            for (int field = 0; field < keys.fieldCount(); ++field)
                cells << keys.text(row, field);
            found << cells.join(u'|');
        }
        return found;
    }

    void checkAll()
    {
        directories.check(choices, control);
        tables.check(choices, control);
    }

    void cleanUpAll()
    {
        directories.cleanUp(choices, control, [this](const QString& sql) { failures << sql; });
        tables.cleanUp(
            choices, control, [this](const QString& sql) { failures << sql; }, [this] { failures << "drop"; });
    }

    static void addTable(const QString& form, const QString& table, int columns = 3)
    {
        sql("insert into STABLES (SHIFR, TABL, NAZV, KSTROK, KGRAF, LEN, KZPT, NRASTR, PRKODIR) "
            "values (:shifr, :tabl, 'T', 2, :kgraf, 9, 0, :tabl, 0)",
            {{"shifr", form}, {"tabl", table}, {"kgraf", columns}});
        createDataTable(GetDatabase(), TableCode(table), {columns, 9, 0});
    }

    CheckChoices choices;
    RunControl control;
    DirectoryChecks directories{GetReadTransaction()};
    TableChecks tables;
    QStringList failures;
};

TEST_F(DatabaseCheckTest, TheSampleHasNoFaultAndAnEmptyProtocol)
{
    choices[CheckChoices::WithIndicatorTables] = true;
    checkAll();
    for (int finding = 0; finding < DirectoryChecks::FindingCount; ++finding)
        EXPECT_EQ(directories.findings(DirectoryChecks::Finding(finding)).rowCount(), 0) << finding;
    EXPECT_THAT(tableFaults(), IsEmpty());
    EXPECT_THAT(keyFaults(), IsEmpty());
    EXPECT_EQ(checkProtocol(directories, tables), "");
}

TEST_F(DatabaseCheckTest, DirectoryFaultsAreListedAndDeletedInTheirOrder)
{
    sql("insert into STABLES (SHIFR, TABL, NAZV, KGRAF) values ('F99', 'F129999', 'Без форми', 2)");
    sql("insert into SCOL (SHIFR, TABL, COL, NAME) values ('F12', 'F129999', 1, 'Графа')");
    // A layout row without NZAP takes the captions of its own table.
    sql("insert into PMAKET (TABL, STRTAB, NZAP, FORMA) values ('P121000', 99, null, null)");
    sql("insert into SGRUP (OBL, NGR, NAZV) values (9, 1, 'Без області')");
    sql("insert into STER (OBL, NGR, TER, NAZV) values (9, 1, 1, 'Територія групи без області')");
    sql("insert into SPODRAZD (OBL, NGR, TER, NLPU, PODRAZD, NAME) values (1, 1, 1, 777, 1, 'Без закладу')");

    checkAll();
    EXPECT_THAT(directoryFindings(DirectoryChecks::Tables, "TABL"),
                ElementsAre("F129999: Довідник таблиць: поле \"Форма\" посилається на форму, яка не існує в довіднику "
                            "форм"));
    EXPECT_THAT(directoryFindings(DirectoryChecks::ColumnNames, "TABL"), IsEmpty());
    EXPECT_THAT(directoryFindings(DirectoryChecks::IndicatorLayout, "TABL"), IsEmpty());
    EXPECT_THAT(directoryFindings(DirectoryChecks::Groups, "NAZV"),
                ElementsAre("Відсутня область, на яку посилається довідник груп: 9"));
    EXPECT_THAT(directoryFindings(DirectoryChecks::Territories, "NAZV"), IsEmpty());
    EXPECT_EQ(directories.findings(DirectoryChecks::SubDivisions).rowCount(), 1);

    const std::string protocol = checkProtocol(directories, tables).toStdString();
    EXPECT_THAT(protocol, HasSubstr("Довідник таблиць\n\nДовідник таблиць: поле \"Форма\" посилається на форму, яка не "
                                    "існує в довіднику форм \"Код:\" F129999 \"Форма:\" F99 \"Код розшифровки "
                                    "рядків:\" \n\n"
                                    + std::string(50, '*') + "\n\n"));
    EXPECT_THAT(protocol, HasSubstr("\nВідсутня область, на яку посилається довідник груп \"Область:\" 9\n"));

    // The columns of the deleted table come later in the same run; the territory of the deleted group only in the
    // next check.
    cleanUpAll();
    EXPECT_THAT(failures, IsEmpty());
    EXPECT_EQ(sqlInt("select count(*) from STABLES where TABL = 'F129999'"), 0);
    EXPECT_EQ(sqlInt("select count(*) from SCOL where TABL = 'F129999'"), 0);
    EXPECT_EQ(sqlInt("select count(*) from SGRUP where OBL = 9"), 0);
    EXPECT_THAT(directoryFindings(DirectoryChecks::Territories, "NAZV"),
                ElementsAre("Відсутня група, на яку посилається довідник територій: 9"));
    EXPECT_EQ(sqlInt("select count(*) from PMAKET where STRTAB = 99"), 1);
    EXPECT_EQ(sqlInt("select count(*) from SPODRAZD where NLPU = 777"), 1);

    choices = {};
    choices[19] = false;
    directories.cleanUp(choices, control, [this](const QString& sql) { failures << sql; });
    EXPECT_EQ(sqlInt("select count(*) from STER where OBL = 9"), 1);
    choices[19] = true;
    directories.cleanUp(choices, control, [this](const QString& sql) { failures << sql; });
    EXPECT_EQ(sqlInt("select count(*) from STER where OBL = 9"), 0);
    EXPECT_EQ(sqlInt("select count(*) from STER"), 9);
}

} // namespace
