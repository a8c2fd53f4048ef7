/*
 * Writes dBase tables into a temporary folder and checks them from three sides: the raw bytes, the
 * values read back through the same class, and what LibreOffice reads or writes. Helpers build
 * small tables of known content and turn a table into text, one line a record, so a whole file is
 * compared at once. A new or changed table takes its place on disk with Close(), and several tests
 * rest on that order: without it the old file has to survive. The later tests damage single bytes
 * and walk a table too large for one window.
 */
#include "dbf/table.h"

#include "dbf/dos_text.h"
#include "support/printers.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using namespace dbf;
using Access = TDBaseTable::Access;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// A file that is missing or cannot be opened gives an empty array, so a comparison fails instead
// of the helper.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns nothing because ASSERT_TRUE needs a void function; on failure it leaves this helper but
// not the test that called it.
void store(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

// Values go by field position, and fields past the end of the list are not set: an empty list
// makes a record of nulls.
void append(TDBaseTable& table, const QVariantList& values)
{
    table.Append();
    for (int field = 0; field < values.size(); ++field)
        table.setValue(field, values[field]);
    table.Post();
}

/// The visible records, a line each, with "|" between the values and "-" for null.
std::string dump(TDBaseTable& table)
{
    QStringList lines;
    for (table.First(); !table.Eof(); table.Next()) {
        QStringList values;
        for (int field = 0; field < table.FieldCount(); ++field)
            values.append(table.value(field).isNull() ? "-" : table.value(field).toString());
        lines.append(values.join('|'));
    }
    return lines.join('\n').toStdString();
}

// The table is opened with the default access and released on return, so the caller can open the
// file exclusively afterwards.
std::string dump(const QString& path)
{
    auto table = TDBaseTable::Open(path);
    return dump(table);
}

class DbfTable : public testing::Test
{
protected:
    void writeEveryType()
    {
        // The first value has more than eight characters and is cut to "Їжак ґ’є", -12.345 is
        // rounded to -12.35, and the thirteen letters of the second field name are shortened to
        // ten in the file.
        auto table = TDBaseTable::CreateTableEx(path, {{"name", FieldType::Character, 8},
                                                       {"Subordination", FieldType::Numeric, 9},
                                                       {"P1", FieldType::Numeric, 8, 2},
                                                       {"RATE", FieldType::Float, 6, 3},
                                                       {"DAY", FieldType::Date},
                                                       {"DONE", FieldType::Logical},
                                                       {"NOTE", FieldType::Memo}});
        append(table, {"Їжак ґ’є і далі", 123456789, -12.345, 0.5, QDate(2024, 2, 29), true, longText});
        append(table, {});
        append(table, {"a", 0, 0, 0, {}, false, "друга"});
        table.Close();
    }

    // Five records of 11 bytes: one for the deletion mark, six for TABL and four for COL. The
    // fourth is all null and the fifth has a quote in its text, which the filter tests need.
    void writeCodes()
    {
        auto table =
            TDBaseTable::CreateTableEx(path, {{"TABL", FieldType::Character, 6}, {"COL", FieldType::Numeric, 4, 1}});
        // The type named on the first element fixes that of the whole list, so the braced ones
        // after it become QVariantList too.
        for (const auto& record : {QVariantList{"F0101", 1}, {"F0102", 2.5}, {"PF01", 1}, {{}, {}}, {"F'2", -3}})
            append(table, record);
        table.Close();
    }

    void convert(const QStringList& arguments)
    {
        QProcess office;
        office.setWorkingDirectory(folder.path());
        // A profile inside the temporary folder keeps this run apart from an office the user may
        // have open, and it is removed with the folder.
        office.start("soffice", QStringList{"-env:UserInstallation=file://" + folder.filePath("profile"), "--headless"}
                                    + arguments);
        ASSERT_TRUE(office.waitForFinished(-1));
    }

    // Must be declared before path, which is initialised from it.
    QTemporaryDir folder;
    QString path = folder.filePath("T.DBF");
    // 14 characters repeated 60 times plus 6 make 846, more than one 512-byte memo block, so the
    // text has to run over a block boundary.
    QString longText = QString("Довгий текст. ").repeated(60) + "Кінець";
};

} // namespace

TEST_F(DbfTable, WritesTheFormatToTheByte)
{
    // Three decimals do not fit a width of 4 beside a digit and the point, so the header is
    // expected to hold 2.
    auto table =
        TDBaseTable::CreateTableEx(path, {{"Nazv", FieldType::Character, 3}, {"P1", FieldType::Numeric, 4, 3}});
    append(table, {"Яі", -0.5});
    append(table, {{}, 9.994});
    // Rounded to two decimals this would be 10.00, five characters in a field of four. The record
    // must not reach the file, whose count stays 2.
    EXPECT_THROW(append(table, {"x", 9.995}), Error);
    table.Close();

    const auto today = QDate::currentDate();
    const auto padded = [](const QByteArray& bytes, int size) { return bytes.leftJustified(size, '\0'); };
    QByteArray expected = QByteArray("\x03") + char(today.year() - 1900) + char(today.month()) + char(today.day());
    // Little-endian numbers: 2 records, a header of 0x61 = 97 bytes (three blocks of 32 and the
    // closing mark) and records of 8 bytes (1 + 3 + 4). fromHex() skips the blanks.
    expected = padded(padded(expected + QByteArray::fromHex("02000000 6100 0800"), 29) + "\xC9", 32);
    expected += padded(padded(padded("NAZV", 11) + "C", 16) + "\x03", 32);
    expected += padded(padded(padded("P1", 11) + "N", 16) + "\x04\x02", 32);
    // Each record begins with a blank for "not deleted". Text is padded on the right and numbers
    // on the left, and -0.5 loses its leading zero to fit as "-.50".
    expected += "\r \xDF\xB3 -.50    9.99\x1A";
    EXPECT_EQ(contentsOf(path).toHex(' ').toStdString(), expected.toHex(' ').toStdString());
    // Without a memo field there is no memo file, and no working file may stay behind, hidden ones
    // included.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"T.DBF"});
}

TEST_F(DbfTable, EveryTypeReadsBackHereAndInLibreOffice)
{
    writeEveryType();
    const std::string note = longText.toStdString();
    // The file was created as T.DBF; opening it as t.dbf checks that the case of the name does not
    // matter.
    EXPECT_EQ(dump(folder.filePath("t.dbf")),
              "Їжак ґ’є|123456789|-12.35|0.5|2024-02-29|true|" + note + "\n-|-|-|-|-|-|-\na|0|0|0|-|false|друга");
    // Found by its full name in another case, though the file holds just SUBORDINAT.
    EXPECT_EQ(TDBaseTable::Open(path).FindField("subordination"), 1);

    // 124 is the character code of "|", the separator that the expected lines use.
    convert({"--infilter=dBase:34", "--convert-to", "csv:Text - txt - csv (StarCalc):124,,76,1,,0,false,true,false",
             "T.DBF"});
    const auto lines = QString::fromUtf8(contentsOf(folder.filePath("T.csv"))).split('\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_THAT(lines[0].toStdString(), HasSubstr("NAME,C,8|SUBORDINAT,N,9,0|P1,N,8,2|"));
    // How the date is written is left open, as long as it contains the day 29.
    EXPECT_THAT(lines[1].toStdString(),
                testing::MatchesRegex("Їжак ґ’є\\|123456789\\|-12.35\\|0.5\\|.*29.*\\|TRUE\\|" + note));
    EXPECT_THAT(lines[3].toStdString(), testing::EndsWith("|FALSE|друга"));
}

TEST_F(DbfTable, ReadsAndExtendsWhatLibreOfficeWrites)
{
    // The column titles carry type and size, from which LibreOffice builds the fields of the
    // table.
    store(folder.filePath("T.csv"),
          ("NAME,C,10|P1,N,9,2|DAY,D|NOTE,M\nҐанок|-1234.5|2023-12-31|" + longText + "\nбез|0||\n").toUtf8());
    convert({"--infilter=CSV:124,34,76,1,,1033,false,true", "--convert-to", "dbf:dBase:34", "T.csv"});
    const std::string written = "Ґанок|-1234.5|2023-12-31|" + longText.toStdString() + "\nбез|0|-|-";
    EXPECT_EQ(dump(path), written);

    auto table = TDBaseTable::Open(path, Access::Exclusive);
    append(table, {"ще", 1, {}, "нова"});
    table.Close();
    EXPECT_EQ(dump(path), written + "\nще|1|-|нова");
}

TEST_F(DbfTable, FiltersAndLocates)
{
    writeCodes();
    auto table = TDBaseTable::Open(path);
    // Names and operators ignore case, but values do not. "*" matches any text, so '*F01*' finds
    // F0101, F0102 and PF01, while plain 'F01' finds nothing. A null record equals both '' and 0.
    // AND binds tighter than OR: the unbracketed line gives 2, the bracketed one 1.
    const std::pair<const char*, int> filters[] = {
        {"tabl='F0101'", 1},
        {"TABL = 'F01'", 0},
        {"TABL = 'f0101'", 0},
        {"(TABL = '*F01*')", 3},
        {"TABL = 'F01*'", 2},
        {"TABL = ''", 1},
        {"TABL = 'F''2' and COL=-3", 1},
        {"col=0", 1},
        {"COL=2.5 or COL=1 AND TABL='PF01'", 2},
        {"(COL=2.5 or COL=1) AND (TABL='PF01')", 1},
        {"COL=1 and 1<>1", 0},
        {"", 5},
    };
    for (const auto& [filter, count] : filters) {
        table.SetFilter(filter);
        EXPECT_EQ(table.GetExactRecordCount(), count) << filter;
    }
    // The long run of brackets must end in an Error and not exhaust the stack; left(9) keeps it
    // from flooding the failure message.
    for (const QString& bad : QStringList{"NONE=1", "COL=", "(COL=1", "COL=1)", "TABL='x", QString(100000, '(')})
        EXPECT_THROW(table.SetFilter(bad), Error) << bad.left(9).toStdString();

    // Record 1 also has 1 in COL, so both fields must be compared to arrive at record 3.
    EXPECT_TRUE(table.Locate("col;tabl", {1.0, "PF01"}));
    EXPECT_EQ(table.RecNo(), 3);
    EXPECT_TRUE(table.Locate("TABL;COL", {QVariant(), QVariant()}));
    EXPECT_EQ(table.RecNo(), 4);
    EXPECT_FALSE(table.Locate("TABL", {"pf01"}));
}

TEST_F(DbfTable, DeletedRecordsStayHiddenUntilPacked)
{
    writeCodes();
    const auto fullSize = contentsOf(path).size();
    auto table = TDBaseTable::Open(path, Access::Exclusive);
    table.SetFilter("COL=1");
    // There is no Next() here: Delete() itself moves on to the next record that passes the filter,
    // so records 1 and 3 go.
    while (!table.Eof())
        table.Delete();
    table.SetFilter({});
    // Clearing the filter puts the table on its first visible record, F0102, which is the one
    // edited.
    table.Edit();
    table.setValue(1, 7);
    table.Post();
    table.Close();

    const std::string rest = "F0102|7\n-|-\nF'2|-3";
    EXPECT_EQ(dump(path), rest);
    // Deleting marks records without taking them out, so the size changes only with PackTable(),
    // by two records of 11 bytes.
    EXPECT_EQ(contentsOf(path).size(), fullSize);
    EXPECT_THAT([&] { TDBaseTable::Open(path).PackTable(); },
                ThrowsMessage<Error>(HasSubstr("Exclusive access is required for this operation.")));

    table = TDBaseTable::Open(path, Access::Exclusive);
    table.PackTable();
    table.Close();
    EXPECT_EQ(dump(path), rest);
    EXPECT_EQ(contentsOf(path).size(), fullSize - 2 * 11);
}

TEST_F(DbfTable, AFileInUseOrUnfinishedStaysWhole)
{
    writeCodes();
    const auto original = contentsOf(path);
    {
        // Creating over an existing file keeps it closed to others meanwhile. The new table is
        // dropped without Close(), so the five old records must still be there at the end.
        auto table = TDBaseTable::CreateTableEx(path, {{"A", FieldType::Logical}});
        append(table, {true});
        EXPECT_THROW(TDBaseTable::Open(path), Error);
    }
    {
        // Readers may share the file, but one reader is enough to refuse exclusive access.
        const auto reader = TDBaseTable::Open(path);
        EXPECT_NO_THROW(TDBaseTable::Open(path));
        EXPECT_THROW(TDBaseTable::Open(path, Access::Exclusive), Error);
    }
    QFile::setPermissions(path, QFile::ReadOwner);
    EXPECT_THROW(TDBaseTable::CreateTableEx(path, {{"A", FieldType::Logical}}), Error);
    EXPECT_EQ(TDBaseTable::Open(path).GetExactRecordCount(), 5);
    EXPECT_EQ(contentsOf(path), original);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"T.DBF"});
}

TEST_F(DbfTable, DamageIsAnErrorThatNamesTheFile)
{
    writeEveryType();
    const QString memoPath = folder.filePath("T.dbt");
    const auto good = contentsOf(path);
    const auto goodMemo = contentsOf(memoPath);
    const auto patched = [](QByteArray bytes, int at, const QByteArray& patch) {
        return bytes.replace(at, patch.size(), patch);
    };
    // The first record starts at 257: a 32-byte header, seven field blocks of 32 and the closing
    // mark. Inside it, after the deletion mark, the fields begin at 1, 9, 18, 26, 32, 40 and 41,
    // which the offsets below build on.
    const int record = 32 * 8 + 1;

    const std::tuple<const char*, QByteArray, QByteArray> cases[] = {
        {"empty", {}, goodMemo},
        {"foreign", QByteArray("<?xml version='1.0'?>").repeated(9), goodMemo},
        {"cut in the header", good.left(100), goodMemo},
        {"cut in a record", good.chopped(5), goodMemo},
        {"huge count", patched(good, 4, "\xFF\xFF\xFF\xFF"), goodMemo},
        {"small count", patched(good, 4, "\x01"), goodMemo},
        {"record size", patched(good, 10, "\x07"), goodMemo},
        {"field width", patched(good, 32 + 16, "\xF0"), goodMemo},
        {"field type", patched(good, 32 + 11, "G"), goodMemo},
        {"junk in a number", patched(good, record + 12, "x"), goodMemo},
        {"huge exponent", patched(good, record + 9, "   1e+999"), goodMemo},
        {"no such day", patched(good, record + 32, "20230229"), goodMemo},
        {"memo beyond the file", patched(good, record + 41, "9999999999"), goodMemo},
        {"memo length", good, patched(goodMemo, 512 + 4, "\xFF\xFF\xFF\x7F")},
        {"empty memo file", good, {}},
    };
    for (const auto& [name, table, memo] : cases) {
        // Both files are written anew for each case, so that no damage carries over to the next
        // one.
        store(path, table);
        store(memoPath, memo);
        // Either the opening or the value check may throw, and the message names T.DBF even when
        // the memo file is the damaged one.
        EXPECT_THAT([&] { TDBaseTable::Open(path).checkValues(); }, ThrowsMessage<Error>(HasSubstr("T.DBF"))) << name;
    }
}

TEST_F(DbfTable, DosTextIsConverted)
{
    auto table = TDBaseTable::CreateTableEx(path, {{"NAZV", FieldType::Character, 6}});
    append(table, {"......"});
    table.Close();
    // Six bytes replace six, so the header still fits the file.
    auto bytes = contentsOf(path).replace("......", "\x98\xAA\xF7\xF9\xF4\xF3");
    store(path, bytes);
    EXPECT_EQ(DbfDosToWin(TDBaseTable::Open(path).value(0).toString()), "ШкіїЄґ");

    // This header byte decides how text is read: before the change the caller had to convert it,
    // and now the table does so itself.
    bytes[29] = 0x65;
    store(path, bytes);
    EXPECT_EQ(dump(path), "ШкіїЄґ");
}

TEST_F(DbfTable, ATableLargerThanItsWindowIsChangedRecordByRecord)
{
    // Far more records than a window holds, so that every step crosses from one window to another.
    constexpr int count = 30'000;
    {
        auto table =
            TDBaseTable::CreateTableEx(path, {{"NAME", FieldType::Character, 20}, {"N", FieldType::Numeric, 8}});
        for (int record = 1; record <= count; ++record)
            append(table, {QString("запис %1").arg(record), record});
        table.Close();
    }
    const auto written = contentsOf(path);
    const auto sumAndCount = [](TDBaseTable& table) {
        qint64 sum = 0;
        int seen = 0;
        for (table.First(); !table.Eof(); table.Next(), ++seen)
            sum += table.value(1).toLongLong();
        return std::pair(sum, seen);
    };
    // 450,015,000 for 30,000 records.
    const qint64 all = qint64(count) * (count + 1) / 2;

    {
        auto table = TDBaseTable::Open(path, Access::Exclusive);
        // Delete() already steps to the next record; calling Next() after it would skip one. The
        // multiples of 3 sum to 150,015,000, which leaves 300,000,000 in 20,000 records.
        for (table.First(); !table.Eof();)
            table.value(1).toInt() % 3 == 0 ? table.Delete() : table.Next();
        table.First();
        EXPECT_EQ(sumAndCount(table), std::pair(all - 3 * qint64(count / 3) * (count / 3 + 1) / 2, count - count / 3));
    }
    EXPECT_EQ(contentsOf(path), written) << "a table destroyed without Close() leaves its file as it was";

    auto table = TDBaseTable::Open(path, Access::Exclusive);
    table.SetRecNo(count - 1);
    table.Edit();
    // Nought counts as even, so record 29,999 falls to the deletion loop below although its number
    // was odd.
    table.setValue(1, 0);
    table.Post();
    table.SetRecNo(3);
    table.Edit();
    table.setValue(0, "змінений");
    table.Post();
    for (int record = 1; record <= 3; ++record)
        append(table, {"доданий", count + record});
    for (table.First(); !table.Eof();)
        table.value(1).toInt() % 2 == 0 ? table.Delete() : table.Next();
    table.PackTable();
    table.Close();

    // Left: the odd numbers but the one set to nought, and the odd one of those added.
    auto read = TDBaseTable::Open(path);
    const qint64 odd = qint64(count / 2) * (count / 2);
    // 15,000 odd numbers sum to 225,000,000. Without 29,999 and with 30,001 and 30,003 added, the
    // sum is 225,030,005 in 15,001 records.
    EXPECT_EQ(sumAndCount(read), std::pair(odd - (count - 1) + (count + 1) + (count + 3), count / 2 + 1));
    // Record 3 has moved up to second place, since packing removed record 2.
    read.SetRecNo(2);
    EXPECT_EQ(read.value(0).toString(), "змінений");
    EXPECT_TRUE(read.Locate("NAME", {"доданий"}));
    EXPECT_EQ(read.value(1).toInt(), count + 1);
    // Three header blocks and the closing mark, 15,001 records of 29 bytes (1 + 20 + 8) and the
    // end mark: 435,127 bytes.
    EXPECT_EQ(contentsOf(path).size(), 32 * 3 + 1 + (count / 2 + 1) * 29 + 1);
}
