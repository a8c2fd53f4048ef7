#pragma once

#include <QStringList>

namespace control {

/// The value is the state image of a line in a protocol list.
enum class MsgType { None = -2, Plain = 0, Warning = 1, Error = 2 };

/// Where checks and calculations write their findings, as lines of text cells. Each output renders
/// the message type in its own way, and none owns what it writes into.
class TProtocol
{
public:
    TProtocol() = default;
    virtual ~TProtocol() = default;
    Q_DISABLE_COPY_MOVE(TProtocol)

    virtual int RowCount() const = 0;
    /// Opens a line.
    virtual void NewLine(MsgType type) = 0;
    /// Adds a cell to the line that was opened last.
    virtual void Write(MsgType type, const QString& text) = 0;
    virtual void WriteLn(MsgType type, const QStringList& cells);
    virtual void Clear() {}

    /// Between these two, which nest, an output may hold lines back to add them all at once.
    virtual void BeginUpdate() {}
    virtual void EndUpdate() {}
};

/// Brackets its life with BeginUpdate() and EndUpdate() of a protocol, which may be null.
class ProtocolUpdate
{
public:
    explicit ProtocolUpdate(TProtocol* protocol);
    ~ProtocolUpdate();
    Q_DISABLE_COPY_MOVE(ProtocolUpdate)

private:
    TProtocol* m_protocol;
};

/// Writes into a list of texts, one for each line.
class TSlProtocol : public TProtocol
{
public:
    explicit TSlProtocol(QStringList& lines);

    int RowCount() const override;
    void NewLine(MsgType type) override;
    void Write(MsgType type, const QString& text) override;
    void Clear() override;

private:
    QStringList& m_lines;
};

} // namespace control
