#pragma once

#include "platform/data/grid_content.h"

#include <QAbstractTableModel>

/// Presents a grid's content to Qt's view. The grid tells it of every change.
class GridModel : public QAbstractTableModel
{
public:
    GridModel(const GridContent& content, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    /// Takes the content's size anew.
    void reload();
    void addRow(int row);
    void dropRow(int row);

private:
    const GridContent& m_content;
    // Kept apart from the table's, which may be in the middle of a batch when the view asks.
    int m_rowCount = 0;
    int m_columnCount = 0;
};
