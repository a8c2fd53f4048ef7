/*
 * Builds a printable list of the indicators and formulas used by the chosen tables. A reader loads
 * the definitions from SPPOK once, then for each table reads its description and its PMAKET rows,
 * merges rows with equal layouts and appends records to one vector. Texts are cut to the sizes
 * that the field list declares. The records are filled by position, so their order of values has
 * to follow that of the fields.
 */
#include "directories/structure/formula_list.h"

#include "core/database/connection.h"
#include "core/run_control.h"
#include "directories/structure/indicator_directories.h"

#include <algorithm>
#include <array>
#include <map>

namespace directories {

namespace {

constexpr int rowListSize = 1000;
constexpr int nameSize = 300;
constexpr int numeratorSize = 150;
constexpr int denominatorSize = 110;
constexpr int multiplierSize = 100;
constexpr int tableNameSize = 80;

using IndicatorNumbers = std::array<std::optional<int>, LayoutColumnCount>;

/// The rows of a table that have the same indicators in the same columns.
struct Layout
{
    QString group;
    IndicatorNumbers numbers;
    QStringList rows = {};

    /// So that 5.3 comes before 10.
    double firstRow() const { return rows.value(0).toDouble(); }
};

/// What STABLES and SCOL say of a table.
struct Description
{
    // These initial values stand for a table that STABLES does not have: it is still listed, with
    // this text as its name and up to 14 columns.
    QString name = QObject::tr("Таблиця не знайдена в довіднику таблиць!");
    QString defaultGroup;
    int columnCount = LayoutColumnCount;
    /// Each indicator then fills an even column, after that of the year before.
    bool twoYears = false;
    std::map<int, QString> captions;
};

struct Definition
{
    QString numerator;
    QString denominator;
    QString multiplier;
};

// An empty text becomes null, and a longer one is cut: a row list of 1200 characters keeps its
// first 1000.
QVariant cell(const QString& text, int size)
{
    return text.isEmpty() ? QVariant() : text.left(size);
}

class FormulaListReader
{
public:
    FormulaListReader()
    {
        for (const Statement& row :
             GetReadTransaction().query("select shifr, npokaz, chislit, znamet, mnojit from sppok")) {
            m_definitions.try_emplace({row[0].toString(), row[1].toInt()}, row[2].toString(), row[3].toString(),
                                      row[4].isNull() ? QString() : QString::number(row[4].toDouble(), 'g', 15));
        }
    }

    void addTable(const QString& table)
    {
        const Description description = describe(table);
        // An index, not an iterator, since appending records may reallocate the vector.
        const auto start = std::ssize(records);
        for (const Layout& layout : readLayouts(table))
            addLayout(layout, description);
        // The heading goes in front of the table's records once it is known that there are some; a
        // table without indicators adds nothing at all. It holds the table code in the first field
        // and the name in the last, which the other records leave null.
        if (std::ssize(records) > start)
            records.insert(records.begin() + start,
                           {table, {}, {}, {}, {}, {}, {}, cell(description.name, tableNameSize)});
    }

    std::vector<MemTable::Record> records;

private:
    Description describe(const QString& table)
    {
        Description description;
        // The join repeats the table's own fields with every caption, so setting them again in
        // each pass does no harm.
        for (const Statement& row : m_description.execute({{"tabl", table}})) {
            description.name = row["nazv"].toString();
            // The group is the form's code with F as its first letter: form "P01" gives "F01".
            description.defaultGroup = u'F' + row["shifr"].toString().mid(1);
            // A layout has no more than 14 numbers, so a larger KGRAF must not lead the loop past
            // the end of the array.
            description.columnCount = std::min(row["kgraf"].toInt(), LayoutColumnCount);
            description.twoYears = row["prvgr"].toInt() == 0;
            // COL is null when the left join finds no captions. Otherwise the caption loses its
            // "|" marks: "A|B" becomes "A B".
            if (!row["col"].isNull())
                description.captions.try_emplace(row["col"].toInt(), row["name"].toString().replace(u'|', u' '));
        }
        return description;
    }

    std::vector<Layout> readLayouts(const QString& table)
    {
        std::vector<Layout> layouts;
        // Keyed by the numbers without the group, so layouts that differ only in group share one
        // list of rows.
        std::map<IndicatorNumbers, QStringList> rows;
        for (const Statement& row : m_layoutRows.execute({{"tabl", table}})) {
            Layout layout{row["forma"].toString().trimmed(), {}};
            for (int n = 1; n <= LayoutColumnCount; ++n) {
                // A null column leaves the entry empty, while a stored 0 counts as an indicator
                // number.
                if (const Statement::Field number = row[layoutField(n)]; !number.isNull())
                    layout.numbers[n - 1] = number.toInt();
            }
            if (!row["shstr"].isNull())
                rows[layout.numbers] << row["shstr"].toString();
            // Keeps one layout for each pair of group and numbers. The rows are filled in later
            // and take no part in the comparison.
            if (std::ranges::none_of(layouts, [&](const Layout& known) {
                    return known.group == layout.group && known.numbers == layout.numbers;
                }))
                layouts.push_back(layout);
        }
        for (Layout& layout : layouts)
            layout.rows = rows[layout.numbers];
        // A layout without row numbers counts as 0: lists starting with "10", "5.3" and nothing
        // come out as nothing, "5.3", "10". Equal ones stay in the order of STRTAB, in which they
        // were read.
        std::ranges::stable_sort(layouts, {}, &Layout::firstRow);
        return layouts;
    }

    void addLayout(const Layout& layout, const Description& table)
    {
        const QString group = layout.group.isEmpty() ? table.defaultGroup : layout.group;
        QString rowList = layout.rows.isEmpty() ? QObject::tr("Всі рядки.") : layout.rows.join(", ");
        // Indicators beyond the table's column count are passed over: with a count of 5, a number
        // in P6 gives no record.
        for (int n = 1; n <= table.columnCount; ++n) {
            const std::optional<int> number = layout.numbers[n - 1];
            if (!number)
                continue;
            // An indicator that SPPOK does not define gets an empty entry here, so it is still
            // listed, with null formulas.
            const Definition& definition = m_definitions[{group, *number}];
            // With two years, the indicator in P3 belongs to column 6, and its caption is looked
            // up under 6.
            const int column = table.twoYears ? 2 * n : n;
            const QString caption = table.captions.contains(column)
                                        ? table.captions.at(column)
                                        : QObject::tr("Стовпець не знайдено в довіднику стовпців!");
            // The exchange empties the row list after its first use. A layout with indicators in
            // columns 1 and 3 gives two records, and the second has null in place of the rows.
            records.push_back({cell(std::exchange(rowList, {}), rowListSize), QString::number(column),
                               cell(caption, nameSize), *number, cell(definition.numerator, numeratorSize),
                               cell(definition.denominator, denominatorSize),
                               cell(definition.multiplier, multiplierSize), QVariant()});
        }
    }

    // Captions come from the table named in NSH when there is one, otherwise from the table
    // itself.
    Statement m_description{GetReadTransaction(),
                            "select t.shifr, t.nazv, t.kgraf, t.prvgr, c.col, c.name from stables t "
                            "left join scol c on c.tabl = coalesce(t.nsh, t.tabl) where t.tabl = :tabl"};
    // Letter case is ignored here, whereas the description is found by the exact code.
    Statement m_layoutRows{GetReadTransaction(),
                           "select * from pmaket where upper(tabl) = upper(:tabl) order by strtab"};
    std::map<std::pair<QString, int>, Definition> m_definitions;
};

} // namespace

QList<Field> formulaListFields()
{
    return {{"strings", FieldType::Text, rowListSize}, {"num"},
            {"num_name", FieldType::Text, nameSize},   {"P1", FieldType::Integer},
            {"C1", FieldType::Text, numeratorSize},    {"Z1", FieldType::Text, denominatorSize},
            {"M1", FieldType::Text, multiplierSize},   {"table_name", FieldType::Text, tableNameSize}};
}

// Sorting is off because a record relies on its place: the heading and the row list stand once,
// above the records they apply to.
QList<GridColumn> formulaListColumns()
{
    return {
        {.field = "strings", .title = QObject::tr("Рядки"), .width = 130, .wordWrap = true, .sortable = false},
        {.field = "num",
         .title = QObject::tr("Номер стовпця"),
         .width = 60,
         .alignment = Qt::AlignHCenter,
         .sortable = false},
        {.field = "num_name", .title = QObject::tr("Назва стовпця"), .width = 230, .wordWrap = true, .sortable = false},
        {.field = "P1", .title = QObject::tr("Формула"), .width = 400, .alignment = Qt::AlignLeft, .sortable = false}};
}

std::vector<MemTable::Record> readFormulaList(QStringList tables, RunControl& control)
{
    tables.sort();
    FormulaListReader reader;
    control.startProgress({}, int(tables.size()));
    for (const QString& table : std::as_const(tables)) {
        control.setProgressText(QObject::tr("Зачекайте, будь ласка. Обробка таблиці ") + table);
        reader.addTable(table);
        control.advance();
    }
    // A member is not moved implicitly on return, so without std::move the whole vector would be
    // copied.
    return std::move(reader.records);
}

} // namespace directories
