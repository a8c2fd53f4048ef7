#include "report_frame/ui/report_frame.h"

#include "core/database/connection.h"
#include "core/folders.h"
#include "core/log.h"
#include "core/protocol/protocol_file.h"
#include "core/report/shared_keys.h"
#include "core/ui/grid/report_grid.h"
#include "core/ui/protocol_view.h"
#include "office/grid_output.h"
#include "office/show_workbook.h"
#include "office/ui/grid_preview.h"
#include "platform/data/mem_table.h"
#include "platform/workbook/sheet.h"
#include "platform/workbook/workbook.h"

#include <QDateTime>
#include <QLabel>
#include <QTabWidget>
#include <QTime>

namespace report_frame {

ProtocolModel& TReportFrame::protocol() const
{
    return m_protocol->protocol();
}

void TReportFrame::SaveProtocolToFile()
{
    ::SaveProtocolToFile(protocol(), GetProtocolTxtFileName(m_options.protocolFile));
}

void TReportFrame::startListProtocol(const QString& first)
{
    ProtocolModel& lines = protocol();
    lines.AddProtocolLine(LineKind::Done, first);
    lines.AddProtocolLine(LineKind::Done, tr("Поточна дата: ") + QDate::currentDate().toString("dd.MM.yyyy")
                                              + tr(" Поточний час: ") + QTime::currentTime().toString("hh:mm:ss"));
}

bool TReportFrame::takesPart(const FrameTable& table)
{
    if (!table.missing && !table.empty)
        return true;
    protocol().AddProtocolLine(LineKind::Warning,
                               table.missing ? tr("Відсутня таблиця!") : tr("Відсутні дані в таблиці!"), table.tabl);
    return false;
}

void TReportFrame::finishListProtocol(bool cancelled)
{
    ProtocolModel& lines = protocol();
    const QString time = QTime::currentTime().toString("hh:mm:ss");
    lines.AddProtocolLine(LineKind::Done, cancelled ? tr("Формування таблиць скасовано. Поточний час: ") + time
                                                    : tr("Формування таблиць виконано. Поточний час: ") + time);
    lines.AddProtocolLine(LineKind::Done, tr("Запис протоколу в файл..."));
    SaveProtocolToFile();
    lines.AddProtocolLine(LineKind::Done, tr("Процес завершено."));
    lines.AddProtocolSeparator();
}

void TReportFrame::showProtocolPage()
{
    m_rightPages->setCurrentWidget(m_protocol);
}

void TReportFrame::showResultPage()
{
    m_rightPages->setCurrentIndex(0);
}

void TReportFrame::noteSharedKeys(const FrameTable& table, const ReportKey& key) const
{
    ReportKeys& keys = sharedKeys();
    if (m_form) {
        keys.KeyForm = m_form->shifr;
        keys.KeyFormName = m_form->caption();
    }
    keys.KeyTabl = table.tabl;
    keys.KeyTablName = table.name;
    keys.setKey(key);
}

std::optional<TableFacts> TReportFrame::readTableFacts(const QString& table)
{
    try {
        return TableFacts::read(GetReadTransaction(), table);
    } catch (const DatabaseError& error) {
        LogStr(table + ": " + error.message());
        protocol().AddProtocolLine(
            LineKind::Error, "Error When Try Get Some Name! (" + tr("Подробиці: ") + error.message() + ")", table);
        return std::nullopt;
    }
}

void TReportFrame::showResult(const TableFacts& table, std::unique_ptr<MemTable> rows, int year,
                              const QStringList& header)
{
    m_resultRows = std::move(rows);
    m_resultTable = table;
    m_resultYear = year;
    m_header = header;
    m_grid->setColumns({});
    m_grid->setTable(m_resultRows.get());
    m_grid->UpdateTitles(table, year);
    applyGridCaptions();
    showHeader();
}

void TReportFrame::clearResult()
{
    m_grid->setColumns({});
    m_grid->setTable(nullptr);
    m_resultRows.reset();
    m_resultTable.reset();
    m_header.clear();
    showHeader();
}

void TReportFrame::showHeader()
{
    m_headerLabel->setText(m_header.join('\n'));
    m_headerLabel->setToolTip(m_header.join('\n'));
}

void TReportFrame::applyGridCaptions()
{
    m_grid->setTitleLines(m_columnNumbers->isChecked(), m_columnNames->isChecked());
}

TReportFrame::SheetOptions TReportFrame::sheetOptions() const
{
    return {m_landscape->isChecked(),      m_titleRows->isChecked(),     m_fullTitle->isChecked(),
            m_throughColumns->isChecked(), m_borderColumns->isChecked(), m_borderRows->isChecked()};
}

QString TReportFrame::nowText()
{
    return QDateTime::currentDateTime().toString("dd.MM.yyyy hh:mm:ss");
}

bool TReportFrame::writeGridSheet(Workbook& book, bool firstSheet, const QString& titleLine,
                                  const std::vector<std::pair<QString, QStringList>>& labelled, RunControl* control)
{
    Sheet& sheet = firstSheet ? book.sheet(0) : book.addSheet();
    if (m_resultTable)
        sheet.setName(Sheet::legalName(m_resultTable->table));
    int row = 1;
    sheet.write(row++, 1, titleLine).setBold();
    for (const QString& line : m_header.mid(0, 2))
        sheet.write(row++, 2, line).setBold();
    for (const auto& [label, values] : labelled) {
        sheet.write(row, 2, label).setBold();
        for (const QString& value : values)
            sheet.write(row++, 3, value);
        if (values.isEmpty())
            ++row;
    }
    if (control && control->cancelled())
        return false;
    const QString waiting = tr("Зачекайте. Виконується друк таблиці...");
    if (control) {
        control->startProgress(waiting, 0);
        control->startSubProgress(waiting, m_grid->content().rowCount());
    }
    const office::GridOutput written = office::ToExcelEh(sheet, m_grid->content(),
                                                         {.TableLayout = m_resultTable ? &*m_resultTable : nullptr,
                                                          .Row = row,
                                                          .progress = control,
                                                          .OwnProgress = false});
    if (control)
        control->setProgressText(tr("Завершено."));
    if (!written.ok)
        return false;

    try {
        const SheetOptions options = sheetOptions();
        PageSetup& page = sheet.page();
        page.orientation = options.landscape ? PageOrientation::Landscape : PageOrientation::Portrait;
        page.header = "&C&8" + titleLine + "&R&8&P";
        page.acrossFirst = true;
        const CellBlock block = written.XLRange;
        const int titleLast = block.bottom - m_grid->content().rowCount();
        if (options.titleRows)
            page.titleRows =
                PageSetup::Span{options.fullTitle || !m_fullTitle->isEnabled() ? block.top : titleLast, titleLast};
        else
            page.titleRows.reset();
        if (options.throughColumns)
            page.titleColumns = PageSetup::Span{block.left, block.left + 1};
        else
            page.titleColumns.reset();
        Edges edges;
        if (options.borderColumns || options.borderRows)
            edges = Edge::Outline;
        if (options.borderColumns)
            edges |= Edge::InsideVertical;
        if (options.borderRows)
            edges |= Edge::InsideHorizontal;
        sheet.range(block).setBorders(edges);
    } catch (const std::exception& error) {
        LogStr(QString::fromUtf8(error.what()));
        tell(QMessageBox::Critical, tr("Не вдається застосувати задані параметри друку!"));
    }
    return !(control && control->cancelled());
}

void TReportFrame::printResult()
{
    if (!m_resultTable)
        return;
    Workbook book;
    RunControl control;
    if (writeGridSheet(book, true, tr("Звід сформовано ") + nowText(), {}, &control))
        office::showWorkbook(book);
}

void TReportFrame::preview()
{
    office::previewGrid(*m_grid, m_header.mid(0, 2));
}

} // namespace report_frame
