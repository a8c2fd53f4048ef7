#pragma once

#include "core/trees/refresh.h"
#include "exchange/common/ui/exchange_window.h"
#include "exchange/directories/directory_update.h"

class QTreeWidget;

namespace exchange {

/// The unattended update of the directories from a package folder, shown modally by the start. It runs as soon as
/// it is shown, and its result is read once it has closed.
class TUpdateSysTables : public ExchangeWindow
{
    Q_OBJECT

public:
    explicit TUpdateSysTables(QWidget* parent = nullptr);
    ~TUpdateSysTables() override;

    /// The folder without a closing separator.
    QString ImportPath;
    bool isXML = false;
    DirectoryUpdateResult SprUpdRes = DirectoryUpdateResult::Done;

    /// Shows the window on the folder and gives the result: 1 imported, 0 failed or cancelled, -1 refused.
    static int importPackage(const QString& folder, bool isXml, QWidget* parent = nullptr);

protected:
    void FormShow() override;

private:
    void FillSysTablesList();
    void RunUpdate();

    QTreeWidget* lvSysTables;
    TUpdateMessages m_refreshes;
    bool m_ran = false;
};

} // namespace exchange
