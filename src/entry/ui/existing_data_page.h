#pragma once

#include "entry/ui/key_list_page.h"
#include "platform/data/sql_table.h"

namespace entry {

/// "Наявність інформації": the key sets under which the selected table has saved rows.
class ExistingDataPage : public KeyListPage
{
    Q_OBJECT

public:
    ExistingDataPage(SelectionPanel& panel, QWidget* parent);

    void enter() override { refresh(true); }
    void refresh(bool force) override;

private:
    QString currentTable() const override { return m_table; }
    void UpdateExistingData();
    /// "Перекодування" of the current line.
    void recodeLine();

    SqlTable dstExistingData;
    QString m_table;
};

} // namespace entry
