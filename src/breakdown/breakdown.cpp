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

/// The lines under the caption of one row of the table; every row has the same.
struct LinePlace
{
    BreakdownLine kind;
    const BreakdownNode* node;
    /// A sum adds up the element lines from this place to its own.
    int first = 0;
};

class Layout
{
public:
    Layout(const BreakdownChoice& choice, const std::vector<BreakdownNode>& elements)
        : m_choice(choice)
    {
        for (const BreakdownNode& element : elements)
            add(element, true);
    }

    const std::vector<LinePlace>& places() const { return m_places; }
    /// The place of a key of the data level; its first one, should it stand twice.
    int placeOf(const ReportKey& key) const { return m_keyPlaces.value(key, -1); }

private:
    void add(const BreakdownNode& node, bool chosen)
    {
        if (node.level == m_choice.low) {
            if (!m_keyPlaces.contains(node.key))
                m_keyPlaces.insert(node.key, int(m_places.size()));
            m_places.push_back({BreakdownLine::Element, &node});
            return;
        }
        const int first = int(m_places.size());
        for (const BreakdownNode& child : node.children)
            add(child, false);
        if (chosen)
            m_places.push_back({BreakdownLine::Total, &node, first});
        else if (m_choice.totals.contains(node.level))
            m_places.push_back({BreakdownLine::Subtotal, &node, first});
    }

    const BreakdownChoice& m_choice;
    std::vector<LinePlace> m_places;
    QHash<ReportKey, int> m_keyPlaces;
};

/// The lines of the breakdown, laid out in the table before any value is read, so that a stored row goes straight to
/// its line and nothing else holds the values.
class Lines
{
public:
    Lines(const TableFacts& table, const BreakdownChoice& choice, const std::vector<BreakdownNode>& elements)
        : m_table(table)
        , m_layout(choice, elements)
        , m_zero(QVariant::fromValue(Decimal(0, table.kzpt)))
    {
    }

    /// False when `control` says cancel.
    bool lay(MemTable& rows, RunControl& control)
    {
        const std::vector<LinePlace>& places = m_layout.places();
        const qsizetype lineCount = m_table.layout.rows().size() * qsizetype(places.size() + 1);
        rows.reserve(int(lineCount));
        m_filled.assign(size_t(lineCount), false);
        // One record of each kind is changed from line to line: the table need not copy a record it can keep as
        // it is.
        MemTable::Record caption(m_table.kgraf + 3);
        caption.back() = int(BreakdownLine::Caption);
        MemTable::Record line(m_table.kgraf + 3, m_zero);
        for (const LayoutRow& row : m_table.layout.rows()) {
            if (control.cancelled())
                return false;
            // A row code that stands twice gets its values in its first row only.
            if (!m_rowStarts.contains(row.code))
                m_rowStarts.insert(row.code, rows.rowCount() + 1);
            caption[0] = row.shstr1;
            caption[1] = row.naim;
            rows.append(caption);
            for (const LinePlace& place : places) {
                line[0] = place.node->code;
                line[1] = lineName(place);
                line.back() = int(place.kind);
                rows.append(line);
            }
        }
        return true;
    }

    /// Adds a stored row to its line, if it has one.
    void add(MemTable& rows, const ReportKey& key, RowCode code, const Statement& row, int firstValue)
    {
        const auto start = m_rowStarts.constFind(code);
        const int place = m_layout.placeOf(key);
        if (start == m_rowStarts.cend() || place < 0)
            return;
        const int line = *start + place;
        // Most lines get one stored row: its values are the line's, with nothing to add them to.
        const bool first = !m_filled[line];
        m_filled[line] = true;
        for (int column = 0; column < m_table.kgraf; ++column) {
            if (row[firstValue + column].isNull())
                continue;
            Decimal value = row[firstValue + column].toDecimal();
            if (!first)
                value += rows.value(line, 2 + column).value<Decimal>();
            rows.setValue(line, 2 + column, QVariant::fromValue(value));
        }
    }

    /// Fills the subtotals and totals from the element lines under them. A sum takes a nested sum as it stands and
    /// the element lines outside any nested sum, so that each element line is read once.
    void sum(MemTable& rows) const
    {
        const std::vector<LinePlace>& places = m_layout.places();
        std::vector<std::vector<Decimal>> sums(places.size());
        for (const int start : std::as_const(m_rowStarts)) {
            for (int place = 0; place < int(places.size()); ++place) {
                if (places[place].kind == BreakdownLine::Element)
                    continue;
                std::vector<Decimal>& total = sums[place];
                total.assign(m_table.kgraf, m_zero.value<Decimal>());
                for (int each = place - 1; each >= places[place].first; --each) {
                    if (places[each].kind != BreakdownLine::Element) {
                        for (int column = 0; column < m_table.kgraf; ++column)
                            total[column] += sums[each][column];
                        each = places[each].first;
                        continue;
                    }
                    for (int column = 0; column < m_table.kgraf; ++column)
                        total[column] += rows.value(start + each, 2 + column).value<Decimal>();
                }
                for (int column = 0; column < m_table.kgraf; ++column)
                    rows.setValue(start + place, 2 + column, QVariant::fromValue(total[column]));
            }
        }
    }

private:
    static QString lineName(const LinePlace& place)
    {
        switch (place.kind) {
        case BreakdownLine::Total:
            return QObject::tr("Всього: ") + place.node->name;
        case BreakdownLine::Subtotal:
            return QObject::tr("Разом: ") + place.node->name;
        default:
            return place.node->name;
        }
    }

    const TableFacts& m_table;
    const Layout m_layout;
    const QVariant m_zero;
    /// The line of each row's caption, plus one.
    QHash<RowCode, int> m_rowStarts;
    /// The lines that a stored row was added to.
    std::vector<bool> m_filled;
};

/// Reads the rows of the element's data level into their lines, in one statement.
void readElement(Transaction& transaction, const TableFacts& table, const BreakdownChoice& choice,
                 const BreakdownNode& element, Lines& lines, MemTable& rows)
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
        lines.add(rows, key, RowCode(row[7].toFloat()), row, 8);
    }
}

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
    QList<Field> fields{{"SHSTR1", FieldType::Text}, {"NAIM", FieldType::Text}};
    for (int column = 1; column <= table.kgraf; ++column)
        fields.push_back({QString("P%1").arg(column), FieldType::Decimal, 0, table.kzpt});
    fields.push_back({"KIND", FieldType::Integer});
    auto rows = std::make_unique<MemTable>(fields);

    // The lines are made and summed in the table itself, which keeps them compactly; no second copy stands beside it.
    const MemTable::Batch batch(*rows);
    Lines lines(table, choice, elements);
    if (!lines.lay(*rows, control))
        return nullptr;
    for (const BreakdownNode& element : elements) {
        if (control.cancelled())
            return nullptr;
        readElement(transaction, table, choice, element, lines, *rows);
    }
    lines.sum(*rows);
    return rows;
}

} // namespace breakdown
