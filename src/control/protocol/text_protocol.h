#pragma once

#include "control/protocol/protocol.h"

class QTextDocument;

namespace control {

/// Appends plain text to the document of a text box, whose undo history it switches off.
class TMemProtocol : public TProtocol
{
public:
    explicit TMemProtocol(QTextDocument& memo);

    int RowCount() const override;
    void NewLine(MsgType type) override;
    void Write(MsgType type, const QString& text) override;
    /// The cells are joined as they are, without the mark of the type.
    void WriteLn(MsgType type, const QStringList& cells) override;
    void Clear() override;
    void BeginUpdate() override;
    void EndUpdate() override;

private:
    bool hasLines() const;
    void addLine(const QString& text);
    void append(const QString& text);
    void flush();

    QTextDocument& m_memo;
    QString m_pending;
    /// A document cannot tell one empty line from none.
    bool m_holdsEmptyLine = false;
    int m_updateDepth = 0;
};

} // namespace control
