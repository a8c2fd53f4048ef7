/*
 * Feeds Qt's view from the grid's content. Text is read from the content on demand, while the row
 * and column counts are members that change between Qt's begin and end calls. reload() copies both
 * counts from the content, and addRow() and dropRow() then shift the row count by one.
 */
#include "platform/widgets/grid/grid_model.h"

GridModel::GridModel(const GridContent& content, QObject* parent)
    : QAbstractTableModel(parent)
    , m_content(content)
{
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rowCount;
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_columnCount;
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    // The bounds are the content's own and not the two counts, so an index beyond the present
    // content gets an empty value.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_content.rowCount()
        || index.column() >= m_content.columns.size())
        return {};
    return m_content.text(index.row(), index.column());
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section >= m_content.columns.size())
        return {};
    return m_content.columns[section].fullTitle();
}

void GridModel::reload()
{
    beginResetModel();
    m_rowCount = m_content.rowCount();
    m_columnCount = int(m_content.columns.size());
    endResetModel();
}

void GridModel::addRow(int row)
{
    beginInsertRows({}, row, row);
    ++m_rowCount;
    endInsertRows();
}

void GridModel::dropRow(int row)
{
    beginRemoveRows({}, row, row);
    --m_rowCount;
    endRemoveRows();
}
