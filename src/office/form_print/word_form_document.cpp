/*
 * Adapts a table of the Word document to the FormTable interface by passing each call on to it.
 * The adapter only refers to the table, so it must not be used after the document is gone or its
 * last paragraph has been taken out, which discards the tables.
 */
#include "office/form_print/word_form_document.h"

namespace {

class WordFormTable : public FormTable
{
public:
    explicit WordFormTable(TXWordTable& table)
        : m_table(table)
    {
    }

    int rowCount() const override { return m_table.RowCount(); }
    int columnCount() const override { return m_table.ColCount(); }
    void takeColumnCountFrom(int row) override { m_table.UpdateColCount(row); }
    QString cellText(int row, int column) const override { return m_table.Cells(row, column).Text(); }
    void setCellText(int row, int column, const QString& text) override { m_table.Cells(row, column).setText(text); }
    int appendCopyOf(int row) override
    {
        // The copy comes last: with four rows it becomes row 4, the index returned.
        m_table.InsertRow(row);
        return m_table.RowCount() - 1;
    }
    void removeFromFirstCell(const QString& word) override
    {
        const auto cell = m_table.Cells(0, 0);
        QString text = cell.Text();
        if (text.contains(word))
            cell.setText(text.remove(word));
    }

private:
    TXWordTable& m_table;
};

} // namespace

std::unique_ptr<FormTable> WordFormDocument::table(int index)
{
    return std::make_unique<WordFormTable>(m_document.Tables(index));
}
