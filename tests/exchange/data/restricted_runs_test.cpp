/*
 * Puts two imports, a deletion and two recodings through one test as a user whose edit rights
 * cover one facility of two. The helpers wrap the folder runs with canned answers. For each case
 * the test resets the table and the file, performs the run and compares both with the expected
 * rows. Conflict replies come from a queue and message texts go to a list, and both must be empty
 * afterwards.
 */
#include "exchange/data/folder_deletion.h"
#include "exchange/data/folder_import.h"
#include "exchange/data/folder_recoding.h"
#include "exchange_fixture.h"

namespace {

constexpr std::nullopt_t no = std::nullopt;

/// A user who may change facility 1 only, beside the figures of facilities 1 and 2 in the table and in its file.
class RestrictedUser : public DataExchange
{
protected:
    RestrictedUser()
    {
        // The entry has the order of the last five fields of keySet(): keySet(1) ends in 1, 1, 1,
        // 1, 0 and matches it, keySet(2) ends in 1, 1, 1, 2, 0 and does not.
        currentUser().is_UserEditLPZList = true;
        currentUser().UserEditLPZList = {"1|1|1|1|0"};
    }

    void importFolder()
    {
        RunControl control;
        const exchange::FolderImportQuestions questions{
            [this](const exchange::ConflictQuestion&) { return replies.takeFirst(); },
            [](const QString&, const QString&) { return exchange::EqualKeyAnswer::SkipRow; }, [] { return true; },
            [this](const QString& text) { boxes << text; }, [this](const QString& text) { boxes << text; }};
        exchange::ImportFolderKeySets(GetDatabase(), protocol, control, questions,
                                      {{"F201100.DBF", keySet(1), true}, {"F201100.DBF", keySet(2), true}}, {file},
                                      currentEditRights());
    }

    void deleteKeySets()
    {
        // One refused key set is enough for a false result, although the rows of facility 1 do
        // leave the file.
        EXPECT_FALSE(exchange::DeleteKeySets(protocol, {{"F201100.DBF", keySet(1)}, {"F201100.DBF", keySet(2)}},
                                             {[this](const QString&) { return file; },
                                              [this](const QString& text) { boxes << text; },
                                              [this](const QString& text) { boxes << text; }, [] {}},
                                             currentEditRights()));
    }

    void recode(int from, int to)
    {
        // The source pattern names a whole key, while the target sets the facility alone and
        // leaves its other fields without a value.
        exchange::RecodeFiles(protocol, {{"F20", {file}, 0}},
                              {{2025, no, 1, 1, 1, from, no}, {no, no, no, no, no, to, no}},
                              {[](const QString&) { return exchange::CollisionChoice::Cancel; },
                               [this](const QString& text) { boxes << text; }, [] {}},
                              currentEditRights());
    }

    static ReportKey keySet(int facility) { return {2025, 0, 1, 1, 1, facility, 0}; }

    QStringList boxes;
};

// Each run that changes the figures of the exchange: what facility 1 may and facility 2 may not, in the table and in
// the file, with the refusal in the protocol.
TEST_F(RestrictedUser, IsRefusedTheOtherFacilityInEveryRunOfTheExchange)
{
    struct Case
    {
        const char* run;
        std::function<void()> work;
        QStringList table;
        QStringList inFile;
    };
    const QStringList storedBefore = {"1|1|9.00", "2|1|8.00"};
    const QStringList fileBefore = {"1|1|11", "2|1|21"};
    // Recoding is tried in both directions because the right is needed at both ends: 2 to 3 starts
    // from the forbidden facility, 1 to 2 ends on it.
    const std::vector<Case> cases = {
        {"import of files",
         [this] {
             replies = {Reply::ReplaceAll};
             importTables();
         },
         {"1|1|11.00", "2|1|8.00"},
         fileBefore},
        {"import of a folder",
         [this] {
             replies = {Reply::ReplaceAll};
             importFolder();
         },
         {"1|1|11.00", "2|1|8.00"},
         fileBefore},
        {"deletion in a folder", [this] { deleteKeySets(); }, storedBefore, {"2|1|21"}},
        {"recoding in a folder, from the other facility", [this] { recode(2, 3); }, storedBefore, fileBefore},
        {"recoding in a folder, onto the other facility", [this] { recode(1, 2); }, storedBefore, fileBefore},
    };
    for (const Case& run : cases) {
        SCOPED_TRACE(run.run);
        // Earlier cases change the table and the file, so both are rebuilt here and no expectation
        // depends on the order of the cases.
        sql("delete from F201100");
        store(1, 1, "9");
        store(2, 1, "8");
        writeDataFile({{1, 1, 11}, {2, 1, 21}});
        protocol.clear();

        run.work();
        EXPECT_EQ(stored(), run.table);
        EXPECT_EQ(inFile(), run.inFile);
        // Exactly one refusal: facility 2 is reported once, and facility 1 not at all.
        EXPECT_EQ(count("Даний заклад заборонено редагувати."), 1) << lines().join('\n').toStdString();
        EXPECT_TRUE(replies.isEmpty());
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
    }
}

} // namespace
