/*
 * Turns the first bytes of a table file into a Header and back. They are laid out in 32-byte
 * entries: the first holds the version, counts and sizes, and those after it describe one field
 * each, up to a 0x0D byte. Parsing checks the stored record size against the fields and then walks
 * the record flags, so damage is met before a Header is handed out. Creating checks the limits
 * that the 16-bit sizes set, and serializing writes the same layout.
 */
#include "dbf/header.h"

#include "dbf/error.h"
#include "platform/files/code_page.h"

#include <QDate>
#include <QIODevice>
#include <QObject>
#include <QSet>
#include <QtEndian>

#include <algorithm>

namespace dbf {

namespace {

constexpr int entrySize = 32;
constexpr char endOfFields = 0x0D;

constexpr quint8 plainVersion = 0x03;
constexpr quint8 oldMemoVersion = 0x83;
constexpr quint8 memoVersion = 0x8B;
constexpr quint8 windows1251 = 0xC9;

namespace head {
// Byte positions in the first entry. The date takes three bytes, and the numbers are
// little-endian.
constexpr int date = 1;
constexpr int recordCount = 4;
constexpr int size = 8;
constexpr int recordSize = 10;
constexpr int language = 29;
} // namespace head

namespace descriptor {
constexpr int nameSize = 11;
constexpr int type = 11;
constexpr int size = 16;
constexpr int decimals = 17;
} // namespace descriptor

Error damagedHeader()
{
    return Error(QObject::tr("заголовок файлу пошкоджений"));
}

TDBaseFieldDef parseField(const char* entry)
{
    // The name ends at a zero byte or after 11 bytes, whichever comes first; a name that fills all
    // 11 has no zero, and the type byte follows it directly.
    const TDBaseFieldDef field{fromAnsi(QByteArray(entry, qstrnlen(entry, descriptor::nameSize))).trimmed().toUpper(),
                               FieldType(entry[descriptor::type]), quint8(entry[descriptor::size]),
                               quint8(entry[descriptor::decimals])};
    // The cast above accepts any byte, so the type is checked before anything depends on it.
    if (std::string_view("CNFDLM").find(char(field.Type)) == std::string_view::npos)
        throw Error(QObject::tr("тип поля %1 не підтримується").arg(field.FieldName));

    // The decimals of a number must be fewer than its width. Any other type passes only when
    // bounded() leaves its size as it is.
    const bool sound = field.isNumber() ? field.Precision < field.Size : field.Size == field.bounded().Size;
    if (field.FieldName.isEmpty() || !sound)
        throw damagedHeader();
    return field;
}

/// The bytes at the position; fewer where the file ends before.
QByteArray readAt(QIODevice& file, qint64 position, qint64 size)
{
    return file.seek(position) ? file.read(size) : QByteArray();
}

/// Anything may follow the last record, except more records. The flags are read a block at a time.
void checkRecords(QIODevice& file, const Header& header, qint64 declaredCount)
{
    const qint64 size = header.recordSize();
    // Computed in 64 bits, since a 32-bit count times a 16-bit record size does not fit in 32. The
    // count must also fit the int that Header keeps.
    const qint64 end = header.firstRecordOffset + declaredCount * size;
    if (end > file.size() || declaredCount > std::numeric_limits<int>::max())
        throw Error(QObject::tr("файл неповний: записів менше, ніж вказано в заголовку"));

    const auto isFlag = [](char c) { return c == Header::liveRecord || c == Header::deletedRecord; };
    // A further record is suspected only where a whole one would fit, so a short tail such as a
    // lone end-of-file byte passes.
    const QByteArray next = end + size <= file.size() ? readAt(file, end, 1) : QByteArray();
    if (!next.isEmpty() && isFlag(next[0]))
        throw Error(QObject::tr("записів більше, ніж вказано в заголовку"));
    // Blocks hold whole records, so each flag lies at a multiple of the record size: records of
    // 100 bytes give 10485 to a block.
    const qint64 blockRecords = std::max<qint64>(1, (1 << 20) / size);
    for (qint64 first = 0; first < declaredCount; first += blockRecords) {
        const qint64 records = std::min(blockRecords, declaredCount - first);
        const QByteArray block = readAt(file, header.firstRecordOffset + first * size, records * size);
        if (block.size() != records * size)
            throw Error(QObject::tr("файл неповний: записів менше, ніж вказано в заголовку"));
        for (qint64 record = 0; record < records; ++record) {
            const char flag = block[record * size];
            // A zero flag is accepted within the declared count, yet after the last record it does
            // not count as a sign of more, so zero padding there passes.
            if (!isFlag(flag) && flag != '\0')
                throw Error(QObject::tr("запис %1 пошкоджений").arg(first + record + 1));
        }
    }
}

} // namespace

Header Header::create(const TDBaseFieldDefs& defs)
{
    Header header;
    QSet<QString> names;
    for (const auto& def : defs) {
        // The checks look at the name as bounded() returns it, because that is the one stored.
        const auto& field = header.fields.emplace_back(def.bounded());
        if (field.FieldName.isEmpty() || names.contains(field.FieldName))
            throw Error(QObject::tr("ім'я поля \"%1\" порожнє або повторюється").arg(field.FieldName));
        names.insert(field.FieldName);
    }
    // The entries and the closing byte must fit a 16-bit size: 2046 fields take 2047 * 32 + 1 =
    // 65505 bytes, one more would take 65537.
    if (defs.empty() || (defs.size() + 1) * entrySize >= 0xFFFF || header.recordSize() > 0xFFFF)
        throw Error(QObject::tr("недопустима кількість полів"));

    header.version = header.hasMemo() ? memoVersion : plainVersion;
    header.language = windows1251;
    return header;
}

Header Header::parse(QIODevice& file)
{
    const QByteArray start = readAt(file, 0, entrySize);
    // The low three bits are 3 in each of the versions 0x03, 0x83 and 0x8B.
    if (start.size() < entrySize || (start[0] & 0x07) != plainVersion)
        throw Error(QObject::tr("файл не є таблицею dBASE"));

    Header header;
    header.version = quint8(start[0]);
    header.language = quint8(start[head::language]);
    header.firstRecordOffset = qFromLittleEndian<quint16>(start.constData() + head::size);
    if (header.firstRecordOffset > file.size())
        throw damagedHeader();

    // At least one entry is read even when the stored offset is smaller, so the fixed positions
    // below exist; such a header then fails for having no fields.
    const QByteArray head = readAt(file, 0, std::max(entrySize, header.firstRecordOffset));
    if (head.size() < std::max(entrySize, header.firstRecordOffset))
        throw Error(file.errorString());
    const char* data = head.constData();
    // The closing byte may be absent: the loop also stops when no whole entry fits before the
    // records.
    for (int at = entrySize; at + entrySize <= header.firstRecordOffset && data[at] != endOfFields; at += entrySize)
        header.fields.push_back(parseField(data + at));
    // Cells are found by adding up field widths, so a different stored record size would shift
    // them all.
    if (header.fields.empty() || header.recordSize() != qFromLittleEndian<quint16>(data + head::recordSize))
        throw damagedHeader();

    // Read as unsigned, so a huge count cannot turn negative; checkRecords refuses what an int
    // cannot hold, which makes the narrowing below exact.
    const qint64 count = qFromLittleEndian<quint32>(data + head::recordCount);
    checkRecords(file, header, count);
    header.recordCount = int(count);
    return header;
}

QByteArray Header::serialize() const
{
    QByteArray bytes(qsizetype(fields.size() + 1) * entrySize, '\0');
    bytes.append(endOfFields);

    char* data = bytes.data();
    const auto today = QDate::currentDate();
    data[0] = char(version);
    data[head::date] = char(today.year() - 1900);
    data[head::date + 1] = char(today.month());
    data[head::date + 2] = char(today.day());
    qToLittleEndian<quint32>(recordCount, data + head::recordCount);
    // The size is that of the bytes built here, not firstRecordOffset, so the records must be
    // written straight after them.
    qToLittleEndian<quint16>(bytes.size(), data + head::size);
    qToLittleEndian<quint16>(recordSize(), data + head::recordSize);
    data[head::language] = char(language);

    for (const auto& field : fields) {
        data += entrySize;
        // A shorter name is followed by the zeros of the initial fill. The cut counts encoded
        // bytes, not characters.
        std::ranges::copy(toAnsi(field.FieldName).left(descriptor::nameSize), data);
        data[descriptor::type] = char(field.Type);
        data[descriptor::size] = char(field.Size);
        data[descriptor::decimals] = char(field.Precision);
    }
    return bytes;
}

int Header::recordSize() const
{
    // Starts at 1 for the flag byte before the fields: widths 5 and 8 give 14.
    int size = 1;
    for (const auto& field : fields)
        size += field.Size;
    return size;
}

bool Header::hasMemo() const
{
    return std::ranges::any_of(fields, [](const auto& field) { return field.Type == FieldType::Memo; });
}

bool Header::hasOldMemo() const
{
    return version == oldMemoVersion;
}

bool Header::isDosCodePage() const
{
    return language == 0x26 || language == 0x65;
}

} // namespace dbf
