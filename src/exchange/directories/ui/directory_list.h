#pragma once

#include <QTreeWidget>

#include <functional>

namespace exchange {

/// A list of directories with a check box in each row. Space toggles the current row.
class DirectoryList : public QTreeWidget
{
    Q_OBJECT

public:
    DirectoryList(const QString& name, const QStringList& captions);

    void addRow(const QStringList& texts);
    void setAllChecked(bool checked);
    /// Checks the rows that pass the test, by their numbers, and unchecks the others.
    void checkOnly(const std::function<bool(int)>& test);

    /// Those of the items, one for each row, whose rows are checked.
    template <class Item>
    QList<Item> checkedOf(const QList<Item>& items) const
    {
        QList<Item> checked;
        for (int row = 0; row < topLevelItemCount(); ++row) {
            if (topLevelItem(row)->checkState(0) == Qt::Checked)
                checked << items[row];
        }
        return checked;
    }

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace exchange
