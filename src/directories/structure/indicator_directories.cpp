/*
 * Describes the directories of layouts and of indicators and works out which group of indicators a
 * layout row refers to. Small helpers build the grid columns, give them filter values from the
 * database and make a check for required fields. Both directories use that check and the same text
 * for a duplicate. The required columns are picked by their position in the list, so a reordering
 * has to be followed there.
 */
#include "directories/structure/indicator_directories.h"

#include "directories/frame/lookups.h"
#include "office/print_settings.h"

namespace directories {

namespace {

GridColumn column(const QString& field, const QString& title, int width, int printWidth)
{
    return {.field = field, .title = title, .width = width, .printWidth = printWidth};
}

/// The filter cell offers all the values of the table, whatever the other filters let pass.
void offerStoredValues(GridColumn& column, const QString& table)
{
    // For TABL this gives "select distinct TABL from pmaket where TABL is not null order by 1".
    const QString select =
        QString("select distinct %1 from %2 where %1 is not null order by 1").arg(column.field, table);
    // The query runs when the values are asked for, not here. The lambda holds its own copy of the
    // text and does not depend on the column reference.
    column.filterValues = [select] { return listOrNothing(select); };
}

// The returned function outlives the list passed in, hence the capture by value. It refuses at the
// first blank field in list order.
std::function<std::optional<Refusal>(DirectoryRecord&)> requireFilled(const QList<GridColumn>& columns)
{
    return [columns](DirectoryRecord& record) -> std::optional<Refusal> {
        for (const GridColumn& required : columns) {
            if (record.isBlank(required.field))
                return Refusal{QObject::tr("Заповніть поле \"%1\"!").arg(required.title), required.field};
        }
        return {};
    };
}

QString duplicateRecordText(const DirectoryRecord&)
{
    return QObject::tr("Такий запис вже існує.");
}

} // namespace

QString layoutField(int column)
{
    return u'P' + QString::number(column);
}

Directory layoutsDirectory()
{
    QList<GridColumn> columns{
        column("TABL", QObject::tr("Таблиця"), 85, 170),    column("STRTAB", QObject::tr("№ рядка"), 60, 150),
        column("NZAP", QObject::tr("Розш.табл."), 85, 180), column("SHSTR", QObject::tr("Розш.рядок"), 80, 100),
        column("FORMA", QObject::tr("Форма"), 60, 125),     column("STROKA", QObject::tr("Рядок"), 55, 125)};
    // Done before the indicator columns are added, so P1 to P14 get no list of stored values.
    for (GridColumn& each : columns)
        offerStoredValues(each, "pmaket");
    for (int n = 1; n <= LayoutColumnCount; ++n)
        columns << column(layoutField(n), layoutField(n), 42, 80);

    // Positions 0 and 1 are TABL and STRTAB, the two key fields.
    return {.table = "PMAKET",
            .select = "select * from pmaket order by tabl, strtab, nzap, shstr, forma, stroka",
            .keyFields = {"TABL", "STRTAB"},
            .columns = columns,
            .trimsTexts = true,
            .check = requireFilled({columns[0], columns[1]}),
            .uniqueFields = 2,
            .duplicateMessage = duplicateRecordText,
            .codeField = "STRTAB",
            .title = QObject::tr("Довідник макетів")};
}

Directory indicatorsDirectory()
{
    QList<GridColumn> columns{column("SHIFR", QObject::tr("Код форми"), 75, 190),
                              column("NGRUP", QObject::tr("Група", "group of indicators"), 55, 140),
                              column("NPOKAZ", QObject::tr("№ показника"), 85, 220),
                              column("CHISLIT", QObject::tr("Чисельник"), 270, 570),
                              column("ZNAMET", QObject::tr("Знаменник"), 270, 570),
                              column("MNOJIT", QObject::tr("Множник"), 75, 180)};
    offerStoredValues(columns[0], "sppok");

    // Positions 0 and 2 are SHIFR and NPOKAZ. NGRUP may stay blank although it belongs to the key.
    return {.table = "SPPOK",
            .select = "select * from sppok order by shifr, ngrup, npokaz, chislit, znamet, mnojit",
            .keyFields = {"SHIFR", "NGRUP", "NPOKAZ"},
            .columns = columns,
            .trimsTexts = true,
            .check = requireFilled({columns[0], columns[2]}),
            .uniqueFields = 3,
            .duplicateMessage = duplicateRecordText,
            .codeField = "NPOKAZ",
            .title = QObject::tr("Довідник показників"),
            .sheet = {.fit = [](Sheet& sheet) {
                office::printSettings().pageFit().narrow(sheet, {{4, 3, 3}, {5, 3, 2.5}});
            }}};
}

// An own group of " F02 " gives "F02" without a look at the table. With a blank one, a table of
// form "P01" gives "F01", the same rule that the formula list follows for its default group.
QString indicatorGroup(const QString& ownGroup, const QString& table)
{
    if (!ownGroup.trimmed().isEmpty())
        return ownGroup.trimmed();
    const QString form = table.isEmpty() ? QString() : formOfTable(table);
    // Without this test a table with no form would give a bare "F" instead of an empty group.
    return form.isEmpty() ? form : u'F' + form.mid(1);
}

} // namespace directories
