/*
 * Implements a table as a cursor over stored records. The header gives the place of each field,
 * the record store gives the bytes, and the codec turns cells into values and back. Append or Edit
 * prepares a draft record, the setters write into its cells, and Post copies it into the store.
 * Close passes header, records and memos to the file if the table is writable and something
 * changed. Deleting only flags a record until PackTable drops it.
 */
#include "dbf/table.h"

#include "dbf/cell_codec.h"
#include "dbf/filter_expression.h"
#include "dbf/table_file.h"

#include <QObject>
#include <QScopeGuard>

#include <algorithm>

namespace dbf {

struct TDBaseTable::Private
{
    // New is to be added at the end by Post; Changed is to go over the current record.
    enum class Draft { None, New, Changed };

    explicit Private(const QString& path)
        : file(path)
    {
    }

    // Being noreturn, it lets the functions below end in a catch block without returning a value.
    [[noreturn]] void fail(const QString& reason) const { throw Error(file.name() + ": " + reason); }

    /// Runs a step whose failures do not name the file yet.
    template <typename Step>
    auto naming(Step step) const
    {
        try {
            return step();
        } catch (const Error& error) {
            fail(QString::fromUtf8(error.what()));
        }
    }

    /// Gives the field and the cell's bytes to a function of the codec, and names the record when that fails.
    template <typename Read, typename... Arguments>
    auto readCell(int record, int field, Read read, const Arguments&... arguments) const
    {
        const TDBaseFieldDef& def = header.fields.at(field);
        try {
            // The cell points into the window of the record store, so it must be used up before
            // another record is asked for.
            return (codec.*read)(def, {recordAt(record) + offsets[field], size_t(def.Size)}, arguments...);
        } catch (const Error& error) {
            fail(QObject::tr("запис %1, %2").arg(record + 1).arg(QString::fromUtf8(error.what())));
        }
    }

    QVariant value(int record, int field) const { return readCell(record, field, &CellCodec::value); }
    std::optional<Decimal> number(int record, int field) const { return readCell(record, field, &CellCodec::number); }

    void setHeader(Header newHeader)
    {
        header = std::move(newHeader);
        codec.dosCodePage = header.isDosCodePage();
        // The flag byte comes first, so widths 5 and 8 give the offsets 1 and 6. Offsets are only
        // added, which is why a table sets its header once.
        int offset = 1;
        for (const auto& field : header.fields)
            offsets.push_back(std::exchange(offset, offset + field.Size));
    }

    void requireExclusive() const
    {
        if (!file.isWritable())
            fail(QStringLiteral("Exclusive access is required for this operation."));
    }

    void requireRecord() const
    {
        // A position equal to the count is the end of the table, not a record.
        if (current < 0 || current >= records.count())
            fail(QObject::tr("немає поточного запису"));
    }

    const char* recordAt(int record) const
    {
        return naming([&] { return records[record]; });
    }

    bool isDeleted(int record) const { return *recordAt(record) == Header::deletedRecord; }

    bool isVisible(int record) const
    {
        // The flag is tested first, so a filter never decodes the cells of a deleted record.
        return !isDeleted(record) && (!filter || filter->matches([&](int field) { return value(record, field); }));
    }

    int firstVisibleFrom(int record) const
    {
        // Without a visible record the result is the record count, which is what Eof tests for.
        while (record < records.count() && !isVisible(record))
            ++record;
        return record;
    }

    std::span<char> draftCell(int field)
    {
        if (draftState == Draft::None)
            fail(QObject::tr("запис не редагується"));
        // offsets.at refuses a field number out of range before the field list is indexed with it.
        return {draft.data() + offsets.at(field), size_t(header.fields[field].Size)};
    }

    TableFile file;
    Header header;
    // Start of each field within a record, in the order of header.fields.
    std::vector<int> offsets;
    RecordStore records;
    CellCodec codec;
    std::optional<FilterExpression> filter;
    // Counted from 0 over all records, deleted and filtered ones included; RecNo adds 1.
    int current = 0;
    // A whole record with its flag byte, so Post can copy it as it is.
    QByteArray draft;
    Draft draftState = Draft::None;
    bool changed = false;
};

TDBaseTable::TDBaseTable(const QString& path)
    : d(std::make_unique<Private>(path))
{
}

TDBaseTable::TDBaseTable(TDBaseTable&&) noexcept = default;
TDBaseTable& TDBaseTable::operator=(TDBaseTable&&) noexcept = default;
TDBaseTable::~TDBaseTable() = default;

TDBaseTable TDBaseTable::Open(const QString& path, Access access)
{
    TDBaseTable table(path);
    Private& d = *table.d;
    d.naming([&] {
        // The header comes first: the size and place of the records, and the form of the memos,
        // are taken from it.
        d.setHeader(Header::parse(d.file.open(access == Access::Exclusive)));
        d.records = {d.header.recordSize(), d.file.path(), d.header.firstRecordOffset, d.header.recordCount};
        if (d.header.hasMemo())
            d.codec.memos.emplace(d.file.readMemos(), d.header.hasOldMemo());
    });
    // Record 0 may be deleted, so the cursor has to look for the first visible one.
    table.First();
    return table;
}

TDBaseTable TDBaseTable::CreateTableEx(const QString& path, const TDBaseFieldDefs& fields)
{
    TDBaseTable table(path);
    Private& d = *table.d;
    d.naming([&] {
        // Unusable fields throw here, before the file is opened for rewriting.
        d.setHeader(Header::create(fields));
        d.records = RecordStore(d.header.recordSize());
        d.file.openToRewrite();
    });
    if (d.header.hasMemo())
        d.codec.memos.emplace();
    // Makes Close write the file even if no record is ever posted.
    d.changed = true;
    return table;
}

void TDBaseTable::Close()
{
    // The file is released on every way out, also when replacing it throws. A draft that was not
    // posted is not saved.
    const auto release = qScopeGuard([this] { d->file.release(); });
    if (!d->file.isWritable() || !d->changed)
        return;
    // The header still has the count from opening, and this is the number that gets written.
    d->header.recordCount = d->records.count();
    d->naming([&] { d->file.replace(d->header, d->records, d->codec.memos); });
}

QString TDBaseTable::TableName() const
{
    return d->file.name();
}

bool TDBaseTable::isDosCodePage() const
{
    return d->header.isDosCodePage();
}

const TDBaseFieldDefs& TDBaseTable::FieldDefs() const
{
    return d->header.fields;
}

int TDBaseTable::FieldCount() const
{
    return int(FieldDefs().size());
}

QStringList TDBaseTable::GetFieldNames() const
{
    QStringList names;
    for (const auto& field : FieldDefs())
        names.append(field.FieldName);
    return names;
}

std::optional<int> TDBaseTable::FindField(const QString& name) const
{
    const auto& fields = FieldDefs();
    // The name is put through storedFieldName first, since the comparison itself is exact.
    const auto found = std::ranges::find(fields, storedFieldName(name), &TDBaseFieldDef::FieldName);
    return found == fields.end() ? std::nullopt : std::optional(int(found - fields.begin()));
}

int TDBaseTable::FieldByName(const QString& name) const
{
    const auto field = FindField(name);
    if (!field)
        d->fail(QObject::tr("відсутнє поле %1").arg(name));
    return *field;
}

void TDBaseTable::First()
{
    d->current = d->firstVisibleFrom(0);
}

void TDBaseTable::Next()
{
    if (!Eof())
        d->current = d->firstVisibleFrom(d->current + 1);
}

bool TDBaseTable::Eof() const
{
    return d->current >= d->records.count();
}

bool TDBaseTable::IsEmpty() const
{
    // Searches from the start whatever the cursor is, so a table whose records are all deleted or
    // filtered out is empty too.
    return d->firstVisibleFrom(0) == d->records.count();
}

int TDBaseTable::RecNo() const
{
    return d->current + 1;
}

void TDBaseTable::SetRecNo(int number)
{
    // Takes 1 to the record count, and may land on a deleted or filtered record, which First and
    // Next would skip.
    d->current = number - 1;
    d->requireRecord();
}

int TDBaseTable::GetExactRecordCount() const
{
    int count = 0;
    // Runs through the whole table and applies the filter to each record that is not deleted.
    for (int record = 0; record < d->records.count(); ++record)
        count += d->isVisible(record);
    return count;
}

void TDBaseTable::SetFilter(const QString& expression)
{
    // The old filter goes first, so a malformed expression leaves the table without any filter.
    d->filter.reset();
    if (!expression.isEmpty())
        d->naming([&] { d->filter.emplace(expression, GetFieldNames()); });
    // The current record may not pass the new filter.
    First();
}

bool TDBaseTable::Locate(const QString& fieldNames, const QVariantList& values)
{
    std::vector<std::pair<int, QVariant>> wanted;
    // The size before adding is the index of the matching value. A name without one, as in "A;B"
    // with a single value, gets an invalid QVariant.
    for (const auto& name : fieldNames.split(u';'))
        wanted.emplace_back(FieldByName(name), values.value(std::ssize(wanted)));

    // The search starts at the first visible record, not at the cursor, and moves the cursor only
    // on a match.
    for (int record = d->firstVisibleFrom(0); record < d->records.count(); record = d->firstVisibleFrom(record + 1)) {
        const auto matches = [&](const std::pair<int, QVariant>& term) {
            return d->readCell(record, term.first, &CellCodec::holds, term.second);
        };
        if (std::ranges::all_of(wanted, matches)) {
            d->current = record;
            return true;
        }
    }
    return false;
}

QVariant TDBaseTable::value(int field) const
{
    d->requireRecord();
    return d->value(d->current, field);
}

std::optional<Decimal> TDBaseTable::number(int field) const
{
    d->requireRecord();
    return d->number(d->current, field);
}

void TDBaseTable::checkValues() const
{
    // Decodes each cell only for the error it may throw and discards the result. The filter is
    // ignored, but deleted records are left out.
    for (int record = 0; record < d->records.count(); ++record) {
        if (d->isDeleted(record))
            continue;
        for (int field = 0; field < FieldCount(); ++field) {
            if (FieldDefs()[field].isNumber())
                d->number(record, field);
            else
                d->value(record, field);
        }
    }
}

void TDBaseTable::Append()
{
    d->requireExclusive();
    // Blanks also set the flag byte to liveRecord. The cursor stays where it is until Post.
    d->draft.fill(' ', d->records.recordSize());
    d->draftState = Private::Draft::New;
}

void TDBaseTable::Edit()
{
    d->requireExclusive();
    d->requireRecord();
    // A copy, because the store's bytes are valid only until another record is asked for.
    d->draft = QByteArray(d->recordAt(d->current), d->records.recordSize());
    d->draftState = Private::Draft::Changed;
}

void TDBaseTable::setValue(int field, const QVariant& value)
{
    const auto cell = d->draftCell(field);
    d->naming([&] { d->codec.setValue(FieldDefs()[field], cell, value); });
}

void TDBaseTable::setNumber(int field, Decimal number)
{
    const auto cell = d->draftCell(field);
    d->naming([&] { CellCodec::setNumber(FieldDefs()[field], cell, number); });
}

void TDBaseTable::Post()
{
    d->requireExclusive();
    // The state is cleared before anything is written, so a second Post does nothing.
    switch (std::exchange(d->draftState, Private::Draft::None)) {
    case Private::Draft::None:
        return;
    case Private::Draft::New:
        // Taken before append raises the count, so it is the index of the new record.
        d->current = d->records.count();
        std::ranges::copy(d->draft, d->naming([&] { return d->records.append(); }));
        break;
    case Private::Draft::Changed:
        // Checked again, as the cursor may have passed the last record since Edit.
        d->requireRecord();
        std::ranges::copy(d->draft, d->naming([&] { return d->records.change(d->current); }));
        break;
    }
    d->changed = true;
}

void TDBaseTable::Delete()
{
    d->requireExclusive();
    // Only the first byte of the record is overwritten below; its fields stay in the store until
    // PackTable.
    d->requireRecord();
    *d->naming([&] { return d->records.change(d->current); }) = Header::deletedRecord;
    d->changed = true;
    Next();
}

void TDBaseTable::PackTable()
{
    d->requireExclusive();
    // Or-ed in, so that finding nothing to drop does not erase the mark of earlier changes.
    d->changed |= d->naming([&] { return d->records.removeFlagged(Header::deletedRecord); });
    // Dropping records shifts the later ones, so the old position may now mean another record.
    First();
}

} // namespace dbf
