/*
 * Builds the lines of a report that tells, for each year, section and node, whether a data table
 * holds rows under exactly that key. The keys and row codes of the asked years are read into a
 * hash in one pass; then the asked combinations are walked and looked up there, so the database is
 * not queried line by line. A missing table or a failed read gives a single line of the same width
 * instead. The field list and the code that fills the lines rely on one order of fields and must
 * change together.
 */
#include "breakdown/presence.h"

#include "core/report/row_code.h"
#include "core/report/table_facts.h"
#include "platform/firebird/statement.h"
#include "platform/firebird/transaction.h"

#include <QHash>
#include <QObject>

#include <algorithm>

namespace breakdown {
namespace {

// The order here sets the order of the code and name pairs, both in presenceFields() and in the
// lines that addPresenceLines fills.
constexpr std::array<std::pair<NetworkLevel, const char*>, 5> levelFields = {{{NetworkLevel::Region, "obl"},
                                                                              {NetworkLevel::Group, "grp"},
                                                                              {NetworkLevel::Territory, "ter"},
                                                                              {NetworkLevel::Facility, "lpu"},
                                                                              {NetworkLevel::Subdivision, "podr"}}};

/// A line that stands for the whole table: the key fields are empty.
MemTable::Record tableLine(const PresenceTable& table, const QString& text)
{
    // The padding stops three fields short of the end, where false, the text and an empty list of
    // rows go. With the 20 fields of presenceFields() that makes 4 filled, 13 empty and 3 closing
    // ones; another closing field would change the 3 as well.
    MemTable::Record line{table.form, table.formName, table.table, table.tableName};
    while (line.size() < presenceFields().size() - 3)
        line << QVariant();
    return line << false << text << QVariant();
}

QString rowText(const TableFacts& facts, RowCode code)
{
    // A code that cannot be converted is shown in its plain form, so that one odd row does not
    // cost the report the whole table.
    try {
        return facts.ConvertRow(code, false);
    } catch (const RowCodeError&) {
        return code.toString();
    }
}

} // namespace

QList<Field> presenceFields()
{
    QList<Field> fields{{"form_code"},
                        {"form_name"},
                        {"table_code"},
                        {"table_name"},
                        {"year", FieldType::Integer},
                        {"raz_code", FieldType::Integer},
                        {"raz_name"}};
    for (const auto& [level, name] : levelFields)
        fields << Field{name, FieldType::Integer} << Field{QString(name) + "_name"};
    return fields << Field{"data_exists", FieldType::Boolean} << Field{"data_exists_text"} << Field{"rows"};
}

void addPresenceLines(Transaction& transaction, const PresenceTable& table, const std::vector<int>& years,
                      const std::vector<NetworkPlace>& nodes, MemTable& lines)
{
    const TableFacts facts = TableFacts::read(transaction, table.table);
    if (!facts.exists) {
        lines.append(tableLine(table, QObject::tr("Відсутня таблиця!")));
        return;
    }

    QStringList names;
    Parameters parameters;
    for (const int year : years) {
        const QString name = QString("Y%1").arg(names.size());
        parameters[name] = year;
        names << ":" + name;
    }
    // Without DISTINCT the engine need not sort; a row stored twice is settled here.
    QHash<ReportKey, QList<float>> stored;
    // Only the years narrow the read. Rows of sections and nodes that were not asked for land in
    // the hash too, but no lookup below reaches them.
    Statement select(transaction,
                     QString("select OGOD, ROZ, OBL, NGR, TER, NLPU, NPODRAZD, SHSTR from %1 where OGOD in (%2)")
                         .arg(facts.table, names.join(',')));
    for (const Statement& row : select.execute(parameters)) {
        const ReportKey key{row[0].toInt(), row[1].toInt(), row[2].toInt(), row[3].toInt(),
                            row[4].toInt(), row[5].toInt(), row[6].toInt()};
        stored[key].append(row[7].toFloat());
    }

    // Most keys hold the same rows: their text is made once.
    QHash<QList<float>, QString> texts;
    const auto rowsText = [&](QList<float>& codes) {
        // Sorted and freed of repeats, the list no longer depends on the order of reading: 3, 1, 3
        // and 1, 3 both become 1, 3 and share one text. This changes the stored list itself, which
        // does no harm when the same key is asked for again.
        std::ranges::sort(codes);
        codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
        auto found = texts.find(codes);
        if (found == texts.end()) {
            QStringList shown;
            for (const float code : codes)
                shown << rowText(facts, RowCode(code));
            found = texts.insert(codes, shown.join(", "));
        }
        return *found;
    };

    const qsizetype width = presenceFields().size();
    const QString present = QObject::tr("Присутні");
    const QString absent = QObject::tr("Відсутні");
    // Appending starts only here, with the reading finished, so a read that fails leaves `lines`
    // as it was.
    const MemTable::Batch batch(lines);
    MemTable::Record line;
    line.reserve(width);
    for (const int year : years) {
        for (const Section& section : table.sections) {
            for (const NetworkPlace& node : nodes) {
                // The whole key has to match: rows stored for the nodes below this one do not make
                // it present.
                const ReportKey key = node.key.reportKey(year, section.roz);
                const auto found = stored.find(key);
                const bool exists = found != stored.end();
                line = {table.form, table.formName, table.table, table.tableName, year, section.roz, section.name};
                for (const auto& [level, name] : levelFields)
                    line << node.key.code(level) << node.captionAt(level);
                lines.append(line << exists << (exists ? present : absent) << (exists ? rowsText(*found) : QString()));
            }
        }
    }
}

MemTable::Record presenceFailure(const PresenceTable& table)
{
    return tableLine(table, QObject::tr("Не вдається прочитати таблицю!"));
}

} // namespace breakdown
