#pragma once

#include "exchange/directories/form_filter.h"

#include <QTabWidget>

#include <array>

class FormsTree;
class QLineEdit;
class QTreeWidget;

namespace exchange {

/// The two ways to choose forms and tables for a filter: "Вибір" in check trees, "Введення" by typing codes.
class FilterPages : public QTabWidget
{
    Q_OBJECT

public:
    enum Page { CheckPage, EditPage };

    /// The window gets the actions, so that their keys work anywhere in it.
    explicit FilterPages(QWidget* window);

    /// Reads the forms anew, and forgets what was checked and typed. Throws DatabaseError.
    void reset();
    /// Those of the current page.
    FormCriteria criteria() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeCheckPage();
    QWidget* makeEditPage(QWidget* window);

    void addCriteria();
    void DeleteCriteria();
    void ClearCriterias();
    void showCriteria();
    void showCurrentCriterion();

    std::array<FormsTree*, 2> m_trees;
    QLineEdit* m_form;
    QLineEdit* m_table;
    QTreeWidget* m_typedTree;
    FormCriteria m_typed;
};

} // namespace exchange
