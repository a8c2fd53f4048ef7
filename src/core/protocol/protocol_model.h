#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <vector>

enum class LineKind {
    /// Text without a picture.
    Note = -2,
    /// The tinted line that ends a run.
    Separator = -1,
    Done = 0,
    Warning = 1,
    Error = 2,
};

struct ProtocolLine
{
    LineKind kind = LineKind::Note;
    /// May be fewer or more than the protocol has columns.
    QStringList cells;
};

/// What a long operation has done, line by line. Logic writes it, a ProtocolView shows it, and
/// core/protocol/protocol_file.h saves it.
class ProtocolModel : public QAbstractTableModel
{
public:
    /// The two columns of the exchange and summary windows: the action, and its table or result.
    explicit ProtocolModel(QObject* parent = nullptr);
    explicit ProtocolModel(const QStringList& captions, QObject* parent = nullptr);

    const QStringList& captions() const { return m_captions; }
    const std::vector<ProtocolLine>& lines() const { return m_lines; }
    int count(LineKind kind) const;

    /// Returns the row of the new line.
    int addLine(LineKind kind, const QStringList& cells);
    void AddProtocolLine(LineKind kind, const QString& text, const QString& detail = {});
    /// An empty line; a final one is tinted.
    void AddProtocolSeparator(bool final = false);

    void setKind(int row, LineKind kind);
    /// Cells before the column that the line lacks become empty.
    void setCell(int row, int column, const QString& text);
    void clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void announceChange(int row);

    QStringList m_captions;
    std::vector<ProtocolLine> m_lines;
};
