/*
 * Lets form-filling code work on a document held by a word processor driver, by turning
 * FormDocument and FormTable calls into driver calls. A template is opened first, then wrapped in
 * an object that owns the driver, filled, and made visible at the end by the hand-over. Tables
 * borrow the driver from their document, so they must be gone before the document is destroyed.
 */
#include "office/form_print/word_processor_document.h"

#include "office/word_processor.h"

#include <QObject>

#include <stdexcept>

namespace {

using office::TWordProcessor;
using office::TWordProcessorTable;

class ProcessorTable : public FormTable
{
public:
    ProcessorTable(TWordProcessor& processor, std::unique_ptr<TWordProcessorTable> table)
        : m_processor(processor)
        , m_table(std::move(table))
    {
    }

    int rowCount() const override { return m_table->RowsCount(); }
    int columnCount() const override { return m_table->ColumnsCount(); }
    // The suite's table has one column count for all its rows.
    void takeColumnCountFrom(int) override {}
    // The driver takes the column before the row, so the arguments swap: cellText(2, 0) asks for
    // GetCellValue(0, 2).
    QString cellText(int row, int column) const override { return m_table->GetCellValue(column, row); }
    void setCellText(int row, int column, const QString& text) override { m_table->SetCellValue(column, row, text); }
    int appendCopyOf(int row) override
    {
        // The index of the new row is worked out, not asked of the driver: a copy of row 3 is
        // reported as row 4.
        m_table->InsertRow(row, 1);
        return row + 1;
    }
    void removeFromFirstCell(const QString& word) override { m_table->DeleteWordInCell(word, 0, 0); }
    void formatCell(int row, int column) override { m_processor.formatCell(*m_table, column, row); }

private:
    TWordProcessor& m_processor;
    std::unique_ptr<TWordProcessorTable> m_table;
};

class ProcessorDocument : public FormDocument
{
public:
    explicit ProcessorDocument(std::unique_ptr<TWordProcessor> processor)
        : m_processor(std::move(processor))
    {
    }

    QString takeLastParagraph() override { return m_processor->takeLastLine(); }
    int tableCount() override { return m_processor->GetTableCount(); }
    std::unique_ptr<FormTable> table(int index) override
    {
        auto table = m_processor->GetTable(index);
        // A missing table ends in an exception, so callers do not get null.
        if (!table)
            throw std::runtime_error(QObject::tr("Не вдається прочитати таблицю документа").toStdString());
        return std::make_unique<ProcessorTable>(*m_processor, std::move(table));
    }
    bool contains(const QString& text) override { return m_processor->Find(text); }
    void replace(const QString& search, const QString& replacement, bool all) override
    {
        m_processor->ReplaceText(search, replacement, all);
    }
    void replaceFirst(const QHash<QString, QString>& replacements) override
    {
        // The hash yields its pairs in no fixed order, so the result must not depend on which key
        // is replaced first. Formatting acts on the selection, so it comes right after its own
        // replacement, and only if there was one.
        for (auto at = replacements.begin(); at != replacements.end(); ++at)
            if (m_processor->ReplaceText(at.key(), at.value(), false))
                m_processor->formatSelection();
    }
    void handOver() override
    {
        if (!m_processor->DocumentVisible())
            throw std::runtime_error(QObject::tr("Не вдається показати документ").toStdString());
    }

private:
    std::unique_ptr<TWordProcessor> m_processor;
};

} // namespace

std::unique_ptr<FormDocument> wordProcessorDocument(std::unique_ptr<office::TWordProcessor> processor)
{
    return std::make_unique<ProcessorDocument>(std::move(processor));
}

std::unique_ptr<FormDocument> openInWordProcessor(const QString& path, std::optional<office::TextFormat> format)
{
    auto processor = office::GetWordProcessor();
    if (!processor)
        return nullptr;
    // The driver is still owned here, so the throw releases it.
    if (!processor->OpenDocument(path))
        throw std::runtime_error(QObject::tr("Не вдається відкрити шаблон %1").arg(path).toStdString());
    processor->setUserFormat(format);
    return wordProcessorDocument(std::move(processor));
}
