/*
 * Maps a network level to its table and fields and builds from them the pieces that queries on the
 * network need. Lists of key fields run from the region down, and parameters and keys rely on that
 * order: position 0 belongs to depth 1. A condition and its parameters must be made from the same
 * field list, since the field names are also the parameter names.
 */
#include "directories/network/network_levels.h"

#include "core/database/connection.h"

namespace directories {

namespace {

struct LevelStorage
{
    const char* table;
    const char* code;
    const char* name;
};

const LevelStorage& storageOf(NetworkLevel level)
{
    // In the order of NetworkLevels; at() throws for the root, which has depth 0.
    static constexpr std::array<LevelStorage, NetworkLevels.size()> levels{{
        {"SOBL", "OBL", "NAZV"},
        {"SGRUP", "NGR", "NAZV"},
        {"STER", "TER", "NAZV"},
        {"SLPU", "NLPU", "NAZV"},
        {"SPODRAZD", "PODRAZD", "NAME"},
    }};
    return levels.at(depthOf(level) - 1);
}

} // namespace

QString levelTable(NetworkLevel level)
{
    return storageOf(level).table;
}

QString codeField(NetworkLevel level)
{
    return storageOf(level).code;
}

QString nameField(NetworkLevel level)
{
    return storageOf(level).name;
}

QString joinedNameField(NetworkLevel level)
{
    return "F_" + QString::number(depthOf(level));
}

QStringList keyFields(NetworkLevel level)
{
    QStringList fields;
    for (int depth = 1; depth <= depthOf(level); ++depth)
        fields << codeField(NetworkLevel(depth));
    return fields;
}

QVariantList codesOf(const NetworkKey& key, NetworkLevel level)
{
    QVariantList codes;
    for (int depth = 1; depth <= depthOf(level); ++depth)
        codes << key.code(NetworkLevel(depth));
    return codes;
}

NetworkKey readKey(const QStringList& fields, const std::function<QVariant(const QString&)>& value)
{
    // A list shorter than five leaves the deeper codes at 0, so a territory's key has 0 for
    // facility and subdivision.
    const auto code = [&](int i) { return i < fields.size() ? qRound(cellNumber(value(fields[i]))) : 0; };
    return {code(0), code(1), code(2), code(3), code(4)};
}

NetworkKey keyOf(const DirectoryRecord& record, NetworkLevel level)
{
    return readKey(keyFields(level), [&](const QString& field) { return record.value(field); });
}

NetworkKey oldKeyOf(const DirectoryRecord& record, NetworkLevel level)
{
    return readKey(keyFields(level), [&](const QString& field) { return record.oldValue(field); });
}

QString pathCondition(const QStringList& fields, const QString& alias)
{
    QStringList terms;
    for (const QString& field : fields)
        terms << (alias.isEmpty() ? field : alias + u'.' + field) + " = :" + field;
    // With no fields, as for the parent of a region, the text must still be valid after "where".
    return terms.isEmpty() ? "1 = 1" : terms.join(" and ");
}

Parameters pathParameters(const QStringList& fields, const NetworkKey& key)
{
    Parameters parameters;
    for (int i = 0; i < fields.size(); ++i)
        parameters[fields[i]] = key.code(NetworkLevels[i]);
    return parameters;
}

int nextCode(NetworkLevel level, const NetworkKey& parent)
{
    const QStringList path = keyFields(levelAbove(level));
    // The codes 1, 2 and 5 give 6, as gaps are not filled; a parent without children gives 1.
    const QString sql = QString("select coalesce(max(%1), 0) + 1 from %2 where %3")
                            .arg(codeField(level), levelTable(level), pathCondition(path));
    return qRound(cellNumber(GetReadTransaction().value(sql, pathParameters(path, parent))));
}

bool hasChildren(NetworkLevel level, const NetworkKey& key)
{
    // Without this the query below would ask for the table of a sixth level, and at() would throw.
    if (level == NetworkLevel::Subdivision)
        return false;
    const QStringList path = keyFields(level);
    // The table of the level below has the parent's code fields under the same names, so the
    // parent's path selects its children.
    const QString sql = QString("select first 1 1 from %1 where %2")
                            .arg(levelTable(NetworkLevel(depthOf(level) + 1)), pathCondition(path));
    return GetReadTransaction().value(sql, pathParameters(path, key)).isValid();
}

} // namespace directories
