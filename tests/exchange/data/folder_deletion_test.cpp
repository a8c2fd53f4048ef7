/*
 * Checks the deletion of chosen key sets from the DBF files of a folder. deleteKeySets() runs it
 * with callbacks that look up file paths in paths, gather message boxes in boxes and count the
 * reloads of the key list; inFile() then shows which records are left. One test follows a run that
 * succeeds on two layouts, the other a run that breaks off and one with nothing to delete.
 */
#include "exchange/data/folder_deletion.h"
#include "exchange_fixture.h"

#include <QFile>

namespace {

using exchange::KeySetInFile;

class FolderDeletion : public DataExchange
{
protected:
    bool deleteKeySets(const std::vector<KeySetInFile>& keySets)
    {
        protocol.clear();
        return exchange::DeleteKeySets(protocol, keySets,
                                       {[this](const QString& name) { return paths.value(name); },
                                        [this](const QString& text) { boxes << "information: " + text; },
                                        [this](const QString& text) { boxes << "error: " + text; },
                                        [this] { ++reloads; }},
                                       currentEditRights());
    }

    // The facility varies; the other codes are those that writeDataFile() gives its records.
    static KeySetInFile keySet(const QString& fileName, int facility)
    {
        return {fileName, {2025, 0, 1, 1, 1, facility, 0}};
    }

    QHash<QString, QString> paths;
    QStringList boxes;
    int reloads = 0;
};

TEST_F(FolderDeletion, FlagsTheRecordsOfEachKeySetAndReloadsTheKeyList)
{
    writeDataFile({{1, 1, 11}, {1, 2, 12}, {2, 1, 21}, {3, 1, 31}});
    const QString current = file;
    // writeDataFile() and inFile() both work on file, so it is pointed at one table after the
    // other.
    file = folder + "/F201200.DBF";
    // This file lacks NPODRAZD, yet its key set carries a subdivision of 0: the record is matched
    // by the remaining codes, and the protocol line leaves the subdivision out.
    writeDataFile({{1, 1, 11}, {2, 1, 21}}, olderLayout);
    paths = {{"F201100.DBF", current}, {"F201200.DBF", file}};

    EXPECT_TRUE(deleteKeySets({keySet("F201100.DBF", 1), keySet("F201100.DBF", 3), keySet("F201200.DBF", 2)}));
    EXPECT_EQ(inFile(), QStringList("1|1|11"));
    file = current;
    EXPECT_EQ(inFile(), QStringList("2|1|21"));
    EXPECT_EQ(count("Файл: F201100.DBF; Рік: 2025; Розріз: 0; Область: 1; Група: 1; Територія: 1; ЛПЗ: 1; "
                    "Підрозділ: 0. Видалено 2 записів."),
              1);
    EXPECT_EQ(count("Файл: F201200.DBF; Рік: 2025; Розріз: 0; Область: 1; Група: 1; Територія: 1; ЛПЗ: 2. "
                    "Видалено 1 записів."),
              1);
    EXPECT_EQ(count("Видалення таблиць виконано."), 1);
    // One reload serves the whole list of three key sets.
    EXPECT_EQ(reloads, 1);
    // The records are only flagged: the first one that is seen is still the third.
    EXPECT_EQ(dbf::TDBaseTable::Open(file).RecNo(), 3);
}

TEST_F(FolderDeletion, AFailureEndsTheWorkWithAnErrorLineAndStillReloads)
{
    writeDataFile({{1, 1, 11}, {2, 1, 21}});
    // F201200 has a path but was not written to disk, so the second of the three key sets fails.
    paths = {{"F201100.DBF", file}, {"F201200.DBF", folder + "/F201200.DBF"}};

    EXPECT_FALSE(deleteKeySets({keySet("F201100.DBF", 1), keySet("F201200.DBF", 1), keySet("F201100.DBF", 2)}));
    // What was deleted before the failure stays deleted, and the third key set is not tried.
    EXPECT_EQ(inFile(), QStringList("2|1|21"));
    EXPECT_EQ(lines(LineKind::Error).size(), 1);
    EXPECT_TRUE(lines(LineKind::Error).value(0).startsWith("Помилка видалення записів з : " + folder + "/F201200.DBF"));
    EXPECT_EQ(count("Видалення таблиць виконано."), 0);
    EXPECT_EQ(count("Видалення таблиць скасовано."), 1);
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(boxes.size(), 1);

    // An empty list gives an information box and false, without another reload.
    EXPECT_FALSE(deleteKeySets({}));
    EXPECT_EQ(boxes.last(), "information: Відсутні відмічені таблиці.");
    EXPECT_EQ(reloads, 1);
}

} // namespace
