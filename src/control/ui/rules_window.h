#pragma once

#include "control/rules/rule_kind.h"
#include "directories/frame/ui/table_directory_window.h"

#include <optional>

class QTabWidget;

namespace office {
class RichProtocolPane;
}

namespace control {

class PerTablePage;
class TdlgSyntaxCheckOptions;

/// A rule that the user has picked.
struct SelectedRule
{
    RuleKind SelectedContrType;
    QString SelectedContrTable;
    /// Its key text, as CheckOptions takes it.
    QString SelectedContr;
};

/// "Алгоритми контролів": the rules of the five kinds, a page for each, filtered by the table tree; a sixth page
/// gathers the rules of the ticked tables for printing.
class TEditConG : public directories::TableDirectoryWindow
{
    Q_OBJECT

public:
    TEditConG();

    static void show_for_edit();
    /// Nothing when the window is closed without "Вибрати". The shared report keys are left as they were.
    static std::optional<SelectedRule> select_contr();

protected:
    void treeChosen() override;
    void cancelFilter() override;
    void fitColumns() override;
    void printToSpreadsheet() override;
    void printPreview() override;
    bool closesOnEscape() const override { return !isGridEditing(); }
    void FormClose() override;

private:
    void addRulePage(RuleKind kind);
    void makeRuleActions();
    directories::WindowBars makeBars();

    /// Nothing on the per-table page.
    std::optional<RuleKind> activeKind() const;
    void pageChanged();
    void FilterGrid();
    void switchAllRecords();
    void followHorizontalRule();
    void presetRule(RuleKind kind, directories::DirectoryRecord& rule) const;
    void listTickedTables();
    void runSyntaxCheck();
    QStringList tablesAtCurrentNode() const;

    QTabWidget* m_tabs;
    PerTablePage* m_perTable;
    office::RichProtocolPane* m_protocol;
    /// It keeps its ticks until a check has run.
    QPointer<TdlgSyntaxCheckOptions> m_checkOptions;
    bool m_filtering = false;

    QAction *ShowAllRecords, *FilterOptAct, *actSyntaxCheck, *actShowProtocol;
};

} // namespace control
