#pragma once

#include "entry/live_checks.h"

#include <QFrame>

#include <optional>

class QLabel;
class QScrollArea;

namespace entry {

/// What one live check has found: the number of errors, and beside it the report on the cursor's row or cell. Each
/// part takes the check's colour while it tells of an error.
class LiveCheckPanel : public QFrame
{
    Q_OBJECT

public:
    LiveCheckPanel(const QString& name, const QString& caption, QColor errorColor, QWidget* parent = nullptr);

    /// With `fromTop`, each display shows the report from its first line.
    void display(const LiveChecks::Findings& findings, bool errorAtCursor, bool fromTop = false);

protected:
    void changeEvent(QEvent* event) override;

private:
    /// `shown` is what the part shows, which is kept so that each move of the cursor does not look up colours.
    void tint(QWidget* part, bool inError, std::optional<bool>& shown) const;

    QColor m_errorColor;
    QWidget* m_summary;
    QLabel* m_count;
    QLabel* m_memo;
    QScrollArea* m_scroller;
    /// What the count says, so that a display of the same findings, as every move of the cursor makes, does not
    /// write it again.
    std::optional<int> m_shownCount;
    std::optional<bool> m_summaryInError;
    std::optional<bool> m_memoInError;
};

} // namespace entry
