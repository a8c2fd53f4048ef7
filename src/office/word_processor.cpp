#include "office/word_processor.h"

#include "core/log.h"
#include "core/messages.h"
#include "core/settings.h"

namespace office {

TWordProcessor::TWordProcessor(const QString& name, bool replacesAll, bool matchesCase, bool appliesFormat)
    : m_name(name)
    , m_replacesAll(replacesAll)
    , m_matchesCase(matchesCase)
    , m_appliesFormat(appliesFormat)
{
}

TWordProcessor::~TWordProcessor() = default;

template <typename Work, typename Result>
Result TWordProcessor::guarded(const char* operation, Result failure, const Work& work)
{
    try {
        if (!m_document)
            throw std::runtime_error("no document");
        return work(*m_document);
    } catch (const std::exception& error) {
        LogStr(m_name + '.' + operation + ": " + QString::fromUtf8(error.what()));
        return failure;
    }
}

bool TWordProcessor::OpenDocument(const QString& FileUrl, bool Visible)
{
    try {
        m_document = openTextInSuite(FileUrl);
    } catch (const std::exception& error) {
        LogStr(m_name + ".OpenDocument Error: " + QString::fromUtf8(error.what()));
        return false;
    }
    return !Visible || DocumentVisible();
}

bool TWordProcessor::DocumentVisible()
{
    const bool shown = guarded("DocumentVisible", false, [](TextDocument& document) {
        document.handOver();
        return true;
    });
    m_document.reset();
    return shown;
}

bool TWordProcessor::SaveDocument(const QString& path)
{
    return guarded("SaveDocument", false, [&](TextDocument& document) {
        document.storeTo(path);
        return true;
    });
}

bool TWordProcessor::CloseDocument()
{
    const bool open = m_document != nullptr;
    m_document.reset();
    return open;
}

bool TWordProcessor::Find(const QString& aText)
{
    return guarded("Find", false, [&](TextDocument& document) { return document.find(aText, m_matchesCase); });
}

bool TWordProcessor::ReplaceText(const QString& search, const QString& replace, bool ReplaceAllText)
{
    return guarded("ReplaceText", false, [&](TextDocument& document) {
        return document.replace(search, replace, ReplaceAllText || m_replacesAll, m_matchesCase) > 0;
    });
}

QString TWordProcessor::takeLastLine()
{
    return guarded("SelectionGet", QString(), [](TextDocument& document) { return document.takeLastParagraph(); });
}

int TWordProcessor::GetTableCount()
{
    return guarded("GetTableCount", 0, [](TextDocument& document) { return document.tableCount(); });
}

std::unique_ptr<TWordProcessorTable> TWordProcessor::GetTable(int index)
{
    return guarded("GetTable", std::unique_ptr<TWordProcessorTable>(),
                   [&](TextDocument& document) { return std::make_unique<TWordProcessorTable>(document, index); });
}

QString TWordProcessor::GetTableCellValue(int table, int left, int top)
{
    return guarded("GetTableCellValue", QString(),
                   [&](TextDocument& document) { return document.cellText(table, left, top); });
}

void TWordProcessor::formatSelection()
{
    if (m_appliesFormat && m_userFormat)
        guarded("formatSelection", false, [&](TextDocument& document) {
            document.formatSelection(*m_userFormat);
            return true;
        });
}

void TWordProcessor::formatCell(const TWordProcessorTable& table, int left, int top)
{
    if (m_appliesFormat && m_userFormat)
        guarded("formatCell", false, [&](TextDocument& document) {
            document.formatCell(table.index(), left, top, *m_userFormat);
            return true;
        });
}

TWordProcessorTable::TWordProcessorTable(TextDocument& document, int index)
    : m_document(document)
    , m_index(index)
{
    m_rowsCount = document.rowCount(index);
    m_colsCount = document.columnCount(index);
}

bool TWordProcessorTable::InsertRow(int index, int count)
{
    try {
        m_document.insertRows(m_index, index, count);
        m_rowsCount += count;
        return true;
    } catch (const std::exception& error) {
        LogStr("TWordProcessorTable.InsertRow: " + QString::fromUtf8(error.what()));
        return false;
    }
}

QString TWordProcessorTable::GetCellValue(int left, int top)
{
    try {
        return m_document.cellText(m_index, left, top).trimmed();
    } catch (const std::exception& error) {
        LogStr("TWordProcessorTable.GetCellValue: " + QString::fromUtf8(error.what()));
        return {};
    }
}

bool TWordProcessorTable::SetCellValue(int left, int top, const QString& value)
{
    try {
        m_document.setCellText(m_index, left, top, value);
        return true;
    } catch (const std::exception& error) {
        LogStr("TWordProcessorTable.SetCellValue: " + QString::fromUtf8(error.what()));
        return false;
    }
}

void TWordProcessorTable::DeleteWordInCell(const QString& del_word, int left, int top)
{
    try {
        m_document.deleteInCell(m_index, left, top, del_word);
    } catch (const std::exception& error) {
        LogStr("TWordProcessorTable.DeleteWordInCell: " + QString::fromUtf8(error.what()));
    }
}

TWriter::TWriter()
    : TWordProcessor("TWriter", true, true, false)
{
}

bool TWriter::IsInstalled()
{
    return isSuiteInstalled();
}

TWord::TWord()
    : TWordProcessor("TWord", false, false, true)
{
}

bool TWord::IsInstalled()
{
    return isSuiteInstalled();
}

std::unique_ptr<TWordProcessor> GetWordProcessor()
{
    // Both drivers work in LibreOffice, so either both are there or neither.
    if (get_program_settings().OfficePackage == OfficeSuite::MicrosoftOffice && TWord::IsInstalled())
        return std::make_unique<TWord>();
    if (TWriter::IsInstalled())
        return std::make_unique<TWriter>();
    ShowInf(QObject::tr("Необхідний офісний пакет (Microsoft Word або OpenOffice.org Writer) в системі не знайдено"));
    return nullptr;
}

} // namespace office
