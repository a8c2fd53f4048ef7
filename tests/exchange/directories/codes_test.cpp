#include "core/database/queries.h"
#include "directory_fixture.h"
#include "exchange/directories/codes/code_protocol.h"
#include "exchange/directories/codes/record_listing.h"
#include "exchange/directories/listing_book.h"

#include <QTextBlock>
#include <QTextDocument>
#include <gmock/gmock.h>

using namespace exchange;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Codes : public DirectoryFixture
{
protected:
    RunResult recode(const CodeRecodeRequest& request)
    {
        return CodeRecoding(request).RecodeCodes(true, CodeProtocol(document), control);
    }

    QStringList redLines() const
    {
        QStringList texts;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            if (!block.textFormats().isEmpty() && block.textFormats()[0].format.foreground() == Qt::red)
                texts << block.text();
        }
        return texts;
    }

    static void describeTable(const QString& form, const QString& table)
    {
        sql("insert into STABLES (SHIFR, TABL, LEN) values (:form, :tabl, 9)", {{"form", form}, {"tabl", table}});
    }

    const CodeScope everywhere{.groups = {true, true, true}};
    QTextDocument document;
    RunControl control;
};

} // namespace

TEST_F(Codes, ALongerFormCodeIsLeftAlone)
{
    sql("insert into SFORMS values ('F120', 'longer')");
    describeTable("F120", "F1201000");
    describeTable("F12", "F120100");
    sql("insert into WCONMF (TABL, LVIR, PVIR) values ('F1201000', 'mixed', 'F1201000[1]+pf120100[1]+F121000[1]')");
    sql("insert into SRAS values ('F1209000', 1, 'captions of F120', 0)");

    recode({CodeRecodeRequest::Form, "F12", "F13", false, everywhere});
    EXPECT_THAT(sqlRows("select TABL, PVIR from WCONMF where LVIR = 'mixed'"),
                ElementsAre("F1201000|F1201000[1]+pF130100[1]+F131000[1]"));
    EXPECT_THAT(dumpDirectories().filter("F12"), testing::SizeIs(4));

    recode({CodeRecodeRequest::Form, "F13", "F12", false, everywhere});
    DeleteFormFromBase({"F12"}, true, everywhere, CodeProtocol(document), control);
    EXPECT_THAT(dumpDirectories().filter("F12"), testing::SizeIs(4));
    EXPECT_THAT(redLines(), IsEmpty());
}

TEST_F(Codes, RefusesBadAndTakenCodes)
{
    sql("insert into SFORMS values ('P13', 'indicators without a form')");
    const std::tuple<QString, bool, QString> cases[] = {
        {"F1", false, "Не вірний формат нового коду!"},
        {"f13", false, "Не вірний формат нового коду!"},
        {"F1'3", false, "Не вірний формат нового коду!"},
        {"F12", false, "Форма з таким кодом вже існує!"},
        {"F13", true, "Форма з таким кодом вже існує!"},
        {"F13", false, ""},
        {"F1a", true, ""},
    };
    for (const auto& [code, withIndicators, refusal] : cases)
        EXPECT_EQ(CodeRecoding({CodeRecodeRequest::Form, "F12", code, withIndicators}).refusal(), refusal);
    EXPECT_EQ(CodeRecoding({CodeRecodeRequest::Table, "F121000", "F122000"}).refusal(),
              "Таблиця з таким кодом вже існує!");
}

TEST_F(Codes, ADataTableThatCannotBeCopiedStays)
{
    const QStringList figures = dump("F121000");
    sql("update STABLES set KGRAF = 2 where TABL = 'F121000'");
    recode({CodeRecodeRequest::Form, "F12", "F13"});
    EXPECT_THAT(redLines(), ElementsAre("Помилка при заповненні таблиці: F131000"));
    EXPECT_EQ(dump("F121000"), figures);
    EXPECT_FALSE(document.toPlainText().contains("Перекодовано таблицю: F121000"));
    EXPECT_TRUE(document.toPlainText().contains("Перекодовано таблицю: F122000 у F132000"));
}

TEST_F(Codes, AFailingFieldIsRolledBackAndAsksToGoOn)
{
    describeTable("F12", "F1210001");
    user.willAnswer(Answer::No);
    EXPECT_EQ(recode({CodeRecodeRequest::Form, "F12", "F123"}), RunResult::Cancelled);
    EXPECT_THAT(redLines(), ElementsAre("Помилка при перекодуванні поля TABL у таблиці STABLES."));
    EXPECT_EQ(sqlInt("select count(*) from STABLES where TABL starting 'F123'"), 0);
    EXPECT_TRUE(TableExists("F121000"));
}

TEST_F(Codes, OnlyADataTableIsEverDropped)
{
    describeTable("F12", "SPODRAZD");
    describeTable("F12", "x;y");
    DeleteFormFromBase({"F12"}, true, {}, CodeProtocol(document), control);
    EXPECT_THAT(redLines(), ElementsAre("Помилка при видаленні таблиці: SPODRAZD"));
    EXPECT_TRUE(TableExists("SPODRAZD"));
    EXPECT_FALSE(TableExists("F121000"));
    EXPECT_EQ(sqlInt("select count(*) from WCONMF where PVIR containing 'F121000'"), 1) << "an unchecked group";
}

TEST_F(Codes, ListingsShowWhatADeletionRemoves)
{
    const QList<FormChoice> choices = {{"F12"}, {"F20", {"F202100"}}};
    const CodeScope scope{{spr_tables()[7], spr_tables()[9]}, {true}};
    ListingBook book;
    ASSERT_TRUE(ListRecordsToDelete(choices, scope, book, CodeProtocol(document), control));

    const qsizetype before = dumpDirectories().size();
    for (const FormChoice& choice : choices)
        DeleteFormFromBase(choice, false, scope, CodeProtocol(document), control);
    EXPECT_TRUE(document.toPlainText().contains(
        QString("Всього записів для видалення: %1\n").arg(before - dumpDirectories().size())));

    const Sheet& sheet = book.workbook().sheet(1);
    EXPECT_EQ(sheet.name(), "Форма F20");
    EXPECT_EQ(sheet.text(3, 2), "F202100");
    EXPECT_EQ(sheet.text(4, 1), "Записів для видалення: 1");
    EXPECT_EQ(sheet.text(7, 5), "PVIR");
    EXPECT_EQ(sheet.style(7, 5).color, qRgb(0, 128, 0));
    EXPECT_EQ(sheet.style(7, 2).color, qRgb(255, 0, 0));
}
