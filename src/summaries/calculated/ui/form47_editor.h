#pragma once

#include "directories/frame/ui/record_dialog.h"
#include "directories/frame/ui/table_directory_window.h"

namespace summaries {

/// The directory of form 47's algorithms, beside the tree of that form's tables.
class TEditSum47 : public directories::TableDirectoryWindow
{
    Q_OBJECT

public:
    TEditSum47();

    static void show_for_edit();

private:
    static QString title();

    void treeChosen() override;
    void printPreview() override;
    bool closesOnEscape() const override { return !isGridEditing(); }

    directories::DirectoryPage* m_algorithms;
};

/// One algorithm of form 47.
class TEditSum47_Ed : public directories::RecordDialog
{
    Q_OBJECT

public:
    TEditSum47_Ed(const directories::DirectoryTable& table, directories::DirectoryRecord& record, QWidget* parent);
};

} // namespace summaries
