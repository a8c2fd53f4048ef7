/*
 * Turns messages into lines of a ProtocolModel, which holds all the state. Write() edits the last
 * line in place, while WriteLn() builds a whole line and adds it once; both place texts through
 * freeColumn().
 */
#include "control/protocol/list_protocol.h"

#include "core/protocol/protocol_model.h"

#include <algorithm>
#include <optional>

namespace control {

namespace {

LineKind lineKind(MsgType type)
{
    // The cast relies on both enumerations using the same numbers.
    return static_cast<LineKind>(type);
}

// With three columns, two filled cells give column 2 and three give none. An empty list returns 0
// at once, so last() has a cell to read.
std::optional<int> freeColumn(const QStringList& cells, int columnCount)
{
    const int used = static_cast<int>(cells.size());
    if (cells.value(0).isEmpty())
        return 0;
    if (used < columnCount)
        return used;
    return cells.last().isEmpty() ? std::optional(used - 1) : std::nullopt;
}

} // namespace

TLvProtocol::TLvProtocol(ProtocolModel& list)
    : m_list(list)
{
}

int TLvProtocol::RowCount() const
{
    return m_list.rowCount();
}

void TLvProtocol::NewLine(MsgType type)
{
    m_list.addLine(lineKind(type), {});
}

void TLvProtocol::Write(MsgType type, const QString& text)
{
    if (m_list.lines().empty())
        NewLine(type);

    if (const auto column = freeColumn(m_list.lines().back().cells, m_list.columnCount())) {
        m_list.setCell(RowCount() - 1, *column, text);
        m_list.setKind(RowCount() - 1, lineKind(type));
    }
}

void TLvProtocol::WriteLn(MsgType type, const QStringList& cells)
{
    QStringList line;
    for (const QString& cell : cells) {
        if (const auto column = freeColumn(line, m_list.columnCount())) {
            // An empty first cell keeps no place: {"", "a"} ends as {"a"}.
            line.resize(std::max<qsizetype>(line.size(), *column + 1));
            line[*column] = cell;
        }
    }
    m_list.addLine(lineKind(type), line);
}

void TLvProtocol::Clear()
{
    m_list.clear();
}

} // namespace control
