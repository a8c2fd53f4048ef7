#pragma once

#include "exchange/common/ui/exchange_window.h"
#include "exchange/directories/ui/quick_export.h"

class QCheckBox;
class QLabel;

namespace exchange {

class ExportPathField;

/// "Експорт записів довідника". With its two boxes unticked it runs as soon as it shows, and closes itself unless
/// the export failed.
class TdfmExportStupidFileDialog : public ExchangeWindow
{
    Q_OBJECT

public:
    /// `record` holds the key of the one record to export, or nothing for all.
    TdfmExportStupidFileDialog(const QuickExportChoices& choices, Parameters record, QWidget* parent);

    QuickExportChoices choices() const;

private:
    void FormShow() override;

    void layOut();
    void showFileName();
    void RunExport();

    const TSysTableItem m_item;
    const Parameters m_record;
    ExportPathField* m_folder;
    QLabel* m_fileName;
    QCheckBox* m_showBefore;
    QCheckBox* m_showAfter;
    QAction* m_export;
    QAction* m_forAdd;
    QAction* m_forDelete;
    QAction* m_rewrite;
    QAction* m_append;
};

} // namespace exchange
