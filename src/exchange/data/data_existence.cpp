/*
 * Builds a table that says, for each combination of chosen table, section and network node,
 * whether the database holds rows for it. Each database table is opened once and then asked about
 * its sections and nodes. The records are collected apart and handed to the list in one step at
 * the end. existenceKey() goes the other way and rebuilds a report key from a finished row,
 * relying on the field names set here.
 */
#include "exchange/data/data_existence.h"

#include "core/run_control.h"
#include "exchange/data/stored_table.h"
#include "platform/data/mem_table.h"

namespace exchange {

namespace {

// Both the field list and the records loop over this array, which keeps each code and caption
// under its own heading.
constexpr std::array<std::pair<NetworkLevel, const char*>, 5> levelFields = {{{NetworkLevel::Region, "obl"},
                                                                              {NetworkLevel::Group, "grp"},
                                                                              {NetworkLevel::Territory, "ter"},
                                                                              {NetworkLevel::Facility, "lpu"},
                                                                              {NetworkLevel::Subdivision, "podr"}}};

// Five leading fields, a code and a name for each of the five levels, then the two result fields:
// 17 in all. Records are filled by position, so a change here needs the same change in
// fillDataExistence().
QList<Field> existenceFields()
{
    QList<Field> fields{
        {"table_code"}, {"table_name"}, {"year", FieldType::Integer}, {"raz_code", FieldType::Integer}, {"raz_name"}};
    for (const auto& [level, name] : levelFields)
        fields << Field{name, FieldType::Integer} << Field{QString(name) + "_name"};
    return fields << Field{"data_exists", FieldType::Boolean} << Field{"data_exists_text"};
}

// A code that does not parse and a table that was not created both give nothing. The caller then
// reports the figures as absent instead of failing.
std::optional<StoredTable> openIfCreated(Transaction& transaction, const QString& code)
{
    const auto table = TableCode::parse(code);
    if (!table || !TableStructure::read(transaction, *table).exists())
        return {};
    return StoredTable(transaction, *table);
}

} // namespace

void fillDataExistence(MemTable& list, Transaction& transaction, const Selection& selection, RunControl& control)
{
    const QString present = QObject::tr("Присутні");
    const QString absent = QObject::tr("Відсутні");
    // Gathered outside the list, so that returning on cancellation leaves the list's old rows in
    // place.
    std::vector<MemTable::Record> records;
    const QList<Field> fields = existenceFields();
    control.startProgress({}, selection.tableCount());
    for (const SelectedForm& form : selection.forms) {
        for (const ReportTable& table : form.tables) {
            if (control.cancelled())
                return;
            auto stored = openIfCreated(transaction, table.tabl);
            for (const Section& section : form.sectionsToRun()) {
                for (const NetworkPlace& place : selection.nodes) {
                    // The first five values match the first five fields of existenceFields(); the
                    // loop below adds the levels and the last line the result.
                    MemTable::Record record{table.tabl, table.name, selection.year, section.roz, section.name};
                    record.reserve(fields.size());
                    for (const auto& [level, name] : levelFields)
                        record << place.key.code(level) << place.captionAt(level);
                    // A missing table is tested first, so it is never queried.
                    const bool exists = stored && stored->hasRows(place.key.reportKey(selection.year, section.roz));
                    records.push_back(record << exists << (exists ? present : absent));
                }
            }
            // Progress counts tables, not rows, however many sections and nodes a table has.
            control.advance();
        }
    }
    list.reset(fields, std::move(records));
}

ReportKey existenceKey(const MemTable& list, int row)
{
    // The values must stand in the order of ReportKey's members: year, section, then the levels
    // from region down to sub-division.
    const auto code = [&](const char* field) { return list.integer(row, field); };
    return {code("year"), code("raz_code"), code("obl"), code("grp"), code("ter"), code("lpu"), code("podr")};
}

} // namespace exchange
