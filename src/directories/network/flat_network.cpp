/*
 * Describes the list that holds the whole network, read from get_all_lpz and sorted by the five
 * code fields, and keeps a loaded copy of it up to date. One directory shows it as a grid, another
 * prints its names, and both share one select. After a change, a single branch can be read again
 * and spliced into the loaded list, which works only while that list keeps the select's order. The
 * network in memory is rebuilt from its own rows, without the database.
 */
#include "directories/network/flat_network.h"

#include "core/database/connection.h"
#include "directories/frame/directory_print.h"
#include "directories/network/network_levels.h"
#include "platform/data/sql_table.h"

namespace directories {

namespace {

// rereadBranch() finds its rows by binary search, so its own select and the one that filled the
// list must share this order.
constexpr auto OrderByKey = " order by o, g, t, l, p";

} // namespace

Directory flatNetworkDirectory()
{
    const auto flag = [](const QString& field, const QString& title) {
        return GridColumn{.field = field, .title = title, .width = 90, .blankZero = true};
    };
    return {
        .table = {},
        .select = QString("select * from get_all_lpz") + OrderByKey,
        .keyFields = flatKeyFields(),
        .columns = withPrintWidths({{"O", QObject::tr("Обл. код"), 52},
                                    {"O_N", QObject::tr("Обл. назва"), 150},
                                    {"G", QObject::tr("Гр. код"), 52},
                                    {"G_N", QObject::tr("Гр. назва"), 130},
                                    {"T", QObject::tr("Тер. код"), 52},
                                    {"T_N", QObject::tr("Тер. назва"), 130},
                                    {"L", QObject::tr("ЛПЗ код"), 64},
                                    {"L_N", QObject::tr("ЛПЗ назва"), 220},
                                    {"L_FN", QObject::tr("ЛПЗ повна назва"), 220},
                                    {"L_E", QObject::tr("ЄДРПОУ"), 90},
                                    flag("L_PL", QObject::tr("Первинний")),
                                    flag("L_SL", QObject::tr("Вторинний")),
                                    flag("L_TL", QObject::tr("Третинний")),
                                    {"P", QObject::tr("Підр. код"), 52},
                                    {"P_N", QObject::tr("Підр. назва"), 180},
                                    {"N", QObject::tr("№ п/п"), 60}}),
        .title = QObject::tr("Довідник областей, груп, територій, ЛПЗ, підрозділів"),
        .sheet = {.fit = narrowedColumns({{2, 1, 1}, {4, 2, 2}, {6, 3, 4}, {8, 3, 4}, {9, 3, 4}, {15, 3, 4}})},
    };
}

const QStringList& flatKeyFields()
{
    static const QStringList fields{"O", "G", "T", "L", "P"};
    return fields;
}

void rereadBranch(MemTable& flat, NetworkLevel level, const NetworkKey& key)
{
    // A territory has depth 3, so its path is O, G, T and the condition also takes in its
    // facilities and subdivisions.
    const QStringList path = flatKeyFields().first(depthOf(level));
    SqlTable branch(GetReadTransaction(), "select * from get_all_lpz where " + pathCondition(path) + OrderByKey);
    // The branch is read before flat is touched, so a failed read leaves the old rows in place.
    branch.open(pathParameters(path, key));

    // The records are in the order of their keys, so those of the branch stand together.
    const auto branchOf = [&](const MemTable::Record& record) {
        // Codes below the level come out as 0, so key must have 0 there too or the search finds no
        // rows.
        return readKey(path, [&](const QString& field) { return record[flat.fieldIndex(field)]; });
    };
    const auto flatRecords = flat.allRecords();
    const auto branchRecords = branch.allRecords();
    std::vector<MemTable::Record> records(flatRecords.begin(), flatRecords.end());
    // When the node is new this range is empty and marks the place where its rows belong.
    const auto old = std::ranges::equal_range(records, key, {}, branchOf);
    // erase() returns the position after the removed rows, where the new ones go; a deleted node
    // brings no new rows and just loses the old.
    records.insert(records.erase(old.begin(), old.end()), branchRecords.begin(), branchRecords.end());
    flat.reset(branch.fields(), std::move(records));
}

Directory structureDirectory()
{
    const auto name = [](const QString& field, const QString& title) {
        return GridColumn{.field = field, .title = title, .printWidth = 440};
    };
    return {
        .table = {},
        .select = flatNetworkDirectory().select,
        .columns = {name("O_N", QObject::tr("Область")),
                    name("G_N", QObject::tr("Група")),
                    name("T_N", QObject::tr("Територія")),
                    name("L_N", QObject::tr("ЛПЗ")),
                    {"P_N", QObject::tr("Підрозділ")}},
        .title = QObject::tr("Довідник областей, груп, територій, ЛПЗ"),
        .sheet = {.fit = narrowedColumns({{1, 2, 2}, {2, 2, 2}, {3, 2, 2}, {4, 2, 2}}, 4)},
    };
}

void readStructure(MemTable& rows)
{
    Statement statement = GetReadTransaction().query(structureDirectory().select);
    const MemTable::Batch batch(rows);
    fillTable(rows, statement);
    for (const char* field : {"O_N", "G_N", "T_N", "L_N"}) {
        QString above;
        for (int row = 0; row < rows.rowCount(); ++row) {
            const QString name = rows.text(row, field);
            // exchange() returns the name of the row above and keeps this one, so A, A, A, B
            // becomes A, blank, blank, B: the comparison is with the name read, not with the
            // blanked cell.
            if (std::exchange(above, name) == name)
                rows.setValue(row, field, {});
        }
    }
}

Network replaceNode(const Network& network, const std::optional<LPZ_Tree_Node>& removed,
                    const std::optional<LPZ_Tree_Node>& added, const NetworkOptions& options)
{
    Network::Rows rows;
    for (int node = Outline::Root + 1; node < network.size(); ++node) {
        const LPZ_Tree_Node& row = network[node];
        // Only the node itself is skipped; the rows below it are still copied, and so are there
        // for an added node of the same key.
        if (!removed || row.level != removed->level || row.key != removed->key)
            rows[depthOf(row.level)].push_back(row);
    }
    if (added)
        rows[depthOf(added->level)].push_back(*added);
    return {std::move(rows), options};
}

} // namespace directories
