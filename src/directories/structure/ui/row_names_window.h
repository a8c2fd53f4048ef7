/*
 * Declares a directory window with a table tree, built round one RowNamesPage that treeChosen()
 * can reach through m_rows.
 */
#pragma once

#include "directories/frame/ui/table_directory_window.h"

namespace directories {

class RowNamesPage;

/// "Назви рядків"
class TEditSras : public TableDirectoryWindow
{
    Q_OBJECT

public:
    TEditSras();

    static void show_for_edit();

protected:
    void treeChosen() override;

private:
    RowNamesPage* m_rows;
};

} // namespace directories
