/*
 * Checks that each kind of protocol line puts its fields into the cells below the matching
 * captions. Every field gets a text of its own, so two swapped columns show up, and the cell
 * counts are compared with the captions so that a line cannot run short unnoticed.
 */
#include "summaries/protocol_lines.h"

#include <gmock/gmock.h>

using namespace summaries;

namespace {

/// The caption above each filled cell of a line, as "caption=cell".
QStringList placed(const QStringList& captions, const QStringList& cells)
{
    QStringList texts;
    for (qsizetype column = 0; column < cells.size(); ++column) {
        // Empty cells are left out, so just the filled fields need listing. A cell beyond the last
        // caption appears as "?=cell" and fails the comparison.
        if (!cells[column].isEmpty())
            texts << captions.value(column, "?") + u'=' + cells[column];
    }
    return texts;
}

TEST(ProtocolLines, EachFieldLandsUnderItsCaption)
{
    const QStringList keys{"F201100",   "2026",          "(0) Розріз", "(1) Область",
                           "(2) Група", "(3) Територія", "(4) ЛПЗ",    "(0) Підрозділ"};
    const QStringList keyCaptions{"Таблиця", "Рік", "Розріз", "Область", "Група", "Територія", "ЛПЗ", "Підрозділ"};
    QStringList underKeys;
    // Pairs each key with its caption by position, so both lists must keep the same order and
    // length.
    for (qsizetype i = 0; i < keys.size(); ++i)
        underKeys << keyCaptions[i] + u'=' + keys[i];

    const QStringList summary = SummaryLine{.level = "L", .keys = keys, .note = "N"}.cells();
    EXPECT_EQ(summary.size(), SummaryLine::captions().size());
    EXPECT_EQ(placed(SummaryLine::captions(), summary), QStringList{"Рівень=L"} << underKeys << "Примітка=N");

    // One key is given instead of eight. The other key cells must still be filled with blanks, or
    // the status would slide to the left under a key caption.
    const QStringList difference = DifferenceLine{.form = "F", .keys = {"F201100"}, .status = "S"}.cells();
    EXPECT_EQ(difference.size(), DifferenceLine::captions().size());
    EXPECT_EQ(placed(DifferenceLine::captions(), difference), QStringList({"Форма=F", "Таблиця=F201100", "Статус=S"}));
    EXPECT_EQ(DifferenceLine::captions()[DifferenceLine::statusColumn], "Статус");

    const QStringList indicator = IndicatorLine{.keys = keys, .note = "N"}.cells();
    EXPECT_EQ(placed(IndicatorLine::captions(), indicator), QStringList(underKeys) << "Примітка=N");
    EXPECT_EQ(indicator.size(), IndicatorLine::captions().size());

    const Form47Line algorithm{
        .table = "T", .rows = "R", .column = "C", .kind = "K", .condition = "U", .algorithm = "A"};
    // The same line with a note gains a seventh cell; without one it has six, one less than the
    // captions.
    Form47Line noted = algorithm;
    noted.note = "N";
    EXPECT_EQ(placed(Form47Line::captions(), noted.cells()),
              QStringList({"Таблиця=T", "Рядок=R", "Графа=C", "Признак=K", "Умова=U", "Алгоритм=A", "Примітка=N"}));
    EXPECT_EQ(algorithm.cells().size(), Form47Line::captions().size() - 1) << "the note is written later";
}

} // namespace
