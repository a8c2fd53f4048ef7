#pragma once

#include "core/report/report_key.h"

#include <QWidget>

class Grid;
class SelectionPanel;

namespace entry {

/// A page of the data-entry window. Only the page in front hears of changes of the selection.
class Page : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    /// The page has come to the front, or its window is being shown.
    virtual void enter() = 0;
    /// Another page comes to the front, or the window closes.
    virtual void leave() {}
    /// The shared keys are up to date. With `force`, the figures or the directories may have changed as well.
    virtual void refresh([[maybe_unused]] bool force) {}
    /// What the filter, width and print actions work on; null when there is none.
    virtual Grid* grid() const { return nullptr; }

signals:
    /// The page has selected a table and a key that the user wants to see.
    void tableChosen();
};

/// Selects the table, which is looked for in the front tree, and the key. False, with nothing changed, when the trees
/// lack the table, the section or the place.
bool selectRequisites(SelectionPanel& panel, const QString& table, const ReportKey& key);

} // namespace entry
