/*
 * Runs the rule checks over the sample database and compares error counts, the text protocol to
 * the column, the workbook and the state of a cancelled run. The fixture prepares the year and two
 * forms but no nodes, so each test fills selection.nodes before it calls run(). Results leave
 * through the protocols that options points to: the text document is attached from the start, and
 * a workbook or a run control is added by the test that needs it.
 */
#include "control/check/check_run.h"
#include "control/protocol/text_protocol.h"
#include "control/protocol/workbook_protocol.h"
#include "core/protocol/text_protocol_model.h"
#include "core/run_control.h"
#include "core/trees/tree_readers.h"
#include "support/database_fixture.h"
#include "support/opened_spreadsheet.h"

#include <QRegularExpression>
#include <gmock/gmock.h>

using namespace control;
using testing::Contains;

namespace {

// The order of the last three members matters: memo is built on document and options takes the
// address of memo, so each has to be declared after the one it uses.
class SampleCheck : public SampleFixture
{
protected:
    SampleCheck()
    {
        const auto form = [](const QString& code, const QStringList& tables) {
            SelectedForm selected;
            selected.shifr = code;
            selected.caption = "Форма " + code;
            for (const QString& table : tables)
                selected.tables.push_back({table, "Таблиця " + table});
            return selected;
        };
        selection.year = 2026;
        selection.forms = {form("F12", {"F121000", "F122000"}), form("F20", {"F201100", "F202100", "F203100"})};
        // F12 is checked once for each of its three sections, F20 once as a whole. With two and
        // three tables this makes 2 * 3 + 3 = 9 steps for one node and one kind.
        selection.forms[0].hasSections = true;
        selection.forms[0].sections = {{0, {}, "Усе населення"}, {1, {}, "Місто"}, {2, {}, "Село"}};
    }

    void selectFaultyFacility() { selection.nodes = {network.place(network.GetLPZ_Node({3, 1, 1, 20103, 0}))}; }

    CheckResult run(const std::vector<RuleKind>& kinds = {allRuleKinds.begin(), allRuleKinds.end()})
    {
        // Selection and options are read at the time of the call, so a test changes them
        // beforehand. Repeated calls write into the same document.
        return runChecks(GetReadTransaction(), selection, kinds, options);
    }

    // The date and time in the headings differ from run to run, so they are replaced by a fixed
    // mark before any comparison.
    QString text() const { return document.toPlainText().replace(QRegularExpression("ВІД [0-9.]+ [0-9:]+"), "ВІД …"); }

    const Network network = readNetwork({});
    Selection selection;
    TextProtocolModel document;
    TMemProtocol memo{document};
    CheckOptions options{&memo};
};

} // namespace

TEST_F(SampleCheck, OnlyThePlantedErrorsAreFound)
{
    for (int node = 0; node < network.size(); ++node)
        selection.nodes.push_back(network.place(node));
    // Each kind runs by itself over all nodes of the network, so an error too many in one kind
    // cannot make up for one that was not found in another.
    for (const RuleKind kind : allRuleKinds)
        EXPECT_EQ(run({kind}).errorCount, 1) << int(kind);
    EXPECT_FALSE(text().contains("Вираз"));
}

TEST_F(SampleCheck, TextProtocolIsRightToTheColumn)
{
    selectFaultyFacility();
    // Keeps only section 0 of F12, which leaves one block for each form in the expected text.
    selection.forms[0].sections.resize(1);
    options.WriteDetails = true;
    run();
    // Blanks at line ends are removed, with (?m) making the pattern match at each line. A rule
    // describes the fault, so it is reported when its condition holds: P4>P3 with 420 and 300
    // gives 120. In the vertical check row 1 holds 26 while rows 2 and 4 add up to 10 + 10 = 20, a
    // difference of 6. Between tables 26 is compared with 17.75, between forms 31000 with 5015.
    // Between years 10 / 5 = 2 exceeds the upper limit of 1.25.
    EXPECT_EQ(text().remove(QRegularExpression("(?m) +$")).toStdString(), R"(ПРОТОКОЛ ГОРИЗОНТАЛЬНОГО КОНТРОЛЮ ВІД …
СПИСОК ФОРМ: F12,F20
Звітний рік: 2026
Область: Поліська область
Група: Міста
Територія: м. Сосногір
ЛПЗ: Сосногірська поліклініка

Форма F12
------------------------------------------------------------------------------
|Таблиця |Рядок  |Умова                    |Розрахунок (лів., пр.)   |Різниця|

=== Розріз:       0 - Усе населення ==========================================
F121000 - не має помилок
F122000 - не має помилок

Форма F20
------------------------------------------------------------------------------
|Таблиця |Рядок  |Умова                    |Розрахунок (лів., пр.)   |Різниця|

=== Розріз:       0 - Форма в цілому =========================================
F201100 - не має помилок
F202100 - відсутні дані по заданих реквізитах
--- Таблиця F203100 ----------------------------------------------------------
|F203100 |      2|P4>P3                    |420, 300                 |    120|
------------------------------------------------------------------------------

Загальна кількість помилок: 1
**************************************************

ПРОТОКОЛ ВЕРТИКАЛЬНОГО КОНТРОЛЮ ВІД …
СПИСОК ФОРМ: F12,F20
Звітний рік: 2026
Область: Поліська область
Група: Міста
Територія: м. Сосногір
ЛПЗ: Сосногірська поліклініка

Форма F12

=== Розріз:       0 - Усе населення ==========================================
F121000 - не має помилок
F122000 - не має помилок

Форма F20

=== Розріз:       0 - Форма в цілому =========================================
F201100 - не має помилок
F202100 - відсутні дані по заданих реквізитах

F203100 - знайдені помилки *******************************************

Рядок 1 # сумі рядків 2:6 по графам
|Рядок     |гр. 1     |
|         2|        10|
|         4|        10|
|Рядок 1   |        26|
|Маш. сума |        20|
|Різниця   |         6|

Загальна кількість помилок: 1
**************************************************

ПРОТОКОЛ МІЖТАБЛИЧНОГО КОНТРОЛЮ ВІД …
СПИСОК ФОРМ: F12,F20
Звітний рік: 2026
Область: Поліська область
Група: Міста
Територія: м. Сосногір
ЛПЗ: Сосногірська поліклініка
------------------------------------------------------------------------------
|Таблиця |Л-частина Знак П-частина               |Розрахунок     |Різниця    |

=== Розріз:       0 - Усе населення ==========================================
F121000 - не має помилок
F122000 - не має помилок
------------------------------------------------------------------------------
|Таблиця |Л-частина Знак П-частина               |Розрахунок     |Різниця    |

=== Розріз:       0 - Форма в цілому =========================================
F201100 - не має помилок
F202100 - не має помилок
|F203100 |1(1) > F201100[2(2)]/2                 |26 > 17.75     |       8.25|
Коментар: Забагато ліжок для амбулаторного закладу
------------------------------------------------------------------------------

Загальна кількість помилок: 1
**************************************************

ПРОТОКОЛ МІЖФОРМОВОГО КОНТРОЛЮ ВІД …
СПИСОК ФОРМ: F12,F20
Звітний рік: 2026
Область: Поліська область
Група: Міста
Територія: м. Сосногір
ЛПЗ: Сосногірська поліклініка
------------------------------------------------------------------------------
|Таблиця |Л-частина Знак П-частина               |Розрахунок     |Різниця    |

=== Розріз:       0 - Усе населення ==========================================
|F203100 |4(3) > F121000[1.0(1)]                 |31000 > 5015   |      25985|
Коментар: Госпіталізовано більше дітей, ніж зареєстровано захворювань
------------------------------------------------------------------------------

Загальна кількість помилок: 1
**************************************************

ПРОТОКОЛ МІЖРІЧНОГО КОНТРОЛЮ ВІД …
СПИСОК ФОРМ: F12,F20
Звітний рік: 2026
Область: Поліська область
Група: Міста
Територія: м. Сосногір
ЛПЗ: Сосногірська поліклініка

Форма F12
----------------------------------------------------------------------------------------------
|Форма|Таблиця |Чисельник / Знаменник|Макс.   |Мін.   |Рез. чис.|Рез. знам.|Частка  |Різниця |

=== Розріз:       0 - Усе населення ==========================================================
F121000 - не має помилок
F122000 - не має помилок

Форма F20
----------------------------------------------------------------------------------------------
|Форма|Таблиця |Чисельник / Знаменник|Макс.   |Мін.   |Рез. чис.|Рез. знам.|Частка  |Різниця |

=== Розріз:       0 - Форма в цілому =========================================================
F201100 - не має помилок
F202100 - не має помилок
|F20  |F203100 |F203100[I(1)] / PF203|    1.25|    0.8|       10|         5|       2|       5|
|     |        |100[I(1)], I=2       |        |       |         |          |        |        |
Коментар: Кількість ліжок різко змінилася
----------------------------------------------------------------------------------------------

Загальна кількість помилок: 1
**************************************************
)");
}

TEST_F(SampleCheck, WorkbookHasASheetForEachKindThatGoesOnFromNodeToNode)
{
    selectFaultyFacility();
    // The same node twice: each sheet must go on with the second pass instead of being replaced or
    // doubled, so a row and a footer that occur once for a node are expected two times on one of
    // five sheets.
    selection.nodes.push_back(selection.nodes.front());
    TXlProtocol workbook;
    options.SecondaryProtocol = &workbook;
    run();
    // The workbook is opened only after the run, when both passes have been written to it.
    workbook.ShowXL();

    ASSERT_EQ(user.opened.size(), 1);
    const auto sheets = openSpreadsheet(user.opened.front());
    ASSERT_EQ(sheets.size(), 5u);
    EXPECT_EQ(sheets[0].name, "Горизонтальний контроль");
    EXPECT_EQ(sheets[0].lines().count("F203100|2|P4>P3|420, 300|120"), 2);
    EXPECT_EQ(sheets[1].page["print-orientation"], "landscape");
    EXPECT_THAT(sheets[1].lines(), Contains("Маш. сума|20"));
    for (const OpenedSheet& sheet : sheets)
        EXPECT_EQ(sheet.lines().count("Загальна кількість помилок: 1"), 2) << sheet.name.toStdString();
}

TEST_F(SampleCheck, ACancelledRunEndsWithItsFooter)
{
    selectFaultyFacility();
    // The run hands itself to this function as it progresses, so the cancellation comes from
    // inside at a known step. The first two steps lie in F12, ahead of the planted error in
    // F203100, which is why the footer counts 0 errors.
    RunControl control([](RunControl& run) {
        if (run.progress().done == 2)
            run.cancel();
    });
    options.control = &control;

    EXPECT_TRUE(run().canceled);
    EXPECT_EQ(control.progress().done, 2);
    // Five kinds of nine steps each for the one node. The total covers the whole job even though
    // the run stops in the first kind, where only one heading has been written.
    EXPECT_EQ(control.progress().total, 5 * 9);
    EXPECT_EQ(text().count("ПРОТОКОЛ"), 1);
    EXPECT_TRUE(text().contains("Загальна кількість помилок: 0"));
}
