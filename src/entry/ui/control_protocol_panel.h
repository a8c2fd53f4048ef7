#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QTextDocument;

namespace entry {

/// The text protocol of the control page, with the actions that save, open, print and show it.
class ControlProtocolPanel : public QWidget
{
    Q_OBJECT

public:
    explicit ControlProtocolPanel(QWidget* parent = nullptr);

    QTextDocument& document() const;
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
    QPlainTextEdit* m_text;
};

} // namespace entry
