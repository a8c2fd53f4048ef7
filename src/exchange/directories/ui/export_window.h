#pragma once

#include "exchange/directories/ui/directories_window.h"

namespace exchange {

class ExportPathField;

/// "Експорт довідників". It is kept between showings, and with it the modes and the additional filter options.
class TExportSysTables : public DirectoryExchangeWindow
{
    Q_OBJECT

public:
    explicit TExportSysTables(QWidget* parent = nullptr);

private:
    void FormShow() override;

    void layOutWindow();
    void chooseAlgorithmTables();
    void startExport();
    void RunExport(RunControl& control);

    ExportPathField* m_folder;
    QAction* m_rewrite;
    QAction* m_append;
    QAction* m_asDbf;
    QStringList m_algorithmTables;
};

} // namespace exchange
