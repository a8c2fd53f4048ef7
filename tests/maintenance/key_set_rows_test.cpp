/*
 * Runs the key set jobs (copy, recode, delete) against the sample database and compares the stored
 * rows before and after. The fixture's run() builds a KeySetRows with a scripted question that
 * hands out the given answers in order and collects the question texts. The protocol, the counter
 * and the questions belong to the fixture, so they add up over several runs in one test unless the
 * test resets them. rows() leaves the key out of its result, which lets the rows of two key sets
 * be compared directly.
 */
#include "maintenance/key_set_rows.h"

#include "core/database/connection.h"
#include "support/database_fixture.h"

namespace {

using maintenance::KeySetJob;
using maintenance::KeySetRows;
using maintenance::ReplaceAnswer;
using maintenance::ReplaceQuestion;

// Seven strings in the order ogod, roz, obl, ngr, ter, nlpu, npodrazd: keySet(2026) is "2026",
// "0", "1", "1", "1", "10101", "0". The two zeros fit the fixed roz = 0 and npodrazd = 0 in
// rows().
TTablInfo keySet(int year, int facility = 10101)
{
    return {QString::number(year), "0", "1", "1", "1", QString::number(facility), "0"};
}

class KeySetRowsTest : public SampleFixture
{
protected:
    static QStringList rows(const TTablInfo& set, const QString& table = "F121000")
    {
        return sqlRows("select shstr, p1, p2, p3 from " + table
                           + " where ogod = :ogod and roz = 0 and nlpu = :nlpu and npodrazd = 0 order by shstr",
                       {{"ogod", set.ogod.toInt()}, {"nlpu", set.nlpu.toInt()}});
    }

    /// Answers each question with the next answer and counts them.
    RunResult run(KeySetJob job, const TTablInfo& from, const TTablInfo& to, std::vector<ReplaceAnswer> answers = {},
                  const QStringList& tables = {"F121000"})
    {
        // The lambda keeps its own copy of the answers and a position that starts at 0 for each
        // run. A question beyond the last answer makes at() throw, so an unexpected question gets
        // no silent answer.
        ReplaceQuestion question([this, answers, next = size_t(0)](const QString& text) mutable {
            ++asked;
            questions << text;
            return answers.at(next++);
        });
        RunControl control;
        return KeySetRows(GetDatabase(), protocol, EditRights::everyNode())
            .run(job, tables, from, to, question, control);
    }

    QStringList notes() const
    {
        QStringList notes;
        // A line with at least ten cells gives its tenth; a shorter one gives its first instead.
        for (const ProtocolLine& line : protocol.lines())
            notes << line.cells.value(9, line.cells.value(0));
        return notes;
    }

    ProtocolModel protocol{KeySetRows::captions()};
    size_t asked = 0;
    QStringList questions;
};

TEST_F(KeySetRowsTest, CopyReplacesTheSecondKeySetOnlyWhenAsked)
{
    const QStringList source = rows(keySet(2026));
    ASSERT_FALSE(source.isEmpty());
    ASSERT_TRUE(rows(keySet(2027)).isEmpty());

    EXPECT_EQ(run(KeySetJob::Copy, keySet(2026), keySet(2027)), RunResult::Done);
    EXPECT_EQ(asked, 0u);
    EXPECT_EQ(rows(keySet(2027)), source);
    EXPECT_EQ(rows(keySet(2026)), source);

    // The source now differs from the copy made above, so the checks below can tell kept rows from
    // replaced ones.
    sql("update F121000 set p1 = p1 + 1 where ogod = 2026 and nlpu = 10101");
    const QStringList changed = rows(keySet(2026));
    for (const ReplaceAnswer answer : {ReplaceAnswer::Cancel, ReplaceAnswer::Skip}) {
        EXPECT_EQ(run(KeySetJob::Copy, keySet(2026), keySet(2027), {answer}),
                  answer == ReplaceAnswer::Cancel ? RunResult::Cancelled : RunResult::Done);
        EXPECT_EQ(rows(keySet(2027)), source);
    }
    EXPECT_EQ(run(KeySetJob::Copy, keySet(2026), keySet(2027), {ReplaceAnswer::Yes}), RunResult::Done);
    EXPECT_EQ(rows(keySet(2027)), changed);

    // Onto itself: the rows are read before the old ones go.
    EXPECT_EQ(run(KeySetJob::Copy, keySet(2026), keySet(2026), {ReplaceAnswer::Yes}), RunResult::Done);
    EXPECT_EQ(rows(keySet(2026)), changed);
}

TEST_F(KeySetRowsTest, YesToAllHoldsAndCancelEndsTheRunAfterTheCurrentTable)
{
    // F121000 stands in the list twice, so its second turn meets rows again and would ask again if
    // the answer were not remembered.
    const QStringList tables{"F121000", "F202100", "F121000"};
    ASSERT_EQ(run(KeySetJob::Copy, keySet(2026), keySet(2027)), RunResult::Done);
    asked = 0;
    EXPECT_EQ(run(KeySetJob::Copy, keySet(2026), keySet(2027), {ReplaceAnswer::YesToAll}, tables), RunResult::Done);
    EXPECT_EQ(asked, 1u);
    EXPECT_EQ(questions, QStringList{"Таблиця F121000 вже містить записи з реквізитами отримувача!"});

    asked = 0;
    // The lines of the earlier runs have to go, because notes() below must show the cancelled run
    // alone: its one note and a closing line, with nothing for the two later tables.
    protocol.clear();
    EXPECT_EQ(run(KeySetJob::Copy, keySet(2026), keySet(2027), {ReplaceAnswer::Cancel}, tables), RunResult::Cancelled);
    EXPECT_EQ(asked, 1u);
    EXPECT_EQ(notes(), QStringList({"Збереження скасовано користувачем", ""}));
}

TEST_F(KeySetRowsTest, AKeySetWithoutRowsOrATableNotCreatedIsALineAndTheRunGoesOn)
{
    ASSERT_EQ(run(KeySetJob::Copy, keySet(2026), keySet(2027)), RunResult::Done);
    const QStringList kept = rows(keySet(2027));
    sql("drop table F202100");
    protocol.clear();

    // 2030 has no rows. The target must keep what it has, since an empty source may not wipe it,
    // and no answers are supplied because no question is due.
    EXPECT_EQ(run(KeySetJob::Copy, keySet(2030), keySet(2027), {}, {"F202100", "F121000"}), RunResult::Done);
    EXPECT_EQ(notes(), QStringList({"Таблиця не створена", "Дані відсутні", ""}));
    EXPECT_EQ(protocol.lines()[1].kind, LineKind::Warning);
    EXPECT_EQ(asked, 0u);
    EXPECT_EQ(rows(keySet(2027)), kept);
}

TEST_F(KeySetRowsTest, RecodeMovesTheRowsAndNeverMergesUnasked)
{
    const QStringList first = rows(keySet(2026));
    // The turns taken on STABLES need no more than the rights of an ordinary user.
    connectAs("OLENA");
    EXPECT_EQ(run(KeySetJob::Recode, keySet(2026), keySet(2027)), RunResult::Done);
    EXPECT_EQ(rows(keySet(2027)), first);
    EXPECT_TRUE(rows(keySet(2026)).isEmpty());

    // The facility of the new key set has rows of its own: they stay unless the user lets them go.
    const QStringList other = rows(keySet(2025));
    ASSERT_FALSE(other.isEmpty());
    // Skip leaves both key sets as they were and still counts as Done. The first recode asked
    // nothing, so the list of questions holds this one alone.
    EXPECT_EQ(run(KeySetJob::Recode, keySet(2027), keySet(2025), {ReplaceAnswer::Skip}), RunResult::Done);
    EXPECT_EQ(questions, QStringList{"Таблиця F121000 вже містить записи з новими реквізитами!"});
    EXPECT_EQ(rows(keySet(2025)), other);
    EXPECT_EQ(rows(keySet(2027)), first);
    EXPECT_EQ(run(KeySetJob::Recode, keySet(2027), keySet(2025), {ReplaceAnswer::Yes}), RunResult::Done);
    EXPECT_EQ(rows(keySet(2025)), first);
    EXPECT_TRUE(rows(keySet(2027)).isEmpty());

    protocol.clear();
    // Unlike a copy, a recode onto the same key set is refused, even before any question, and its
    // rows stay.
    EXPECT_EQ(run(KeySetJob::Recode, keySet(2025), keySet(2025)), RunResult::Failed);
    EXPECT_EQ(rows(keySet(2025)), first);
    EXPECT_EQ(protocol.lines()[0].kind, LineKind::Error);
}

TEST_F(KeySetRowsTest, ARecodeRefusedByTheDatabaseChangesNothing)
{
    const QStringList first = rows(keySet(2026));
    // Another workstation holds a row of the old key set.
    Database other(GetDatabase().name(), GetDatabase().credentials());
    Transaction holding(other);
    // The update changes no value, but until the rollback it locks the row with the lowest shstr.
    // One locked row must stop the recode as a whole, leaving no rows split between the two years.
    holding.execute("update F121000 set p1 = p1 where ogod = 2026 and nlpu = 10101 and shstr = (select min(shstr) "
                    "from F121000 where ogod = 2026 and nlpu = 10101)");

    EXPECT_EQ(run(KeySetJob::Recode, keySet(2026), keySet(2027)), RunResult::Failed);
    holding.rollback();
    EXPECT_EQ(rows(keySet(2026)), first);
    EXPECT_TRUE(rows(keySet(2027)).isEmpty());
}

TEST_F(KeySetRowsTest, DeleteTakesTheRowsOfTheKeySetOnly)
{
    const QStringList other = rows(keySet(2025));
    EXPECT_EQ(run(KeySetJob::Delete, keySet(2026), {}), RunResult::Done);
    EXPECT_TRUE(rows(keySet(2026)).isEmpty());
    EXPECT_EQ(rows(keySet(2025)), other);
    // The count is taken from 2025, which works because the sample stores as many rows for 2025 as
    // for 2026.
    EXPECT_EQ(notes().value(0), "Видалено записів: " + QString::number(other.size()));
}

} // namespace
