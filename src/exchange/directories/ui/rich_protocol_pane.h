#pragma once

#include "exchange/directories/codes/code_protocol.h"

#include <QWidget>

class QLabel;
class QTextEdit;

namespace exchange {

/// A rich-text protocol under its heading, with the tool bar that saves, prints, previews, opens and clears it.
class RichProtocolPane : public QWidget
{
    Q_OBJECT

public:
    explicit RichProtocolPane(const QString& heading);

    CodeProtocol protocol() const;
    QTextEdit* textBox() const { return m_text; }

private:
    void save();
    void chooseFont();
    void preview();
    void openInWordProcessor();

    QLabel* m_heading;
    QTextEdit* m_text;
};

} // namespace exchange
