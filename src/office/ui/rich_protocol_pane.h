#pragma once

#include <QWidget>

class QLabel;
class QTextDocument;
class QTextEdit;

namespace office {

/// A rich-text protocol under its heading, with the tool bar that saves, prints, previews, opens and clears it.
class RichProtocolPane : public QWidget
{
    Q_OBJECT

public:
    /// Windows differ in what they call the buttons that print and preview.
    RichProtocolPane(const QString& heading, const QString& printText, const QString& previewText);

    QTextDocument& document() const;
    QTextEdit* textBox() const { return m_text; }
    /// Keeps the newest line in view from now on.
    void followEnd();

private:
    void save();
    void chooseFont();
    void preview();
    void openInWordProcessor();

    QLabel* m_heading;
    QTextEdit* m_text;
};

} // namespace office
