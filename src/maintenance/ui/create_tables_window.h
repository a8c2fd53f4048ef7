#pragma once

#include "core/ui/modal_window.h"
#include "maintenance/table_maintenance.h"

class ProtocolPanel;
class SelectionPanel;

namespace maintenance {

/// "Створення, очистка та видалення таблиць": creates, clears, drops or re-creates the data tables of the ticked
/// report tables. Closing it has the forms trees rebuilt, since the tables' states may have changed.
class TCreateTables : public TfrmModal
{
    Q_OBJECT

public:
    explicit TCreateTables(QWidget* parent = nullptr);

protected:
    void FormClose() override;

private:
    void makeActions();
    void layOut();
    void runJob(TableJob job);

    SelectionPanel* m_selection;
    ProtocolPanel* m_protocol;
    QAction* m_cancel = nullptr;
};

} // namespace maintenance
