/*
 * Checks the recoding of key codes in DBF files. recode() takes the codes that select the records
 * and the codes to write, each as seven optional values in key order, and runs on file with a
 * preset answer to the collision question. The tests then read the file back and look at the
 * protocol, the questions and the number of reloads. Within a test the calls build on the file
 * that the earlier ones left.
 */
#include "exchange/data/folder_recoding.h"
#include "exchange_fixture.h"

namespace {

using exchange::CollisionChoice;
using exchange::KeyCodes;

// Among the selecting codes it means any value, among the new codes that the old value stays.
constexpr std::nullopt_t no = std::nullopt;

class FolderRecoding : public DataExchange
{
protected:
    void recode(const KeyCodes& current, const KeyCodes& recodeTo, std::optional<int> section = 0)
    {
        protocol.clear();
        exchange::RecodeFiles(protocol, {{"F20", {file}, section}}, {current, recodeTo},
                              {[this](const QString& keys) {
                                   asked << keys;
                                   return collisionChoice;
                               },
                               [this](const QString& text) { boxes << text; }, [this] { ++reloads; }},
                              currentEditRights());
    }

    CollisionChoice collisionChoice = CollisionChoice::SkipFile;
    QStringList asked;
    QStringList boxes;
    int reloads = 0;
};

TEST_F(FolderRecoding, RecodesTheRowsOfTheCurrentKeysUnlessTheyWouldMergeKeySets)
{
    writeDataFile({{1, 1, 11}, {2, 1, 21}, {1, 2, 12}, {3, 1, 31}});
    const KeyCodes facility1{2025, no, 1, 1, 1, 1, 0};

    recode(facility1, KeyCodes{no, no, no, no, no, 5, no});
    EXPECT_EQ(inFile(), QStringList({"5|1|11", "2|1|21", "5|2|12", "3|1|31"}));
    EXPECT_EQ(count("У файлі F201100.DBF перекодовано записів: 2"), 1);
    EXPECT_EQ(reloads, 1);
    EXPECT_TRUE(asked.isEmpty());

    // Facility 3 is there already.
    recode(KeyCodes{2025, no, 1, 1, 1, 2, 0}, KeyCodes{no, no, no, no, no, 3, no});
    EXPECT_EQ(asked, QStringList("Рік: 2025; Розріз: 0; Область: 1; Група: 1; Територія: 1; ЛПЗ: 3; Підрозділ: 0."));
    EXPECT_EQ(count("Перекодування файлу F201100.DBF - пропущено."), 1);

    // With every value chosen there is no condition, yet recoding all facilities to one would merge them.
    asked.clear();
    collisionChoice = CollisionChoice::Cancel;
    // The last {} is std::nullopt, not the default section 0.
    recode({}, KeyCodes{no, no, no, no, no, 9, no}, {});
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(count("Процедуру перекодування - відмінено."), 1);
    EXPECT_EQ(inFile(), QStringList({"5|1|11", "2|1|21", "5|2|12", "3|1|31"}));

    // The same with a new year for them all merges nothing.
    recode({}, KeyCodes{2026, no, no, no, no, no, no}, {});
    // Facilities 5, 2 and 3 still differ under the new year, so no question comes; collisionChoice
    // is still Cancel and would have stopped the work.
    EXPECT_EQ(inFile({"OGOD"}), QStringList({"2026", "2026", "2026", "2026"}));
    // One reload for each of the four calls, the skipped and the cancelled one included.
    EXPECT_EQ(reloads, 4);
}

TEST_F(FolderRecoding, AFileFailingHalfWayStaysAsItWas)
{
    writeDataFile({{1, 1, 11}, {2, 1, 21}});
    // 20250 has five digits and OGOD four characters, so writing fails and the file must keep its
    // old contents.
    recode(KeyCodes{2025, no, 1, 1, 1, no, 0}, KeyCodes{20250, no, no, no, no, no, no});
    EXPECT_EQ(inFile({"OGOD", "NLPU"}), QStringList({"2025|1", "2025|2"}));
    EXPECT_EQ(count("Помилка при роботі з ДБФ файлом!"), 1);
    EXPECT_EQ(count("Файл F201100.DBF залишено без змін."), 1);
    EXPECT_EQ(count("перекодовано записів"), 0);
    EXPECT_EQ(boxes, QStringList("Помилка при роботі з ДБФ файлом!"));

    boxes.clear();
    // The current codes ask for section 0 but the file comes without one, which is refused before
    // any record changes.
    recode(KeyCodes{2025, 0, 1, 1, 1, 1, 0}, KeyCodes{no, no, no, no, no, 7, no}, std::nullopt);
    EXPECT_EQ(boxes, QStringList("Не знайдено розріз!"));
    EXPECT_EQ(inFile({"NLPU"}), QStringList({"1", "2"}));
}

TEST_F(FolderRecoding, OnlyTheSubdivisionOfAnOlderFileChangesNothingButCountsTheRows)
{
    writeDataFile({{1, 1, 11}, {1, 2, 12}}, olderLayout);
    // The file has no NPODRAZD to take the 4, and the subdivision 0 among the current codes does
    // not keep its records from matching.
    recode(KeyCodes{2025, no, 1, 1, 1, 1, 0}, KeyCodes{no, no, no, no, no, no, 4});
    EXPECT_EQ(inFile(), QStringList({"1|1|11", "1|2|12"}));
    EXPECT_EQ(count("У файлі F201100.DBF перекодовано записів: 2"), 1);
    // Open codes add no condition. The subdivision is joined by AND with a space after it, and
    // stands without AND when it is alone.
    EXPECT_EQ(exchange::recodingCondition(KeyCodes{2025, no, 1, no, no, no, 3}, true),
              "(OGOD=2025)AND(OBL=1)AND (NPODRAZD=3)");
    EXPECT_EQ(exchange::recodingCondition(KeyCodes{no, no, no, no, no, no, 3}, true), "(NPODRAZD=3)");
}

} // namespace
