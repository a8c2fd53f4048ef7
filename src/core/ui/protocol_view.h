#pragma once

#include "core/protocol/protocol_model.h"

#include <QTableView>
#include <QTimer>

/// Shows a protocol. It follows the newest line unless the user has scrolled away, stays enabled during a run, and
/// copies the selected lines on Ctrl+C. The model must outlive it or be its child.
class ProtocolView : public QTableView
{
    Q_OBJECT

public:
    explicit ProtocolView(ProtocolModel* protocol, QWidget* parent = nullptr);

    /// Whether the columns fit themselves to the lines as these arrive; on at first.
    void setAutoWidth(bool on);
    /// Fits the columns to their texts now. No text is cut: a protocol wider than the view scrolls, and one narrower
    /// gives the rest of the room to its last column.
    void AutoWidthProtocol();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void noteChange(int firstRow);
    void catchUp();
    void fitColumns(int firstRow);
    void applyWidths();

    ProtocolModel* m_protocol;
    /// Lines may come by the thousand between two repaints; they are measured and scrolled to together.
    QTimer m_catchUp;
    int m_firstUnmeasured = 0;
    /// What each column needs for its whole texts.
    std::vector<int> m_textWidths;
    bool m_autoWidth = true;
    bool m_following = true;
};

/// A protocol under its title, with the link "Очистити" and the check box "Автоширина". It owns its model.
class ProtocolPanel : public QWidget
{
    Q_OBJECT

public:
    ProtocolPanel(const QString& title, const QStringList& captions, QWidget* parent = nullptr);

    ProtocolModel& protocol() const { return *m_protocol; }
    ProtocolView* view() const { return m_view; }

    QAction* const ClearProtocolAct;
    QAction* const AutoFitProtocolAct;

private:
    ProtocolModel* m_protocol;
    ProtocolView* m_view;
};
