#include "dbf/table.h"

#include "dbf/dos_text.h"
#include "dbf/filter_expression.h"
#include "dbf/header.h"
#include "dbf/memo_file.h"
#include "dbf/number.h"
#include "dbf/record_store.h"
#include "platform/files/code_page.h"
#include "platform/files/file_io.h"
#include "platform/files/file_lock.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <charconv>

namespace dbf {

namespace {

const QString dateFormat = QStringLiteral("yyyyMMdd");

bool isPadding(char c)
{
    return c == ' ' || c == '\0';
}

std::string_view withoutTrailingPadding(std::string_view cell)
{
    return {cell.begin(), std::find_if_not(cell.rbegin(), cell.rend(), isPadding).base()};
}

std::string_view withoutPadding(std::string_view cell)
{
    return withoutTrailingPadding({std::ranges::find_if_not(cell, isPadding), cell.end()});
}

QByteArray bytesOf(std::string_view cell)
{
    return QByteArray(cell.data(), qsizetype(cell.size()));
}

QByteArray readWhole(QFile& file)
{
    try {
        QByteArray contents = file.readAll();
        if (file.error() != QFile::NoError)
            throw Error(file.errorString());
        return contents;
    } catch (const std::bad_alloc&) {
        throw Error(QObject::tr("файл завеликий"));
    }
}

void openAside(QSaveFile& copy, const QString& path)
{
    copy.setFileName(path);
    if (!copy.open(QIODevice::WriteOnly))
        throw Error(copy.errorString());
}

void flush(QSaveFile& copy)
{
    if (!copy.flush() || copy.error() != QFile::NoError)
        throw Error(copy.errorString());
}

void commit(QSaveFile& copy)
{
    if (!copy.commit())
        throw Error(copy.errorString());
}

std::optional<Decimal> toNumber(const QVariant& value)
{
    if (value.typeId() == QMetaType::Float) {
        std::array<char, 32> text;
        return parseDecimal({text.begin(), std::to_chars(text.begin(), text.end(), value.toFloat()).ptr});
    }
    return parseDecimal(value.toString().trimmed().toStdString());
}

bool isBlank(const QVariant& value)
{
    return value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty());
}

} // namespace

struct TDBaseTable::Private
{
    enum class Draft { None, New, Changed };

    [[noreturn]] void fail(const QString& reason) const { throw Error(QFileInfo(path).fileName() + ": " + reason); }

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

    void lock(Access access)
    {
        const QFileInfo info(path);
        const bool exclusive = access == Access::Exclusive;
        if (!info.isFile())
            throw Error(QObject::tr("файл не знайдено"));
        if (exclusive && isReadOnlyFile(path))
            throw Error(QObject::tr("файл має атрибут \"тільки для читання\""));

        file.setFileName(path);
        if (!file.open(exclusive ? QIODevice::ReadWrite | QIODevice::ExistingOnly : QIODevice::ReadOnly))
            throw Error(file.errorString());
        if (!tryLockFile(file, exclusive ? FileLock::Exclusive : FileLock::Shared))
            throw Error(QObject::tr("файл використовується іншим користувачем"));
    }

    void setHeader(Header newHeader)
    {
        header = std::move(newHeader);
        int offset = 1;
        for (const auto& field : header.fields)
            offsets.push_back(std::exchange(offset, offset + field.Size));
    }

    QString memoPath() const
    {
        const QFileInfo info(path);
        return resolvePath(info.dir().filePath(info.completeBaseName() + ".dbt"));
    }

    void loadMemo()
    {
        QFile source(memoPath());
        if (!QFileInfo(source).isFile() || !source.open(QIODevice::ReadOnly))
            throw Error(QObject::tr("не вдається відкрити файл приміток %1").arg(QFileInfo(source).fileName()));
        memo.emplace(readWhole(source), header.hasOldMemo());
    }

    void save(QSaveFile& target)
    {
        header.recordCount = records.count();
        target.write(header.serialize());
        records.writeTo(target);
        target.write(&Header::endOfFile, 1);
        flush(target);
        if (memo) {
            QSaveFile memoTarget;
            openAside(memoTarget, memoPath());
            memoTarget.write(memo->contents());
            commit(memoTarget);
        }
        commit(target);
    }

    void requireExclusive() const
    {
        if (!copy)
            fail(QStringLiteral("Exclusive access is required for this operation."));
    }

    void requireRecord() const
    {
        if (current < 0 || current >= records.count())
            fail(QObject::tr("немає поточного запису"));
    }

    bool isDeleted(int record) const { return *records[record] == Header::deletedRecord; }

    bool isVisible(int record) const
    {
        return !isDeleted(record) && (!filter || filter->matches([&](int field) { return value(record, field); }));
    }

    int firstVisibleFrom(int record) const
    {
        while (record < records.count() && !isVisible(record))
            ++record;
        return record;
    }

    std::string_view cell(int record, int field) const
    {
        return {records[record] + offsets.at(field), size_t(header.fields[field].Size)};
    }

    [[noreturn]] void failCell(int record, int field) const
    {
        fail(QObject::tr("запис %1, поле %2: недопустиме значення \"%3\"")
                 .arg(QString::number(record + 1), header.fields[field].FieldName,
                      decode(bytesOf(cell(record, field))).simplified()));
    }

    QString decode(const QByteArray& text) const { return header.isDosCodePage() ? fromDos(text) : fromAnsi(text); }
    QByteArray encode(const QString& text) const { return header.isDosCodePage() ? toDos(text) : toAnsi(text); }

    std::optional<Decimal> number(int record, int field) const
    {
        const auto text = withoutPadding(cell(record, field));
        if (text.empty() || text == ".")
            return {};
        const auto number = parseDecimal(text);
        if (!number)
            failCell(record, field);
        return number;
    }

    QVariant value(int record, int field) const
    {
        const auto text = withoutPadding(cell(record, field));
        if (text.empty())
            return {};

        switch (header.fields[field].Type) {
        case FieldType::Character:
            return decode(bytesOf(withoutTrailingPadding(cell(record, field))));
        case FieldType::Numeric:
        case FieldType::Float:
            if (const auto exact = number(record, field)) {
                const bool integer = header.fields[field].Precision == 0 && isWhole(*exact);
                return integer ? QVariant(truncated(*exact)) : QVariant(exact->toDouble());
            }
            return {};
        case FieldType::Date:
            if (const auto date = QDate::fromString(QString::fromLatin1(bytesOf(text)), dateFormat); date.isValid())
                return date;
            if (text == "00000000")
                return {};
            break;
        case FieldType::Logical:
            if (text.find_first_of("TtYyFfNn") == 0)
                return text.find_first_of("TtYy") == 0;
            if (text == "?")
                return {};
            break;
        case FieldType::Memo:
            return memoValue(truncated(number(record, field).value_or(Decimal())));
        }
        failCell(record, field);
    }

    QVariant memoValue(qint64 block) const
    {
        const QString text = block == 0 ? QString() : decode(naming([&] { return memo->read(block); }));
        return text.isEmpty() ? QVariant() : QVariant(text);
    }

    std::span<char> draftCell(int field)
    {
        if (draftState == Draft::None)
            fail(QObject::tr("запис не редагується"));
        return {draft.data() + offsets.at(field), size_t(header.fields[field].Size)};
    }

    void setText(int field, const QByteArray& text)
    {
        const auto target = draftCell(field);
        std::ranges::copy(text.leftJustified(std::ssize(target), ' ', true), target.begin());
    }

    [[noreturn]] void failValue(int field, const QString& value) const
    {
        fail(QObject::tr("значення \"%1\" не вміщується в поле %2").arg(value, header.fields[field].FieldName));
    }

    QString path;
    QFile file;                      ///< held open for its lock
    std::unique_ptr<QSaveFile> copy; ///< present while changes are allowed
    Header header;
    std::vector<int> offsets;
    RecordStore records;
    std::optional<MemoFile> memo;
    std::optional<FilterExpression> filter;
    int current = 0;
    QByteArray draft;
    Draft draftState = Draft::None;
    bool changed = false;
};

TDBaseTable::TDBaseTable(const QString& path)
    : d(std::make_unique<Private>())
{
    d->path = resolvePath(path);
}

TDBaseTable::TDBaseTable(TDBaseTable&&) noexcept = default;
TDBaseTable& TDBaseTable::operator=(TDBaseTable&&) noexcept = default;
TDBaseTable::~TDBaseTable() = default;

TDBaseTable TDBaseTable::Open(const QString& path, Access access)
{
    TDBaseTable table(path);
    Private& d = *table.d;
    d.naming([&] {
        d.lock(access);
        QByteArray contents = readWhole(d.file);
        d.setHeader(Header::parse(contents));
        d.records = {d.header.recordSize(), std::move(contents), d.header.firstRecordOffset, d.header.recordCount};
        if (d.header.hasMemo())
            d.loadMemo();
        if (access == Access::Exclusive)
            openAside(*(d.copy = std::make_unique<QSaveFile>()), d.path);
    });
    table.First();
    return table;
}

TDBaseTable TDBaseTable::CreateTableEx(const QString& path, const TDBaseFieldDefs& fields)
{
    TDBaseTable table(path);
    Private& d = *table.d;
    d.naming([&] {
        d.setHeader(Header::create(fields));
        d.records = RecordStore(d.header.recordSize());
        if (QFileInfo(d.path).isFile())
            d.lock(Access::Exclusive);
        openAside(*(d.copy = std::make_unique<QSaveFile>()), d.path);
    });
    if (d.header.hasMemo())
        d.memo.emplace();
    d.changed = true;
    return table;
}

void TDBaseTable::Close()
{
    const auto release = qScopeGuard([this] { d->file.close(); });
    if (const auto copy = std::move(d->copy); copy && d->changed)
        d->naming([&] { d->save(*copy); });
}

QString TDBaseTable::TableName() const
{
    return QFileInfo(d->path).fileName();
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
    return d->firstVisibleFrom(0) == d->records.count();
}

int TDBaseTable::RecNo() const
{
    return d->current + 1;
}

void TDBaseTable::SetRecNo(int number)
{
    d->current = number - 1;
    d->requireRecord();
}

int TDBaseTable::GetExactRecordCount() const
{
    int count = 0;
    for (int record = 0; record < d->records.count(); ++record)
        count += d->isVisible(record);
    return count;
}

void TDBaseTable::SetFilter(const QString& expression)
{
    d->filter.reset();
    if (!expression.isEmpty())
        d->naming([&] { d->filter.emplace(expression, GetFieldNames()); });
    First();
}

bool TDBaseTable::Locate(const QString& fieldNames, const QVariantList& values)
{
    std::vector<std::pair<int, QVariant>> wanted;
    for (const auto& name : fieldNames.split(u';'))
        wanted.emplace_back(FieldByName(name), values.value(std::ssize(wanted)));

    for (int record = d->firstVisibleFrom(0); record < d->records.count(); record = d->firstVisibleFrom(record + 1)) {
        const auto matches = [&](const std::pair<int, QVariant>& term) {
            const auto& [field, value] = term;
            if (isBlank(value))
                return d->value(record, field).isNull();
            if (!FieldDefs()[field].isNumber())
                return d->value(record, field) == value;
            const auto stored = d->number(record, field);
            return stored && stored == toNumber(value);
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
    d->draft.fill(' ', d->records.recordSize());
    d->draftState = Private::Draft::New;
}

void TDBaseTable::Edit()
{
    d->requireExclusive();
    d->requireRecord();
    d->draft = QByteArray(d->records[d->current], d->records.recordSize());
    d->draftState = Private::Draft::Changed;
}

void TDBaseTable::setValue(int field, const QVariant& value)
{
    if (isBlank(value))
        return d->setText(field, {});

    switch (FieldDefs().at(field).Type) {
    case FieldType::Character:
        return d->setText(field, d->encode(value.toString()));
    case FieldType::Numeric:
    case FieldType::Float:
        if (const auto number = toNumber(value))
            return setNumber(field, *number);
        break;
    case FieldType::Date:
        if (const QString text = value.toDate().toString(dateFormat); text.size() == dateFormat.size())
            return d->setText(field, text.toLatin1());
        break;
    case FieldType::Logical:
        return d->setText(field, value.toBool() ? "T" : "F");
    case FieldType::Memo:
        return d->setText(field, QByteArray::number(d->memo->append(d->encode(value.toString())))
                                     .rightJustified(FieldDefs()[field].Size, '0'));
    }
    d->failValue(field, value.toString());
}

void TDBaseTable::setNumber(int field, Decimal number)
{
    const auto& def = FieldDefs().at(field);
    if (!def.isNumber() || !formatDecimal(number, def.Precision, d->draftCell(field)))
        d->failValue(field, number.toString());
}

void TDBaseTable::Post()
{
    d->requireExclusive();
    switch (std::exchange(d->draftState, Private::Draft::None)) {
    case Private::Draft::None:
        return;
    case Private::Draft::New:
        d->current = d->records.count();
        std::ranges::copy(d->draft, d->records.append());
        break;
    case Private::Draft::Changed:
        d->requireRecord();
        std::ranges::copy(d->draft, d->records[d->current]);
        break;
    }
    d->changed = true;
}

void TDBaseTable::Delete()
{
    d->requireExclusive();
    d->requireRecord();
    *d->records[d->current] = Header::deletedRecord;
    d->changed = true;
    Next();
}

void TDBaseTable::PackTable()
{
    d->requireExclusive();
    d->changed |= d->records.removeFlagged(Header::deletedRecord);
    First();
}

} // namespace dbf
