#pragma once

#include "core/ui/trees/forms_tree.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLineEdit;
class QTabWidget;

/// The forms tree, the indicators tree or both on tabs, as copies of the master trees, with the "Пусті таблиці"
/// option and, when asked for, the table filter below them.
class FormsPane : public QWidget
{
    Q_OBJECT

public:
    /// With `onlyForm`, the trees hold that form alone.
    FormsPane(const std::vector<FormKind>& kinds, bool withFilter, QString onlyForm = {}, QWidget* parent = nullptr);

    const std::vector<FormsTree*>& trees() const { return m_trees; }
    /// Null when the pane has no tree of that kind.
    FormsTree* tree(FormKind kind) const;
    FormsTree& GetActiveTree() const;
    /// Hides or shows the tab of one tree.
    void setTreeVisible(FormKind kind, bool visible);
    void setTreeCaption(FormKind kind, const QString& caption);

    /// Tables without a data table then show even when "Пусті таблиці" is off.
    void setKeepsNotCreated(bool keeps) { m_keepsNotCreated = keeps; }
    /// From now on the trees are filled by this function in place of the master trees.
    void setSource(std::function<ReportForms(FormKind)> source) { m_source = std::move(source); }
    /// Copies the master trees again, keeping ticks and view. Emits nothing.
    void copyFromMaster();
    /// Selects the table or, without one, the form, and brings its tab to the front.
    void positionOn(const QString& form, const QString& table = {});

    QAction* const ShowEmptyAct;

signals:
    /// Another node or tab is current, or the user has filtered the trees.
    void currentChanged();
    void checksChanged();

private:
    QLayout* makeFilterRow();
    void applyFilter();

    QString m_onlyForm;
    QString m_filterText;
    QTabWidget* m_tabs;
    std::vector<FormsTree*> m_trees;
    std::function<ReportForms(FormKind)> m_source;
    bool m_keepsNotCreated = false;
};
