/*
 * Reads and writes the DBF file that carries a report table, addressing its records by report key.
 * indexGroups() passes over the file once, checks it and notes the record numbers of each key;
 * contains(), rows(), hasBlankCodes() and remove() work from that index. append() adds records
 * without entering them in the index. close() packs the file, after which the noted numbers no
 * longer hold. Reading moves the table's current record, on which code(), rowCode() and
 * currentKey() depend.
 */
#include "exchange/data/data_file.h"

#include "dbf/number.h"

#include <QObject>

#include <algorithm>
#include <cmath>
#include <utility>

namespace exchange {

namespace {

// Names and widths in file order. The position counts: NPODRAZD must stay at subdivisionField and
// SHSTR last, since fields are read by number.
constexpr std::array<std::pair<const char*, int>, DataFile::keyFieldCount> keyFields = {
    {{"OGOD", 4}, {"ROZ", 4}, {"OBL", 4}, {"NGR", 4}, {"TER", 4}, {"NLPU", 9}, {"NPODRAZD", 9}, {"SHSTR", 18}}};

const QString subdivisionName = keyFields[DataFile::subdivisionField].first;

// Formats the value into a scratch buffer exactly as wide as the field and keeps only the answer
// whether that worked. The buffer limits a field to 255 characters.
bool fitsField(const dbf::TDBaseFieldDef& field, Decimal value)
{
    std::array<char, 255> cell;
    return dbf::formatDecimal(value, field.Precision, std::span(cell).first(field.Size));
}

} // namespace

DataFile::Codes DataFile::codesOf(const ReportKey& key)
{
    const std::array codes{key.ogod, key.roz, key.obl, key.ngr, key.ter, key.nlpu, key.npodrazd};
    Codes result;
    std::ranges::copy(codes, result.begin());
    return result;
}

dbf::TDBaseFieldDefs DataFile::layout(const QStringList& valueColumns, int len, int kzpt)
{
    dbf::TDBaseFieldDefs fields;
    for (const auto& [name, width] : keyFields)
        fields.push_back({name, dbf::FieldType::Numeric, width});
    for (const QString& name : valueColumns)
        fields.push_back(dbf::TDBaseFieldDef{name, dbf::FieldType::Numeric, len, kzpt}.bounded());
    return fields;
}

// For two value columns the names are the eight key fields, then P1 and P2.
QStringList DataFile::standardColumns(int valueCount)
{
    QStringList names;
    for (const auto& field : keyFields)
        names << field.first;
    for (int column = 1; column <= valueCount; ++column)
        names << u'P' + QString::number(column);
    return names;
}

DataFile::DataFile(dbf::TDBaseTable table)
    : m_table(std::move(table))
    , m_olderLayout(!m_table.FindField(subdivisionName))
{
}

QStringList DataFile::columns() const
{
    QStringList names = m_table.GetFieldNames();
    // The minimum keeps the insertion inside the list when a file has fewer than six fields.
    if (m_olderLayout)
        names.insert(std::min<qsizetype>(subdivisionField, names.size()), subdivisionName);
    return names;
}

bool DataFile::canHold(const dbf::TDBaseFieldDefs& layout) const
{
    // The decimal point takes one character: size 10 with precision 2 leaves 7 whole digits, size
    // 10 with precision 0 leaves 10.
    const auto wholeDigits = [](const auto& field) { return field.Size - field.Precision - (field.Precision > 0); };
    const auto& fields = m_table.FieldDefs();
    if (fields.size() != layout.size())
        return false;
    for (size_t i = 0; i < fields.size(); ++i) {
        // A key field that is too narrow refuses the code that it cannot take, so its width does no harm.
        const bool wideEnough =
            i < keyFieldCount
            || (fields[i].Precision >= layout[i].Precision && wholeDigits(fields[i]) >= wholeDigits(layout[i]));
        if (fields[i].FieldName != layout[i].FieldName || !fields[i].isNumber() || !wideEnough)
            return false;
    }
    return true;
}

bool DataFile::indexGroups(RunControl& control)
{
    // The types are checked before the pass below reads every field as a number.
    for (const auto& field : m_table.FieldDefs()) {
        if (!field.isNumber())
            throw dbf::Error(QObject::tr("%1: поле %2 не є числовим").arg(m_table.TableName(), field.FieldName));
    }

    m_groups.clear();
    const int fieldCount = m_table.FieldCount();
    for (m_table.First(); !m_table.Eof(); m_table.Next()) {
        if (control.cancelled()) {
            // A partial index would make keys further down look absent, so it is dropped.
            m_groups.clear();
            return false;
        }
        Group& group = m_groups[currentKey()];
        group.records.push_back(m_table.RecNo());
        // Looks at the key fields and the row code, and stops at the first blank. The flag is
        // needed because code() and rowCode() turn a blank into 0, after which it cannot be told
        // from a real zero.
        for (int field = 0; field <= rowCodeField() && !group.hasBlankCodes; ++field)
            group.hasBlankCodes = !m_table.number(field);
        // The row code and the figures are read for the check alone and the results dropped. A bad
        // value thus stops the run here, before rows() hands out anything.
        rowCode();
        for (int field = rowCodeField() + 1; field < fieldCount; ++field)
            m_table.number(field);
    }
    return true;
}

FigureRows DataFile::rows(const ReportKey& key, RunControl& control)
{
    FigureRows rows;
    const auto group = m_groups.find(key);
    if (group == m_groups.end())
        return rows;
    const int fieldCount = m_table.FieldCount();
    rows.reserve(group->second.records.size());
    for (const int record : group->second.records) {
        if (control.cancelled())
            break;
        // rowCode() and number() read the current record, so the move comes first.
        m_table.SetRecNo(record);
        FigureRow& row = rows.emplace_back(rowCode());
        // With 11 fields and the row code in field 7, three figures remain; an older file has 10
        // fields, the row code in field 6, and also three.
        row.values.reserve(fieldCount - rowCodeField() - 1);
        for (int field = rowCodeField() + 1; field < fieldCount; ++field)
            row.values.push_back(m_table.number(field));
    }
    return rows;
}

bool DataFile::hasBlankCodes(const ReportKey& key) const
{
    const auto group = m_groups.find(key);
    return group != m_groups.end() && group->second.hasBlankCodes;
}

bool DataFile::fits(size_t column, Decimal figure) const
{
    // Value columns are counted after the key fields, so column 0 is field 8.
    return fitsField(m_table.FieldDefs().at(keyFieldCount + column), figure);
}

void DataFile::append(const Codes& codes, const FigureRows& rows)
{
    // The seven codes and the row codes are all tested before the first Append(), so a code that
    // does not fit throws while the file is still unchanged.
    std::array<Decimal, std::tuple_size_v<Codes>> key;
    for (int field = 0; field < std::ssize(key); ++field)
        key[field] = storableCode(field, codes[field]);
    for (const FigureRow& row : rows)
        storableCode(rowCodeField(), row.code.value());

    for (const FigureRow& row : rows) {
        m_table.Append();
        int field = 0;
        for (const Decimal code : key)
            m_table.setNumber(field++, code);
        m_table.setNumber(field++, Decimal(row.code.whole().value()));
        for (const auto& figure : row.values) {
            // A missing figure is not written, but the field number still advances, which keeps
            // the later figures in their own columns.
            if (figure)
                m_table.setNumber(field, *figure);
            ++field;
        }
        m_table.Post();
    }
}

void DataFile::remove(const ReportKey& key)
{
    // Taking the group out of the index makes contains() false for the key and a second remove()
    // harmless. The file is not packed here, because that would shift the record numbers noted for
    // other keys.
    if (const auto group = m_groups.extract(key)) {
        for (const int record : group.mapped().records) {
            m_table.SetRecNo(record);
            m_table.Delete();
        }
    }
}

void DataFile::close()
{
    m_groups.clear();
    m_table.PackTable();
    m_table.Close();
}

// A blank gives 0. A fraction such as 12.5, or a number outside the range of int, throws instead
// of being cut to another code.
int DataFile::code(int field) const
{
    const Decimal value = m_table.number(field).value_or(Decimal());
    const qint64 whole = dbf::truncated(value);
    if (!dbf::isWhole(value) || !std::in_range<int>(whole))
        throw badCode(field, value);
    return int(whole);
}

RowCode DataFile::rowCode() const
{
    const Decimal value = m_table.number(rowCodeField()).value_or(Decimal());
    const RowCode code(value.toDouble());
    // A fraction too fine for a row code would be rounded into another row.
    if (code.whole() && !dbf::isWhole(value))
        throw badCode(rowCodeField(), value);
    return code;
}

dbf::Error DataFile::badCode(int field, Decimal value) const
{
    return dbf::Error(QObject::tr("%1: запис %2, поле %3: недопустимий код %4")
                          .arg(m_table.TableName(), QString::number(m_table.RecNo()),
                               m_table.FieldDefs()[field].FieldName, value.toString()));
}

ReportKey DataFile::currentKey() const
{
    // In the older layout field 6 is SHSTR, so reading it as the sub-division would split each
    // group by row code.
    return {code(0), code(1), code(2), code(3), code(4), code(5), m_olderLayout ? 0 : code(subdivisionField)};
}

Decimal DataFile::storableCode(int field, double code) const
{
    const auto& def = m_table.FieldDefs()[field];
    // The order of the tests matters: the limit of 1e15 stands before the conversion to qint64, so
    // a huge or infinite value is not converted, and NaN already fails the first comparison. In a
    // field four wide, 1234 is accepted and 12345 throws.
    if (code == std::trunc(code) && std::abs(code) < 1e15 && fitsField(def, Decimal(qint64(code))))
        return Decimal(qint64(code));
    throw dbf::Error(QObject::tr("%1: код %2 не вміщується в поле %3")
                         .arg(m_table.TableName(), QString::number(code, 'g', 15), def.FieldName));
}

} // namespace exchange
