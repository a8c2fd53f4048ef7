/*
 * Stores a long text as lines packed into byte blocks and shows them to views as a list. Incoming
 * text is split by forEachLine; each piece goes through add or extendLast, and store either finds
 * the same bytes among the recent lines or copies them into the last block. The row count for
 * views comes from m_announced, not from m_lines, so new lines stay unseen until announce(). Line
 * entries refer to a block by index and offset, so blocks must stay in place as long as the lines
 * do.
 */
#include "core/protocol/text_protocol_model.h"

#include "platform/files/code_page.h"
#include "platform/files/file_io.h"

#include <QHash>
#include <QSaveFile>

#include <algorithm>

namespace {

constexpr quint32 blockSize = 1 << 20;
/// Longer lines seldom repeat.
constexpr qsizetype longestShared = 160;
constexpr qsizetype recentLimit = 4096;

/// Where the next line of the text starts, and the end of the first one.
std::pair<qsizetype, qsizetype> firstBreak(QStringView text)
{
    // The pair holds the end first. A second value of -1 means that no break was found, while one
    // equal to the size means that an empty line still follows: an "a" with LF after it gives (1,
    // 2), and the rest then gives (0, -1).
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (c == u'\n' || c == QChar::ParagraphSeparator)
            return {at, at + 1};
        if (c == u'\r')
            return {at, at + 1 < text.size() && text[at + 1] == u'\n' ? at + 2 : at + 1};
    }
    return {text.size(), -1};
}

/// Gives each line of the text to the function, the first with true.
template <typename Take>
void forEachLine(QStringView text, Take take)
{
    for (bool first = true;; first = false) {
        const auto [end, next] = firstBreak(text);
        take(text.first(end), first);
        if (next < 0)
            return;
        text = text.sliced(next);
    }
}

} // namespace

/// The lines stored last, by their bytes.
struct TextProtocolModel::Recent
{
    QHash<QByteArray, Line> lines;
};

TextProtocolModel::TextProtocolModel(QObject* parent)
    : QAbstractListModel(parent)
    , m_recent(std::make_unique<Recent>())
{
}

TextProtocolModel::~TextProtocolModel() = default;

QString TextProtocolModel::line(int row) const
{
    const QByteArrayView bytes = bytesOf(m_lines.at(row));
    return QString::fromUtf8(bytes.data(), bytes.size());
}

void TextProtocolModel::appendLine(const QString& text)
{
    forEachLine(text, [this](QStringView line, bool) { add(line); });
}

void TextProtocolModel::appendToLast(const QString& text)
{
    forEachLine(text, [this](QStringView line, bool first) {
        if (first && !m_lines.empty())
            extendLast(line);
        else
            add(line);
    });
}

void TextProtocolModel::announce()
{
    const int announced = m_announced;
    // Changes are told first, while the row count is still the old one. With 10 rows announced,
    // the last extended and 5 more added, row 9 is reported as changed and then rows 10 to 14 as
    // inserted.
    if (m_firstChanged >= 0 && m_firstChanged < announced)
        emit dataChanged(index(m_firstChanged), index(announced - 1));
    m_firstChanged = -1;
    if (lineCount() > announced) {
        beginInsertRows({}, announced, lineCount() - 1);
        m_announced = lineCount();
        endInsertRows();
    }
}

void TextProtocolModel::clear()
{
    beginResetModel();
    m_blocks.clear();
    m_blockSizes.clear();
    m_used = 0;
    m_lines.clear();
    // These entries point into the blocks just freed; one left over would give a new line a false
    // place.
    m_recent->lines.clear();
    m_longestRow = -1;
    m_longestLength = -1;
    m_announced = 0;
    m_firstChanged = -1;
    endResetModel();
}

QString TextProtocolModel::toPlainText() const
{
    QString text;
    for (int row = 0; row < lineCount(); ++row) {
        if (row > 0)
            text += u'\n';
        text += line(row);
    }
    return text;
}

void TextProtocolModel::setPlainText(const QString& text)
{
    clear();
    appendLine(text);
    announce();
}

void TextProtocolModel::save(const QString& path) const
{
    QSaveFile file(resolvePath(path));
    bool written = file.open(QIODevice::WriteOnly);
    QByteArray buffer = encodeText({}, TextEncoding::Utf8);
    const auto write = [&] {
        written = written && file.write(buffer) == buffer.size();
        buffer.clear();
    };
    for (int row = 0; row < std::max(1, lineCount()); ++row) {
        if (row < lineCount())
            buffer += bytesOf(m_lines[row]);
        buffer += "\r\n";
        if (buffer.size() >= blockSize)
            write();
    }
    write();
    // Leaving without a commit makes QSaveFile drop its temporary file, so an existing file keeps
    // its content.
    if (!written || !file.commit())
        throw FileError(QObject::tr("Не вдалося записати файл %1: %2").arg(path, file.errorString()));
}

int TextProtocolModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_announced;
}

QVariant TextProtocolModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_announced || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return line(index.row());
}

QByteArrayView TextProtocolModel::bytesOf(const Line& line) const
{
    return {m_blocks.empty() ? nullptr : m_blocks[line.block].get() + line.offset, qsizetype(line.size)};
}

TextProtocolModel::Line TextProtocolModel::store(QByteArrayView bytes)
{
    const bool shared = bytes.size() <= longestShared;
    QHash<QByteArray, Line>& recent = m_recent->lines;
    if (shared) {
        if (const auto found = recent.constFind(QByteArray::fromRawData(bytes.data(), bytes.size()));
            found != recent.cend())
            return *found;
    }

    // A line never spans two blocks. With 6 bytes left and 10 needed, a new block starts at offset
    // 0 and the 6 stay unused; a line longer than the block size gets a block of its own length.
    if (m_blocks.empty() || m_blockSizes.back() - m_used < bytes.size()) {
        const quint32 size = std::max<quint32>(blockSize, quint32(bytes.size()));
        m_blocks.push_back(std::make_unique<char[]>(size));
        m_blockSizes.push_back(size);
        m_used = 0;
    }
    const Line line{quint32(m_blocks.size() - 1), m_used, quint32(bytes.size())};
    std::copy_n(bytes.data(), bytes.size(), m_blocks.back().get() + m_used);
    m_used += quint32(bytes.size());

    if (shared) {
        // Kept short, so that a protocol of few repeats costs no more than its text.
        if (recent.size() >= recentLimit)
            recent.clear();
        recent.insert(bytes.toByteArray(), line);
    }
    return line;
}

void TextProtocolModel::add(QStringView text)
{
    m_lines.push_back(store(text.toUtf8()));
    noteLength(lineCount() - 1, text.size());
}

void TextProtocolModel::extendLast(QStringView text)
{
    if (text.isEmpty())
        return;
    const int row = lineCount() - 1;
    Line& last = m_lines.back();
    const QByteArray bytes = text.toUtf8();
    // The last bytes stored are the line's own end, whoever else shares its start.
    if (last.block + 1 == m_blocks.size() && last.offset + last.size == m_used
        && m_blockSizes.back() - m_used >= quint32(bytes.size())) {
        // Another line that shares these bytes keeps its own size: of two lines "ab" at offset 0,
        // the last extended by "c", one has size 2 and the other 3 over the same run of bytes.
        std::copy_n(bytes.data(), bytes.size(), m_blocks.back().get() + m_used);
        m_used += quint32(bytes.size());
        last.size += quint32(bytes.size());
    } else {
        // The whole line is stored anew here; its former bytes stay in place, as other lines may
        // use them.
        last = store(bytesOf(last).toByteArray() + bytes);
    }
    if (row < m_announced)
        m_firstChanged = m_firstChanged < 0 ? row : std::min(m_firstChanged, row);
    // Counted after decoding, because size is in bytes: a Cyrillic letter takes two in UTF-8 but
    // one unit in a QString.
    noteLength(row, QString::fromUtf8(bytesOf(last).data(), bytesOf(last).size()).size());
}

void TextProtocolModel::noteLength(int row, qsizetype length)
{
    // Lines only grow until clear(), so a running maximum needs no search; of equal lengths the
    // row noted first stays.
    if (length > m_longestLength) {
        m_longestLength = length;
        m_longestRow = row;
    }
}
