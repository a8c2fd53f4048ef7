#include "breakdown/breakdown.h"

#include "core/report/table_facts.h"
#include "core/run_control.h"
#include "platform/data/mem_table.h"
#include "platform/firebird/statement.h"
#include "platform/firebird/transaction.h"

#include <QHash>
#include <QObject>

namespace breakdown {
namespace {

using enum ReportLevel;
using report_frame::levelNumber;
using report_frame::networkLevelOf;

constexpr const char* keyColumns[] = {"", "OGOD", "ROZ", "OBL", "NGR", "TER", "NLPU", "NPODRAZD"};

int codeAt(const ReportKey& key, int level)
{
    const int codes[] = {0, key.ogod, key.roz, key.obl, key.ngr, key.ter, key.nlpu, key.npodrazd};
    return codes[level];
}

BreakdownNode networkNode(const Network& network, int node, int year, int section)
{
    const LPZ_Tree_Node& row = network[node];
    const auto level = ReportLevel(levelNumber(rlRoz) + depthOf(row.level));
    return {level, row.key.reportKey(year, section), QString::number(row.key.code(row.level)), row.name.trimmed()};
}

void addChildren(const BreakdownChoice& choice, BreakdownNode& parent)
{
    const auto next = ReportLevel(levelNumber(parent.level) + 1);
    if (levelNumber(next) > levelNumber(choice.low))
        return;
    if (next == rlRoz) {
        for (const auto& [roz, name] : choice.sections) {
            ReportKey key = parent.key;
            key.roz = roz;
            parent.children.push_back({rlRoz, key, QString::number(roz), name});
        }
    } else if (choice.network) {
        const Network& network = *choice.network;
        const int top = next == rlObl ? int(Outline::Root) : network.GetLPZ_Node(NetworkKey::of(parent.key));
        if (top != Outline::None) {
            for (const int node : network.nodesAt(networkLevelOf(next), top))
                parent.children.push_back(networkNode(network, node, parent.key.ogod, parent.key.roz));
        }
    }
    for (BreakdownNode& child : parent.children)
        addChildren(choice, child);
}

using StoredRows = QHash<std::pair<ReportKey, RowCode>, std::vector<Decimal>>;

/// Reads the rows of the element's data level into `stored`, in one statement.
void readElement(Transaction& transaction, const TableFacts& table, const BreakdownChoice& choice,
                 const BreakdownNode& element, StoredRows& stored)
{
    QString columns = "OGOD, ROZ, OBL, NGR, TER, NLPU, NPODRAZD, SHSTR";
    for (int column = 1; column <= table.kgraf; ++column)
        columns += QString(", P%1").arg(column);
    QStringList where;
    Parameters parameters;
    for (int level = levelNumber(rlGod); level <= levelNumber(rlPodr); ++level) {
        const QString column = keyColumns[level];
        if (level <= levelNumber(element.level) || level > levelNumber(choice.low)) {
            where << QString("%1 = :%1").arg(column);
            parameters[column] = level <= levelNumber(element.level) ? codeAt(element.key, level) : 0;
        } else if (level == levelNumber(rlRoz)) {
            QStringList names;
            for (const auto& [roz, name] : choice.sections) {
                const QString parameter = QString("R%1").arg(names.size());
                parameters[parameter] = roz;
                names << ":" + parameter;
            }
            where << QString("ROZ in (%1)").arg(names.isEmpty() ? "0" : names.join(','));
        }
    }
    Statement select(transaction, QString("select %1 from %2 where %3").arg(columns, table.table, where.join(" and ")));
    for (const Statement& row : select.execute(parameters)) {
        const ReportKey key{row[0].toInt(), row[1].toInt(), row[2].toInt(), row[3].toInt(),
                            row[4].toInt(), row[5].toInt(), row[6].toInt()};
        std::vector<Decimal>& values = stored[{key, RowCode(row[7].toFloat())}];
        values.resize(table.kgraf, Decimal(0, table.kzpt));
        for (int column = 0; column < table.kgraf; ++column) {
            if (!row[8 + column].isNull())
                values[column] += row[8 + column].toDecimal();
        }
    }
}

class Lines
{
public:
    Lines(const TableFacts& table, const BreakdownChoice& choice, StoredRows& stored)
        : m_table(table)
        , m_choice(choice)
        , m_stored(stored)
        , m_zeros(table.kgraf, Decimal(0, table.kzpt))
    {
    }

    void caption(const LayoutRow& row)
    {
        MemTable::Record record{row.shstr1, row.naim};
        for (int column = 0; column < m_table.kgraf; ++column)
            record << QVariant();
        record << int(BreakdownLine::Caption);
        m_records.push_back(std::move(record));
    }

    std::vector<Decimal> element(const BreakdownNode& node, RowCode code, bool chosen)
    {
        if (node.level == m_choice.low) {
            // Each stored row makes one line: it is let go as the lines grow, which halves the peak of a big table.
            std::vector<Decimal> values = m_stored.take({node.key, code});
            if (values.empty())
                values = m_zeros;
            add(BreakdownLine::Element, node.code, node.name, values);
            return values;
        }
        std::vector<Decimal> sums = m_zeros;
        for (const BreakdownNode& child : node.children) {
            const std::vector<Decimal> values = element(child, code, false);
            for (size_t column = 0; column < sums.size(); ++column)
                sums[column] += values[column];
        }
        if (chosen)
            add(BreakdownLine::Total, node.code, QObject::tr("Всього: ") + node.name, sums);
        else if (m_choice.totals.contains(node.level))
            add(BreakdownLine::Subtotal, node.code, QObject::tr("Разом: ") + node.name, sums);
        return sums;
    }

    std::unique_ptr<MemTable> finish()
    {
        QList<Field> fields{{"SHSTR1", FieldType::Text}, {"NAIM", FieldType::Text}};
        for (int column = 1; column <= m_table.kgraf; ++column)
            fields.push_back({QString("P%1").arg(column), FieldType::Decimal, 0, m_table.kzpt});
        fields.push_back({"KIND", FieldType::Integer});
        auto rows = std::make_unique<MemTable>();
        rows->reset(fields, std::move(m_records));
        return rows;
    }

private:
    void add(BreakdownLine kind, const QString& code, const QString& name, const std::vector<Decimal>& values)
    {
        MemTable::Record record{code, name};
        record.reserve(qsizetype(values.size()) + 3);
        for (const Decimal& value : values)
            record << QVariant::fromValue(value);
        record << int(kind);
        m_records.push_back(std::move(record));
    }

    const TableFacts& m_table;
    const BreakdownChoice& m_choice;
    StoredRows& m_stored;
    const std::vector<Decimal> m_zeros;
    std::vector<MemTable::Record> m_records;
};

} // namespace

std::vector<BreakdownNode> breakdownElements(const BreakdownChoice& choice)
{
    std::vector<BreakdownNode> elements;
    const int year = choice.years.empty() ? 0 : choice.years.front();
    const int section = choice.sections.empty() ? 0 : choice.sections.front().first;
    if (choice.high == rlGod) {
        for (const int each : choice.years)
            elements.push_back({rlGod, ReportKey{each}, QString::number(each), {}});
    } else if (choice.high == rlRoz) {
        for (const auto& [roz, name] : choice.sections)
            elements.push_back({rlRoz, ReportKey{year, roz}, QString::number(roz), name});
    } else if (choice.network) {
        for (const NetworkKey& key : choice.elements) {
            const int node = choice.network->GetLPZ_Node(key);
            if (node != Outline::None)
                elements.push_back(networkNode(*choice.network, node, year, section));
        }
    }
    for (BreakdownNode& element : elements)
        addChildren(choice, element);
    return elements;
}

std::unique_ptr<MemTable> formBreakdown(Transaction& transaction, const TableFacts& table,
                                        const BreakdownChoice& choice, const std::vector<BreakdownNode>& elements,
                                        RunControl& control)
{
    StoredRows stored;
    for (const BreakdownNode& element : elements) {
        if (control.cancelled())
            return nullptr;
        readElement(transaction, table, choice, element, stored);
    }
    Lines lines(table, choice, stored);
    for (const LayoutRow& row : table.layout.rows()) {
        if (control.cancelled())
            return nullptr;
        lines.caption(row);
        for (const BreakdownNode& element : elements)
            lines.element(element, row.code, true);
    }
    return lines.finish();
}

} // namespace breakdown
