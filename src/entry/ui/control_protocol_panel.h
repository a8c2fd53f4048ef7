#pragma once

#include <QWidget>

class QLabel;
class QTableView;
class TextProtocolModel;

namespace entry {

/// The text protocol of the control page, with the actions that save, open, print and show it. The lines are shown a
/// line to a row, so that the protocol of a whole country scrolls at once; the panel owns them.
class ControlProtocolPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ControlProtocolPanel(QWidget* parent = nullptr);

    TextProtocolModel& lines() const { return *m_lines; }
    /// Keeps the newest line in view for as long as `writer` lives.
    void followEnd(const QObject& writer);

private:
    void save();
    void open();
    void chooseFont();
    void preview();
    void openInEditor();
    void write(const QString& path) const;
    void showFileName(const QString& path);

    QLabel* m_caption;
    TextProtocolModel* m_lines;
    QTableView* m_text;
};

} // namespace entry
