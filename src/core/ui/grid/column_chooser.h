#pragma once

#include "core/grid/report_columns.h"
#include "core/ui/modal_window.h"

class CheckTree;
class QCheckBox;
class ReportGrid;

/// Shows and hides the columns of a report grid, singly or by group, and freezes the leading ones. Each change shows
/// in the grid at once, and the layout is saved however the window is closed.
class TEditColumns : public TfrmModal
{
    Q_OBJECT

public:
    static void show_form(ReportGrid& grid);

protected:
    void FormClose() override;

private:
    explicit TEditColumns(ReportGrid& grid);

    void layOut();
    QCheckBox* makeGroupBox(const QString& name, const QString& caption, ReportColumnKind kind);
    void fillTree();
    QStringList fieldsOf(ReportColumnKind kind) const;
    Qt::CheckState groupState(ReportColumnKind kind) const;
    void showGridState();
    void takeTicks();
    void setFieldsVisible(const QStringList& fields, bool visible);
    void setFrozen(bool frozen);

    ReportGrid& m_grid;
    /// The field of each node but the hidden root.
    QStringList m_fields;
    CheckTree* tvCaptions;
    QCheckBox* cbFrozenCols;
    QCheckBox* cbShowKeys;
    QCheckBox* cbShowKeyNames;
    QCheckBox* cbShowData;
};
