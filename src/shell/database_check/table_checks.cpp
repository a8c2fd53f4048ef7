#include "shell/database_check/table_checks.h"

#include "core/database/connection.h"
#include "core/database/queries.h"
#include "core/database/table_code.h"
#include "core/log.h"
#include "core/report/data_table_recreation.h"
#include "core/report/row_code_checker.h"
#include "core/run_control.h"
#include "exchange/directories/rows/table_sink.h"
#include "shell/database_check/check_choices.h"
#include "shell/database_check/key_columns.h"

#include <QHash>
#include <QObject>
#include <QSet>

#include <algorithm>
#include <array>
#include <bit>
#include <map>

namespace shell {
namespace {

using exchange::quotedName;

/// The key of a stored row, each code a whole number: NLPU in hundredths, SHSTR as the bits of its float, so that two
/// keys are equal exactly when the database's values are.
struct RowKey
{
    std::array<qint64, KeyColumnCount> values{};
    /// A bit for each null value.
    quint16 nulls = 0;

    bool isNull(int column) const { return nulls & (1u << column); }
    bool operator==(const RowKey&) const = default;
    bool operator<(const RowKey& other) const { return std::tie(nulls, values) < std::tie(other.nulls, other.values); }

    /// The same key without the row code.
    RowKey codes() const
    {
        RowKey key = *this;
        key.values[Row] = 0;
        key.nulls &= ~(1u << Row);
        return key;
    }
    float rowCode() const { return std::bit_cast<float>(quint32(values[Row])); }
};

size_t qHash(const RowKey& key, size_t seed = 0)
{
    return qHashMulti(seed, qHashRange(key.values.begin(), key.values.end()), key.nulls);
}

/// A network node by its codes down to its level.
struct NodeKey
{
    std::array<qint64, 5> codes{};
    int levels = 0;
    bool operator==(const NodeKey&) const = default;
};

size_t qHash(const NodeKey& key, size_t seed = 0)
{
    return qHashMulti(seed, qHashRange(key.codes.begin(), key.codes.end()), key.levels);
}

/// Nothing when one of the codes down to the level is null: such a key names no node.
std::optional<NodeKey> nodeOf(const RowKey& key, int levels)
{
    NodeKey node{{}, levels};
    for (int level = 0; level < levels; ++level) {
        if (key.isNull(Region + level))
            return {};
        node.codes[level] = key.values[Region + level];
    }
    return node;
}

qint64 hundredths(const Statement::Field& field)
{
    return field.toDecimal().withScale(2).unscaled();
}

QString codeText(const RowKey& key, int column)
{
    if (key.isNull(column))
        return {};
    if (column == Row)
        return RowCode(key.rowCode()).toString();
    if (column == Facility) {
        const qint64 value = key.values[column];
        return value % 100 == 0 ? QString::number(value / 100) : QString::number(double(value) / 100, 'f', 2);
    }
    return QString::number(key.values[column]);
}

QVariant codeValue(const RowKey& key, int column)
{
    if (key.isNull(column))
        return {};
    if (column == Facility)
        return double(key.values[column]) / 100;
    return key.values[column];
}

/// "Рік: 2023; Розріз: 0; … ; Рядок: 5.3", as far as the row code when `withRow`.
QString keyText(const RowKey& key, bool withRow)
{
    const QStringList labels{QObject::tr("Рік: "),         QObject::tr("; Розріз: "),    QObject::tr("; Область: "),
                             QObject::tr("; Група: "),     QObject::tr("; Територія: "), QObject::tr("; ЛПЗ: "),
                             QObject::tr("; Підрозділ: "), QObject::tr("; Рядок: ")};
    QString text;
    for (int column = 0; column < (withRow ? KeyColumnCount : CodeCount); ++column)
        text += labels[column] + codeText(key, column);
    return text;
}

/// What is wrong with a key whose network codes name no node: the lowest level that is missing when the codes
/// have the usual form, and otherwise only that the codes are wrong. Nothing for a key of the whole country, unless
/// that counts as a fault.
std::optional<QString> networkFaultText(const RowKey& key, bool countUkraine)
{
    bool allPresent = true;
    bool allZero = true;
    for (int level = 0; level < 5; ++level) {
        allPresent = allPresent && !key.isNull(Region + level);
        allZero = allZero && !key.isNull(Region + level) && key.values[Region + level] == 0;
    }
    if (!allPresent || allZero) {
        if (allPresent && !countUkraine)
            return {};
        return QObject::tr("Невірний код");
    }
    int positive = 0;
    while (positive < 5 && key.values[Region + positive] > 0)
        ++positive;
    for (int level = positive; level < 5; ++level) {
        if (key.values[Region + level] != 0)
            return QString();
    }
    switch (positive) {
    case 1:
        return QObject::tr("Відсутній код області");
    case 2:
        return QObject::tr("Відсутній код групи");
    case 3:
        return QObject::tr("Відсутній код території");
    case 4:
        return QObject::tr("Відсутній код ЛПЗ");
    case 5:
        return QObject::tr("Відсутній код Підрозділу");
    }
    return QString();
}

/// The report tables as STABLES names them, once each in the order of their codes, with their forms.
struct ReportTable
{
    QString name;
    QString form;
};

QList<ReportTable> reportTables(Transaction& transaction)
{
    QList<ReportTable> tables;
    QSet<QString> seen;
    for (const Statement& row :
         transaction.query("select upper(trim(TABL)), trim(SHIFR) from STABLES where TABL is not null order by 1, 2")) {
        const QString name = row[0].toString();
        if (!seen.contains(name)) {
            seen.insert(name);
            tables.append({name, row[1].toString()});
        }
    }
    return tables;
}

QSet<QString> userTables(Transaction& transaction)
{
    const QStringList names = transaction.texts("select trim(rdb$relation_name) from rdb$relations "
                                                "where rdb$system_flag = 0 and rdb$view_blr is null");
    return {names.begin(), names.end()};
}

/// The tables that hold the key columns of report data and name none of the program's own objects: only these are
/// read by their keys, and only these does a clean-up change. A table code comes from a directory that a file may fill.
QSet<QString> dataTables(Transaction& transaction)
{
    QStringList names;
    for (const QString& name : transaction.texts(
             QString("select trim(rf.rdb$relation_name) from rdb$relation_fields rf join rdb$relations r on "
                     "r.rdb$relation_name = rf.rdb$relation_name where r.rdb$system_flag = 0 and r.rdb$view_blr is "
                     "null and trim(rf.rdb$field_name) in ('%1') group by rf.rdb$relation_name having count(*) = %2")
                 .arg(keyColumns.join("', '"))
                 .arg(KeyColumnCount))) {
        if (!isProgramObjectName(name))
            names << name;
    }
    return {names.begin(), names.end()};
}

/// A name of the database that may be a report table's.
bool mayBeReportTable(const QString& name)
{
    return (name.startsWith(u'F') || name.startsWith(u'P')) && !name.startsWith(QLatin1String("PMAKET"));
}

/// The network directories and sections, read once for all tables.
struct Directories
{
    QSet<NodeKey> nodes;
    /// The section numbers of each form.
    QHash<QString, QSet<qint64>> sections;

    explicit Directories(Transaction& transaction)
    {
        const auto read = [&](const QString& sql, int levels) {
            for (const Statement& row : transaction.query(sql)) {
                NodeKey node{{}, levels};
                for (int level = 0; level < levels; ++level)
                    node.codes[level] = level == 3 ? hundredths(row[level]) : row[level].toInt64();
                nodes.insert(node);
            }
        };
        read("select OBL from SOBL", 1);
        read("select OBL, NGR from SGRUP", 2);
        read("select OBL, NGR, TER from STER", 3);
        read("select OBL, NGR, TER, NLPU from SLPU", 4);
        read("select OBL, NGR, TER, NLPU, PODRAZD from SPODRAZD", 5);
        for (const Statement& row : transaction.query("select trim(SHIFR), NOMRAZ from SPRAZ"))
            sections[row[0].toString()].insert(row[1].toInt64());
    }

    /// Whether a level below the key's region names no node, a null code counting as such a level.
    bool missesNode(const RowKey& key) const
    {
        for (int levels = 1; levels <= 5; ++levels) {
            const int column = Region + levels - 1;
            if (!key.isNull(column) && key.values[column] == 0)
                continue;
            const auto node = nodeOf(key, levels);
            if (!node || !nodes.contains(*node))
                return true;
        }
        return false;
    }
};

} // namespace

/// What the reading of one table found.
struct TableChecks::Scan
{
    QString table;
    /// Keys stored more than once, with their counts.
    std::map<RowKey, int> doubled;
    /// Keys whose row code the layout lacks.
    std::vector<RowKey> foreign;
    /// The distinct keys without the row code.
    std::vector<RowKey> codes;
};

TableChecks::TableChecks()
    : m_faults({{"NAME", FieldType::Text, 31}, {"TEXT", FieldType::Text, 512}})
    , m_keyFaults({{"TABL", FieldType::Text, 8},
                   {"OGOD", FieldType::Integer},
                   {"ROZ", FieldType::Integer},
                   {"OBL", FieldType::Integer},
                   {"NGR", FieldType::Integer},
                   {"TER", FieldType::Integer},
                   {"NLPU", FieldType::Double},
                   {"NPODRAZD", FieldType::Double},
                   {"NAZV", FieldType::Text, 512}})
{
}

QList<std::pair<QString, QString>> undescribedTables(Transaction& transaction)
{
    QHash<QString, QString> formOf;
    for (const ReportTable& table : reportTables(transaction))
        formOf.insert(table.name, table.form);
    const QStringList formList = transaction.texts("select trim(SHIFR) from SFORMS");
    const QSet<QString> forms(formList.begin(), formList.end());

    QStringList names = userTables(transaction).values();
    names.removeIf([](const QString& name) { return !mayBeReportTable(name); });
    names.sort();

    QList<std::pair<QString, QString>> faults;
    for (const QString& name : names) {
        bool formKnown = false;
        if (const auto form = formOf.find(name); form != formOf.end()) {
            // The form of a described table is the one that STABLES gives, whatever the length of its code.
            formKnown = forms.contains(*form);
        } else {
            faults.append({name, QObject::tr("Опис таблиці відсуній у довіднику таблиць")});
            // Without a description the form can only be read off the name, as a code of three or four characters.
            formKnown = forms.contains(name.left(name.size() <= 7 ? 3 : 4));
        }
        if (!formKnown)
            faults.append({name, QObject::tr("Опис таблиці відсуній у довіднику форм")});
    }
    return faults;
}

/// A table whose re-creation was interrupted may be half dropped, and its rows wait elsewhere: it is finished before
/// the table is read, or the table is left out of the check.
void TableChecks::settleRecreations()
{
    QStringList tables;
    try {
        tables = unsettledRecreations(GetDatabase());
    } catch (const DatabaseError& error) {
        logDatabaseError(error);
        m_faults.append({QString(), error.message()});
        return;
    }
    for (const QString& table : tables) {
        try {
            if (settleRecreation(GetDatabase(), TableCode(table)))
                m_faults.append(
                    {table,
                     QObject::tr("Перестворення таблиці було перервано. Його завершено, рядки таблиці збережено.")});
        } catch (const DatabaseError& error) {
            LogStr(table + ": " + error.message());
            m_unsettled << table;
            m_faults.append(
                {table,
                 QObject::tr("Перестворення таблиці не завершено, таблицю не перевірено: %1").arg(error.message())});
        }
    }
}

void TableChecks::checkUndescribed(Transaction& transaction)
{
    for (const auto& [name, text] : undescribedTables(transaction))
        m_faults.append({name, text});
}

void TableChecks::checkStructure(Transaction& transaction)
{
    QHash<QString, std::pair<int, int>> shapes;
    for (const Statement& row : transaction.query(
             "select upper(trim(TABL)), coalesce(KGRAF, 0), coalesce(KZPT, 0) from STABLES where TABL is not null"))
        shapes.insert(row[0].toString(), {row[1].toInt(), row[2].toInt()});

    struct Columns
    {
        QStringList names;
        QList<int> scales;
    };
    std::map<QString, Columns> tables;
    for (const Statement& row : transaction.query(
             "select trim(rf.rdb$relation_name), trim(rf.rdb$field_name), coalesce(f.rdb$field_scale, 0) "
             "from rdb$relation_fields rf join rdb$relations r on r.rdb$relation_name = rf.rdb$relation_name "
             "join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
             "where r.rdb$system_flag = 0 and r.rdb$view_blr is null "
             "order by rf.rdb$relation_name, rf.rdb$field_position")) {
        Columns& columns = tables[row[0].toString()];
        columns.names << row[1].toString();
        columns.scales << row[2].toInt();
    }
    const QSet<QString> withKeys = dataTables(transaction);
    for (const auto& [name, columns] : tables) {
        const auto shape = shapes.find(name);
        if (!mayBeReportTable(name) || shape == shapes.end() || m_unsettled.contains(name))
            continue;
        const auto [kgraf, kzpt] = *shape;
        bool wrong = columns.names.size() != kgraf + KeyColumnCount;
        for (int i = KeyColumnCount; !wrong && i < columns.names.size(); ++i) {
            wrong = columns.names[i] != "P" + QString::number(i - KeyColumnCount + 1) || columns.scales[i] != -kzpt;
        }
        if (wrong) {
            if (withKeys.contains(name))
                m_badStructure << name;
            m_faults.append({name, QObject::tr("Структура таблиці не відповідає опису!")});
        }
    }
}

void TableChecks::scanTables(const CheckChoices& choices, Transaction& transaction, RunControl& control)
{
    const bool duplicates = choices[14];
    const bool rowCodes = choices[21];
    const bool keys = choices[16];
    if (!duplicates && !rowCodes && !keys)
        return;

    const QSet<QString> readable = dataTables(transaction);
    std::optional<Directories> directories;
    if (keys)
        directories.emplace(transaction);
    TShStrChecker checker(transaction);

    QList<ReportTable> tables = reportTables(transaction);
    tables.removeIf(
        [&](const ReportTable& table) { return !readable.contains(table.name) || m_unsettled.contains(table.name); });
    control.startProgress(QObject::tr("Перевірка таблиць"), int(tables.size()));

    std::vector<Scan> scans;
    std::vector<std::pair<QString, RowKey>> sectionFaults;
    for (const ReportTable& table : tables) {
        control.setProgressText(table.name);
        const bool checksRows = rowCodes
                                && (table.name.startsWith(u'F')
                                    || (choices[CheckChoices::WithIndicatorTables] && table.name.startsWith(u'P')));
        QSet<float> valid;
        if (checksRows) {
            checker.LoadShStrs(table.name);
            for (const RowCode code : checker.codes())
                valid.insert(code.value());
        }

        // In key order, so that the rows of a key come together and a table of any size costs no memory.
        Scan scan{table.name, {}, {}, {}};
        const auto settle = [&](const RowKey& key, int count) {
            if (duplicates && count > 1)
                scan.doubled.emplace(key, count);
            if (checksRows && (key.isNull(Row) || !valid.contains(key.rowCode())))
                scan.foreign.push_back(key);
            if (keys && (scan.codes.empty() || scan.codes.back() != key.codes()))
                scan.codes.push_back(key.codes());
        };
        const QString columns = keyColumns.join(", ");
        Statement rows(transaction, "select " + columns + " from " + quotedName(table.name) + " order by " + columns);
        rows.execute();
        RowKey previous;
        int count = 0;
        while (rows.next()) {
            RowKey key;
            for (int column = 0; column < KeyColumnCount; ++column) {
                const Statement::Field field = rows[column];
                if (field.isNull())
                    key.nulls |= 1u << column;
                else if (column == Facility)
                    key.values[column] = hundredths(field);
                else if (column == Row)
                    // The engine sorts -0 with 0, which are one code.
                    key.values[column] = std::bit_cast<quint32>(field.toFloat() + 0.0f);
                else
                    key.values[column] = field.toInt64();
            }
            if (count > 0 && key != previous) {
                settle(previous, count);
                count = 0;
            }
            previous = key;
            ++count;
        }
        if (count > 0)
            settle(previous, count);
        std::sort(scan.foreign.begin(), scan.foreign.end());
        std::sort(scan.codes.begin(), scan.codes.end());
        scan.codes.erase(std::unique(scan.codes.begin(), scan.codes.end()), scan.codes.end());

        if (keys) {
            const QSet<qint64> sections = directories->sections.value("F" + table.form.mid(1));
            for (const RowKey& key : scan.codes) {
                if (key.isNull(Section) || (key.values[Section] != 0 && !sections.contains(key.values[Section])))
                    sectionFaults.emplace_back(table.name, key);
            }
            std::erase_if(scan.codes, [&](const RowKey& key) { return !directories->missesNode(key); });
        }
        scans.push_back(std::move(scan));
        control.advance();
        control.cancelled();
    }

    for (const Scan& scan : scans) {
        for (const auto& [key, count] : scan.doubled)
            m_faults.append({scan.table, QObject::tr("Рядки з однаковими реквізитами! ") + keyText(key, true)
                                             + QObject::tr("; Кількість: ") + QString::number(count)});
        if (!scan.doubled.empty())
            m_doubleRows << scan.table;
    }
    for (const Scan& scan : scans) {
        for (const RowKey& key : scan.foreign)
            m_faults.append({scan.table, QObject::tr("Рядок відсутній в довіднику рядків! ") + keyText(key, true)});
        if (!scan.foreign.empty())
            m_foreignRows << scan.table;
    }
    if (!keys)
        return;

    QHash<std::pair<QString, RowKey>, int> keyFaultRows;
    const auto addKeyFault = [&](const QString& table, const RowKey& key, const QString& text) {
        QVariantList record{table};
        QStringList pieces{table};
        for (int column = 0; column < CodeCount; ++column) {
            record << codeValue(key, column);
            pieces << codeText(key, column);
        }
        record << text;
        keyFaultRows.insert({table, key}, m_keyFaults.append(record));
        m_badKeys << pieces.join(u'|');
    };
    for (const Scan& scan : scans) {
        for (const RowKey& key : scan.codes) {
            if (const auto text = networkFaultText(key, choices[CheckChoices::CountUkraine]))
                addKeyFault(scan.table, key, *text);
        }
    }
    const QString sectionMissing = QObject::tr("Розріз відсутній в довіднику");
    for (const auto& [table, key] : sectionFaults) {
        if (const auto row = keyFaultRows.find({table, key}); row != keyFaultRows.end())
            m_keyFaults.setValue(*row, "NAZV", m_keyFaults.text(*row, "NAZV") + "; " + sectionMissing);
        else
            addKeyFault(table, key, sectionMissing);
    }
}

void TableChecks::check(const CheckChoices& choices, RunControl& control)
{
    m_faults.clear();
    m_keyFaults.clear();
    m_doubleRows.clear();
    m_foreignRows.clear();
    m_badStructure.clear();
    m_badKeys.clear();
    m_unsettled.clear();

    settleRecreations();
    {
        Transaction transaction(GetDatabase(), Transaction::Read);
        MemTable::Batch faultsBatch(m_faults);
        MemTable::Batch keysBatch(m_keyFaults);
        if (choices[13])
            checkUndescribed(transaction);
        control.cancelled();
        scanTables(choices, transaction, control);
        if (choices[15])
            checkStructure(transaction);
    }
    m_faults.setCurrentRow(0);
    m_keyFaults.setCurrentRow(0);
}

} // namespace shell
