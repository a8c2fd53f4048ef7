#pragma once

#include "core/trees/report_forms.h"
#include "platform/widgets/check_tree.h"

#include <QHash>

/// Forms with their tables under the root "Форми" or "Показники". A table whose data table is missing is red, one
/// whose data table is empty green. It has no check boxes until it is given a policy, usually ThreeStatePolicy.
class FormsTree : public CheckTree
{
    Q_OBJECT

public:
    explicit FormsTree(FormKind kind, QWidget* parent = nullptr);

    FormKind kind() const { return m_kind; }
    const ReportForms& forms() const { return m_forms; }

    /// Shows these forms, keeping the ticks and the view of the nodes that stay.
    void setForms(ReportForms forms);
    /// Shows the master tree's tables that pass the filter, in the order of the settings.
    void copyFromMaster(const TFormsTreeProps& filter = {});
    /// Takes one table's state from the master tree. No node comes or goes.
    void UpdateNodeStatus(const QString& tableCode);

    /// The node of a table, of a form (no table) or the root (neither); None when the tree lacks it.
    int find(const QString& form, const QString& table = {}) const;
    /// The form of a form node or of a table node; otherwise null.
    const ReportForm* formAt(int node) const;
    /// Null unless the node is a table.
    const ReportTable* tableAt(int node) const;

    /// The forms that have chosen tables, with only those: the ticked ones, or without boxes the current one.
    ReportForms chosenForms() const { return formsWith(chosenNodes()); }
    /// The same for the ticked tables, whether the boxes show or not.
    ReportForms checkedForms() const { return formsWith(checkedNodes()); }
    /// The codes of the ticked tables, in tree order.
    QStringList checkedTables() const;
    /// Ticks these tables and no others; codes that the tree lacks are ignored.
    void checkTables(const QStringList& codes);

protected:
    QColor textColor(int node) const override;

private:
    using Codes = std::pair<QString, QString>;

    ReportForms formsWith(const std::vector<int>& nodes) const;
    Codes codesAt(int node) const;

    FormKind m_kind;
    ReportForms m_forms;
    QHash<Codes, int> m_nodeByCodes;
};
