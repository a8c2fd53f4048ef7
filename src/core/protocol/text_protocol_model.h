#pragma once

#include <QAbstractListModel>

#include <memory>
#include <vector>

/// The lines of a plain-text protocol, a line to a row. A check of a whole country writes over a million of them, so
/// they are kept as UTF-8 in large blocks, and a line that repeats one of the lines seen shortly before shares its
/// bytes: a line costs little more than its text. Logic writes it, through control's TMemProtocol; a view shows it.
///
/// Lines are added at the end only. Views hear of them when announce() is called, so that a run can add lines by
/// the thousand between two repaints.
class TextProtocolModel : public QAbstractListModel
{
public:
    explicit TextProtocolModel(QObject* parent = nullptr);
    ~TextProtocolModel() override;

    int lineCount() const { return int(m_lines.size()); }
    QString line(int row) const;
    /// The row of the line with the most characters, for a view that sets its width by it; -1 without lines.
    int longestLineRow() const { return m_longestRow; }

    /// A break in the text (LF, CR LF or CR) starts a further line.
    void appendLine(const QString& text);
    /// Continues the last line, or starts the first.
    void appendToLast(const QString& text);
    /// Tells the views of the lines added or changed since the last time.
    void announce();
    /// Removes every line, and tells the views at once.
    void clear();

    /// The lines joined by LF.
    QString toPlainText() const;
    /// Replaces the lines with those of the text.
    void setPlainText(const QString& text);
    /// Writes the lines as UTF-8 with its signature, each ended by CR LF; no lines are written as one empty line.
    /// Writes aside and renames. Throws FileError.
    void save(const QString& path) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    struct Line
    {
        quint32 block = 0;
        quint32 offset = 0;
        quint32 size = 0;
    };
    struct Recent;

    QByteArrayView bytesOf(const Line& line) const;
    Line store(QByteArrayView bytes);
    void add(QStringView text);
    void extendLast(QStringView text);
    void noteLength(int row, qsizetype length);

    std::vector<std::unique_ptr<char[]>> m_blocks;
    std::vector<quint32> m_blockSizes;
    quint32 m_used = 0;
    std::vector<Line> m_lines;
    std::unique_ptr<Recent> m_recent;
    int m_longestRow = -1;
    qsizetype m_longestLength = -1;
    int m_announced = 0;
    int m_firstChanged = -1;
};
