#pragma once

#include "core/ui/grid/report_grid.h"

#include <QTimer>

namespace directories {

/// The empty layout of a report table, as the report windows will show it. It is read a moment after the last
/// request and only while it shows, so that stepping through a tree is not held up. A failure is shown.
class TableVisualisation : public ReportGrid
{
    Q_OBJECT

public:
    explicit TableVisualisation(QWidget* parent = nullptr);

    /// An empty code empties the grid.
    void showLayoutOf(const QString& tableCode);
    /// Reads the layout again, after a change of its directories.
    void refresh() { showLayoutOf(m_tableCode); }
    /// Stands on the row with this stored code, now and after each reading.
    void locateRow(const QVariant& rowCode);
    /// Does at once what is waiting.
    void catchUp();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void clearLayout();

    QString m_tableCode;
    QVariant m_rowCode;
    bool m_outdated = false;
    QTimer m_pause;
};

} // namespace directories
