#pragma once

#include "exchange/common/ui/exchange_window.h"
#include "exchange/directories/directory_item.h"
#include "exchange/directories/form_filter.h"

#include <QHBoxLayout>

class QLayout;
class QTabWidget;

namespace exchange {

class DirectoryList;
class FilterPages;

/// What the windows that export and import directories share: the page of the directories with the protocol, the
/// page of the filter, and the menu "Вид". Each showing starts with nothing checked and an empty protocol.

class DirectoryExchangeWindow : public ExchangeWindow
{
    Q_OBJECT

protected:
    /// Rows that stand for something else than the directories that travel, such as groups of files.
    struct ListedRows
    {
        /// The caption, the long caption and the files of each row.
        QList<QStringList> texts;
        /// Whether filtering applies to a row, by its number.
        std::function<bool(int)> filtered;
    };

    /// `fileCaption` heads the column of the file names. Without `rows`, the list holds the directories that travel.
    DirectoryExchangeWindow(const QString& caption, const QString& fileCaption, const ActionSpec& cancel,
                            QWidget* parent, ListedRows rows = {});

    void FormShow() override;

    /// Puts the window's own controls above the pages, ends the menu bar with "Вид", and keeps the placement under
    /// the section's name. The pop-up menu has the window's actions between the common ones.
    WindowStorage& layOut(QLayout* options, const ActionList& popupActions, const QString& section);

    QAction* filterAction() const { return m_filter; }
    /// The line of an import: whether the directories are emptied first, and the filter's box.
    QHBoxLayout* makeImportModes(QAction* rewrite, QAction* add) const;
    /// The same choice as two menu items, "Очищати довідники перед імпортом:   Так" with "Ні" standing under its
    /// "Так", that follow and set the switches.
    ActionList makeModeItems(QAction* rewrite, QAction* add);
    /// Empty while the filter is off.
    FormCriteria criteria() const;

    using Tell = void (*)(const QString&);
    /// False when no directory is checked: `tell` asks for some, or `warn` gives `noneListed` ("Не можливо виконати
    /// …, оскільки відсутні довідники!") when the list has none to check.
    bool hasCheckedDirectories(const QString& noneListed, Tell warn, Tell tell);
    /// Shows the protocol's page and does the work under a RunGuard.
    void runOnDirectories(const QString& waitText, const std::function<void(RunControl&)>& work);
    /// Calls `step` for each checked directory until the run is cancelled; false when it was.
    bool forEachChecked(RunControl& control, const std::function<void(const TSysTableItem&)>& step) const;
    /// The numbers of the checked rows.
    QList<int> checkedRows() const;

private:
    void makeViewActions();
    void followPages();

    const QList<TSysTableItem> m_directories = exchangedDirectories();
    std::function<bool(int)> m_filtered;
    DirectoryList* m_list;
    FilterPages* m_filterPages;
    QTabWidget* m_pages;
    QAction* m_filter;
    QAction* m_viewTables = nullptr;
    QAction* m_viewCheck = nullptr;
    QAction* m_viewEdit = nullptr;
};

} // namespace exchange
