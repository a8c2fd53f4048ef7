/*
 * Evaluates formulas against the figures in the fixture's small tables and compares both the value
 * and the messages. The calculator reports faults through a protocol that writes into `messages`,
 * a list shared by the whole test. The table-driven tests therefore empty that list after each
 * formula, since a leftover message would fail the next comparison. The later tests cover the
 * cache, the search for data and the unfolding of row and column lists.
 */
#include "control/formula/calculator.h"

#include "control/protocol/protocol.h"
#include "control/rules/token_list.h"
#include "control/small_tables.h"

#include <gmock/gmock.h>

using namespace control;

namespace {

class Calculator : public SmallTables
{
protected:
    // Must stay declared before `protocol` and `calculator`: the protocol is built on this list
    // and the calculator takes the protocol's address.
    QStringList messages;
    TSlProtocol protocol{messages};
    TCalculator calculator{GetReadTransaction(), TCalculator::Mode::PreFilter, &protocol};
};

} // namespace

TEST_F(Calculator, ReadsCellsAsStoredRulesExpect)
{
    // The name of this table itself ends in R2. `F1001R2[1(1)]` must still find it and give 42,
    // while the further R1 in `F1001R2R1` selects a section that holds no row and gives 0 without
    // a message.
    addTable("F1001R2", 1, 0, false, {"1"});
    addRow("F1001R2", key, "1, 42");

    // Row 1 of F301000 holds 10, 3 and 4, so `1(1-2:3)` is 10-(3+4) = 3 and `INT...[1(1/3)]` cuts
    // 10/4 = 2.5 to 2. In `1(2)+4` the 4 is a row and not a constant, because 3+4 would give 7 and
    // not 9. A range takes in rows between whole numbers: `1:4(1)` is 10+3+1+0+5 = 19.
    const struct
    {
        const char* formula;
        const char* result;
        // Row that `I` stands for. With 5.0, `[I+1](1)` reads 100, the figure of row 5.1; with 2,
        // `1([I+1])` reads column 3.
        const char* currentRow = "";
    } cases[] = {
        {"f301000[1(1)]", "10"},
        {"F301000[3(1)]", "0"},
        {"F301000[1:4(1)]", "19"},
        {"F301000[1(1):2]", "13"},
        {"F301000[2.5(1)]", "1"},
        {"F301000[2:99(1)]", "9"},
        {"F301000[4:1(1)]", "5"},
        {"F301000[1(1:3)]*2", "34"},
        {"F301000[1(1-2:3)]", "3"},
        {"F301000[1(2,3)]", "7"},
        {"F301000[1(2)+4]", "9"},
        {"F301000[1+4(3)]", "11"},
        {"F301000[1(2)]+F302000[5.0]", "23"},
        {"F301000[1(1)]-F301000[2(2)]", "14"},
        {"F301000[2(3)]/25000*2", "2E-5"},
        {"-F301000[2(2)]", "4"},
        {"INTF301000[1(1/3)]", "2"},
        {"F301000[1(1)]>5ANDF301000[2(2)]<0", "true"},
        {"PF301000[1(1)]", "8"},
        {"F301000R1[1(1)]", "70"},
        {"F1001R2[1(1)]", "42"},
        {"F1001R2R1[1(1)]", "0"},
        {"F302000[5.0:5.1(1)]", "110"},
        {"F302000[5.10(1)]+F302000[501(1)]", "1100"},
        {"F302000[I(1)-I(2)]", "-10", "5.0"},
        {"F302000[[I+1](1)]", "100", "5.0"},
        {"F301000[1([I+1])]", "4", "2"},
        {"F301000[3(9)]", "0"},
        {"", "0"},
    };
    // Both modes must agree on the value of each formula and stay silent.
    TCalculator wholeSections(GetReadTransaction(), TCalculator::Mode::WholeSections, &protocol);
    for (const auto& [text, result, currentRow] : cases) {
        const Formula formula(text, currentRow);
        EXPECT_EQ(calculator.Calc(key, formula).text(), result) << text;
        EXPECT_EQ(wholeSections.Calc(key, formula).text(), result) << text;
        // `std::exchange` hands over the messages of both calculators and leaves the list empty
        // for the next case.
        EXPECT_EQ(std::exchange(messages, {}), QStringList()) << text;
    }
    // RP reads the section before that of the key. The key's second field is 2, and 70 is what
    // `F301000R1[1(1)]` gives for section 1.
    EXPECT_EQ(calculator.Calc({2026, 2, 1, 1, 1, 10101, 0}, "F301000RP[1(1)]").text(), "70");
}

TEST_F(Calculator, ReportsEachFaultWithItsPositionAndGoesOn)
{
    // Positions count from 1. In `F301000[1(1)] +1` the reference takes 13 characters, so the
    // space is at 14; in `2+` the missing operand is at 3, one past the end. A faulty reference
    // counts as 0 and the work goes on, so `F301000[1(1)2]+1` still gives 1.
    const struct
    {
        QString formula;
        QString message;
        int position;
        const char* result = "0";
    } cases[] = {
        {"F301000[1(1)] +1", "Невірний оператор.", 14},
        {"F301000[1(1)2]+1", "Невірний оператор.", 13, "1"},
        {"F301000[1(1;2)]", "Невірний оператор.", 12},
        {"2+F3010", "Невірний вираз для таблиці.", 3, "2"},
        {"2+", "Невірний вираз для таблиці.", 3, "2"},
        {"pF999999[[1](1)]+7", "Таблиця F999999 не створена.", 2, "7"},
        {"F30';--[1(1)]", "Таблиця F30';-- не створена.", 1},
        {"F301000RX[1(1)]", "Невірне числове значення.", 9},
        {"F301000[1(1.5)]", "Невірне числове значення.", 11},
        {"F301000R1", "Очікується дужка \"[\".", 10},
        {"F301000[1(1)", "Очікується дужка \"]\".", 13},
        {"F301000[1]", "Очікується вираз для граф.", 10},
        {"F301000[1()]", "Очікується вираз для граф.", 11},
        {"F301000[1([1+1)]", "Дисбаланс дужок.", 11},
        {"F301000[1(1)+7]+1", "Рядок 7 не знайдено в довіднику рядків.", 14, "1"},
        {"F302000[5(1)]", "Рядок 5 не знайдено в довіднику рядків.", 9},
        {"F302000[I(1)]", "Рядок I (I=5.3) не знайдено в довіднику рядків.", 9},
        {"F301000[1(2:2147483647)]", "Графа P4 відсутня в таблиці.", 11},
        // Extremes found by throwing generated garbage at the parser.
        {"F301000R99999[1(1)]", "Невірне числове значення.", 9},
        {"F301000[9999999999999999999(1)]", "Рядок 9999999999999999999 не знайдено в довіднику рядків.", 9},
        {"F301000[[1E308*10](1)]", "Невірне числове значення.", 9},
        {"F301000[[[[1]]](1)]", "Рядок [[[1]]] не знайдено в довіднику рядків.", 9},
        {"F301000[1(99999999999)]", "Невірне числове значення.", 11},
        {"F301000[1(1:99999999999)]", "Невірне числове значення.", 13},
        {"F301000[1(1:)]", "Невірне числове значення.", 13},
        {"F301000[1([1/0])]", "Графа P0 відсутня в таблиці.", 11},
        {"F301000[1(1))]", "Невірний оператор.", 13},
        {"F301000[1(1)]*1E308*10", "Невірний оператор.", 16},
        {QString("F30") + QChar(0xD800) + "[1(1)]", "Таблиця F30" + QString(QChar(0xD800)) + " не створена.", 1},
        {"INT", "Невірний вираз для таблиці.", 4},
    };
    for (const auto& [formula, message, position, result] : cases) {
        EXPECT_EQ(calculator.Calc(key, Formula(formula, "5.3")).text(), result) << formula.toStdString();
        // The expected list has one entry, so a fault must not set off further messages.
        EXPECT_EQ(std::exchange(messages, {}),
                  QStringList{QString("***** %1 Вираз %2. Позиція %3.").arg(message, formula).arg(position)});
    }

    // A fault in the arithmetic has no place in the formula, so its position is 0 and the message
    // shows the figures put in, negative ones in brackets. The last argument supplies the form,
    // indicator, row and column that the message names.
    calculator.Calc(key, Formula("F301000[1+2(1+2)]*-1", {}, {"F30", "7", "20", "3"}));
    EXPECT_EQ(messages, QStringList{"***** Рядок 20 графа 3. Невірне числове значення. Вираз ((10+3)+(3+(-4)))*-1. "
                                    "Позиція 0. Форма F30, показник 7."});
}

TEST_F(Calculator, SurvivesEndlessText)
{
    for (const char* piece : {"(", "F301000[", "9", "F9[]+", "INT"}) {
        const QString text = QString(piece).repeated(20000);
        EXPECT_TRUE(calculator.Calc(key, text).isZero()) << piece;
        // Text such as `F9[]+` repeated 20000 times is faulty throughout, so this bound keeps the
        // protocol from growing with the text.
        EXPECT_THAT(std::exchange(messages, {}).size(), testing::AllOf(testing::Gt(0), testing::Lt(200))) << piece;
    }
}

TEST_F(Calculator, AFormulaOutlivesTheCache)
{
    // The same object is calculated on both sides of `ClearCache`, so it must not depend on table
    // data that the cache has dropped.
    const Formula formula("F301000[1(1)]");
    EXPECT_EQ(calculator.Calc(key, formula).text(), "10");
    sql("update F301000 set p1 = 11");
    calculator.ClearCache();
    EXPECT_EQ(calculator.Calc(key, formula).text(), "11");
}

TEST_F(Calculator, HasDataLooksAtEveryTableNamed)
{
    // F303000 alone yields no data, as the next check shows, so the answer comes from F301000. Its
    // cell 3(1) is 0, which means that a zero figure does not count as missing data.
    EXPECT_TRUE(calculator.HasData(key, "2*F303000[1(1)]+F301000[3(1)]"));
    EXPECT_FALSE(calculator.HasData(key, "F303000[1(1)]+PF302000[1.0(1)]+F301000R2[1(1)]"));
    EXPECT_EQ(messages, QStringList());
}

TEST_F(Calculator, UnfoldsListsOfRowsAndColumns)
{
    const TableFacts& plain = calculator.GetCachedTable("F301000").facts();
    const TableFacts& recoded = calculator.GetCachedTable("F302000").facts();
    const auto rows = [](const QString& text, const TableFacts& table) {
        const TRowList list(text, table);
        QStringList texts;
        for (const TRowList::Row& row : list.rows())
            texts << row.text;
        return texts.join(' ');
    };

    // A leading # turns a list into all rows except those named, and an empty list means all rows.
    // A range that matches no row stays as its own text.
    EXPECT_EQ(rows("1:3", plain), "1 2 2.5 3");
    EXPECT_EQ(rows("1:2, x4", plain), "1 2 4");
    EXPECT_EQ(rows("#2", plain), "1 2.5 3 4");
    EXPECT_EQ(rows("#", plain), "");
    EXPECT_EQ(rows("5:7", plain), "5:7");
    EXPECT_EQ(rows("", recoded), "1.0 5.0 5.1 5.10");
    EXPECT_EQ(rows("#5.1", recoded), "1.0 5.0 5.10");

    EXPECT_EQ(unfoldColumns("P2:P3,1", plain).join(' '), "2 3 1");
    EXPECT_EQ(unfoldColumns("#P1", plain).join(' '), "2 3");
    // 2147483647 is the largest int, so a loop counting up to and including it would overflow. The
    // range ends at 4, one past the last column, whereas `get_col_nums_list` drops numbers beyond
    // the given count.
    EXPECT_EQ(unfoldColumns("3:2147483647", plain).join(' '), "3 4");
    EXPECT_EQ(get_col_nums_list("3 , 1:2, 9", 5).join(' '), "3 1 2");
    EXPECT_EQ(get_col_nums_list("#2,4:2147483647", 5).join(' '), "1 3");
}
