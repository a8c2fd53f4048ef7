/*
 * Shows a flat list with a check box in the first column and sets the boxes by row number. Rows
 * are appended, so a row's number is its place in the order of the addRow() calls, and callers
 * match their own lists to it.
 */
#include "exchange/directories/ui/directory_list.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace exchange {

DirectoryList::DirectoryList(const QString& name, const QStringList& captions)
{
    setObjectName(name);
    setHeaderLabels(captions);
    setRootIsDecorated(false);
    setAllColumnsShowFocus(true);
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
}

void DirectoryList::addRow(const QStringList& texts)
{
    auto* item = new QTreeWidgetItem(this, texts);
    // Qt draws a check box only for an item whose check state has been set, so even an unchecked
    // row needs this.
    item->setCheckState(0, Qt::Unchecked);
}

void DirectoryList::setAllChecked(bool checked)
{
    checkOnly([checked](int) { return checked; });
}

void DirectoryList::checkOnly(const std::function<bool(int)>& test)
{
    for (int row = 0; row < topLevelItemCount(); ++row)
        topLevelItem(row)->setCheckState(0, test(row) ? Qt::Checked : Qt::Unchecked);
}

void DirectoryList::keyPressEvent(QKeyEvent* event)
{
    // Space toggles the box whichever column is current, and is not passed to the base class,
    // which might handle it again.
    QTreeWidgetItem* item = currentItem();
    if (item && event->key() == Qt::Key_Space)
        item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    else
        QTreeWidget::keyPressEvent(event);
}

} // namespace exchange
