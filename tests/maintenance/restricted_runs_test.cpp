/*
 * Checks that a user with rights to one facility cannot change the figures of another, whichever
 * job is tried. The fixture runs KeySetRows and TableMaintenance with the same restricted rights,
 * answers yes to their questions and keeps the protocol of the latest run as text. The test then
 * goes through a table of forbidden jobs and compares the whole of F121000 with its state at the
 * start.
 */
#include "maintenance/key_set_rows.h"
#include "maintenance/table_maintenance.h"

#include "core/database/connection.h"
#include "core/database/queries.h"
#include "support/database_fixture.h"

namespace {

using maintenance::KeySetJob;
using maintenance::KeySetRows;
using maintenance::ReplaceAnswer;
using maintenance::ReplaceQuestion;
using maintenance::TableJob;
using maintenance::TableMaintenance;

TTablInfo keySet(int year, int facility)
{
    return {QString::number(year), "0", "1", "1", "1", QString::number(facility), "0"};
}

/// A user who may change facility 10101 only; F121000 holds figures of 10301 too.
class RestrictedMaintenance : public SampleFixture
{
protected:
    static EditRights onlyTheHospital()
    {
        CurrentUser user;
        user.is_UserEditLPZList = true;
        // The entry has the same values as the last five fields of keySet(year, 10101). The year
        // is not among them, so 10101 may be changed in 2026 and 2027 alike.
        user.UserEditLPZList = {"1|1|1|10101|0"};
        return EditRights(user);
    }

    void keySetRows(KeySetJob job, const TTablInfo& from, const TTablInfo& to)
    {
        ProtocolModel protocol{KeySetRows::captions()};
        // Agreeing to everything leaves the rights as the one thing that can hold a run back.
        ReplaceQuestion question([](const QString&) { return ReplaceAnswer::YesToAll; });
        RunControl control;
        KeySetRows(GetDatabase(), protocol, rights).run(job, {"F121000"}, from, to, question, control);
        notes = texts(protocol);
    }

    void tables(TableJob job, const QString& table)
    {
        ProtocolModel protocol{TableMaintenance::captions()};
        RunControl control;
        TableMaintenance(GetDatabase(), protocol, rights).run(job, {table}, control, [this](const QString& table) {
            // Recorded so that the test can show that a forbidden job is refused before the user
            // is asked to confirm it.
            asked << table;
            return true;
        });
        notes = texts(protocol);
    }

    static QStringList texts(const ProtocolModel& protocol)
    {
        QStringList texts;
        for (const ProtocolLine& line : protocol.lines())
            texts << line.cells.join(" / ");
        return texts;
    }

    const EditRights rights = onlyTheHospital();
    QStringList notes;
    QStringList asked;
};

TEST_F(RestrictedMaintenance, IsRefusedEveryChangeOfAnotherFacilitysFigures)
{
    // Without figures of 10301 in the table, clearing or dropping it would touch nothing foreign
    // and the last two cases would prove nothing.
    ASSERT_GT(sqlInt("select count(*) from F121000 where ogod = 2026 and nlpu = 10301"), 0);
    struct Case
    {
        const char* run;
        std::function<void()> work;
    };
    const std::vector<Case> cases = {
        {"copy onto the other facility",
         [this] { keySetRows(KeySetJob::Copy, keySet(2026, 10101), keySet(2026, 10301)); }},
        {"copy from the other facility",
         [this] { keySetRows(KeySetJob::Copy, keySet(2026, 10301), keySet(2027, 10101)); }},
        {"recoding of the other facility",
         [this] { keySetRows(KeySetJob::Recode, keySet(2026, 10301), keySet(2027, 10301)); }},
        {"recoding onto the other facility",
         [this] { keySetRows(KeySetJob::Recode, keySet(2026, 10101), keySet(2026, 10301)); }},
        {"deletion of the other facility", [this] { keySetRows(KeySetJob::Delete, keySet(2026, 10301), {}); }},
        {"clearing of a table", [this] { tables(TableJob::Clear, "F121000"); }},
        {"dropping of a table", [this] { tables(TableJob::Drop, "F121000"); }},
    };
    // The fixed order keeps the comparison from depending on how the database happens to return
    // the rows.
    const auto all = [] { return sqlRows("select * from F121000 order by 1, 2, 3, 4, 5, 6, 7, 8"); };
    const QStringList before = all();
    for (const Case& run : cases) {
        SCOPED_TRACE(run.run);
        run.work();
        // filter() matches a part of the text, so the sentence may stand among other cells of its
        // line. It must appear once per run, not once per row.
        EXPECT_EQ(notes.filter("Даний заклад заборонено редагувати.").size(), 1) << notes.join('\n').toStdString();
        EXPECT_TRUE(TableExists("F121000"));
        EXPECT_EQ(all(), before);
    }
    EXPECT_TRUE(asked.isEmpty());

    // A table that holds only his figures is his to clear.
    sql("delete from F121000 where nlpu <> 10101");
    // Same user, same table, same job as in the refused case: the rows the table holds make the
    // difference.
    tables(TableJob::Clear, "F121000");
    EXPECT_EQ(sqlInt("select count(*) from F121000"), 0) << notes.join('\n').toStdString();
}

} // namespace
