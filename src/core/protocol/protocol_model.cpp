/*
 * Keeps protocol lines as the rows of a Qt table model, so that attached views hear of each change
 * as it is made. Additions go through addLine and later edits through announceChange, which send
 * the signals views rely on; data() then derives text, picture and colours from the line's cells
 * and kind. Lines may be shorter than the captions, and their missing cells read as empty.
 */
#include "core/protocol/protocol_model.h"

#include <QColor>
#include <QIcon>
#include <algorithm>

namespace {

QVariant pictureOf(LineKind kind)
{
    switch (kind) {
    case LineKind::Done:
        return QIcon::fromTheme("emblem-success");
    case LineKind::Warning:
        return QIcon::fromTheme("emblem-warning");
    case LineKind::Error:
        return QIcon::fromTheme("emblem-error");
    default:
        return {};
    }
}

QVariant textColorOf(LineKind kind)
{
    switch (kind) {
    case LineKind::Warning:
        return QColor(1, 91, 158);
    case LineKind::Error:
        return QColor(199, 77, 77);
    default:
        return {};
    }
}

} // namespace

ProtocolModel::ProtocolModel(QObject* parent)
    : ProtocolModel({QObject::tr("Дія (Опис)"), QObject::tr("Ім'я таблиці (Результат)")}, parent)
{
}

ProtocolModel::ProtocolModel(const QStringList& captions, QObject* parent)
    : QAbstractTableModel(parent)
    , m_captions(captions)
{
}

int ProtocolModel::count(LineKind kind) const
{
    return int(std::ranges::count(m_lines, kind, &ProtocolLine::kind));
}

int ProtocolModel::addLine(LineKind kind, const QStringList& cells)
{
    // The row count before the push is the index of the new line. The vector may change only
    // between the begin and end calls, which keep views in step with it.
    const int row = rowCount();
    beginInsertRows({}, row, row);
    m_lines.push_back({kind, cells});
    endInsertRows();
    return row;
}

void ProtocolModel::AddProtocolLine(LineKind kind, const QString& text, const QString& detail)
{
    addLine(kind, {text, detail});
}

void ProtocolModel::AddProtocolSeparator(bool final)
{
    // Both variants have no cells at all; a final one differs by its kind, which gives it the
    // background in data().
    addLine(final ? LineKind::Separator : LineKind::Note, {});
}

void ProtocolModel::setKind(int row, LineKind kind)
{
    m_lines.at(row).kind = kind;
    announceChange(row);
}

void ProtocolModel::setCell(int row, int column, const QString& text)
{
    QStringList& cells = m_lines.at(row).cells;
    // Setting column 1 on a line without cells grows it to two, the first of them empty.
    if (cells.size() <= column)
        cells.resize(column + 1);
    cells[column] = text;
    announceChange(row);
}

void ProtocolModel::announceChange(int row)
{
    // The whole row is announced, since the kind colours the text of every column and not just the
    // changed cell.
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void ProtocolModel::clear()
{
    // An empty model would ask for the removal of rows 0 to -1, a range that beginRemoveRows does
    // not accept.
    if (m_lines.empty())
        return;
    // A reset would also take the views' column widths away.
    beginRemoveRows({}, 0, rowCount() - 1);
    m_lines.clear();
    endRemoveRows();
}

int ProtocolModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_lines.size());
}

int ProtocolModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_captions.size());
}

QVariant ProtocolModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const ProtocolLine& line = m_lines[index.row()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return line.cells.value(index.column());
    case Qt::DecorationRole:
        return index.column() == 0 ? pictureOf(line.kind) : QVariant();
    case Qt::ForegroundRole:
        return textColorOf(line.kind);
    case Qt::BackgroundRole:
        return line.kind == LineKind::Separator ? QColor(213, 228, 245) : QVariant();
    default:
        return {};
    }
}

QVariant ProtocolModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    return orientation == Qt::Horizontal && role == Qt::DisplayRole ? m_captions.value(section) : QVariant();
}
