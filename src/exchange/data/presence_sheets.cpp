/*
 * Filters a list of forms by code and name, and lays lists of forms, tables and absent data out as
 * bordered tables on a worksheet. The sheet functions share one path: begin() opens the protocol,
 * page and column widths are set, the rows are turned into texts, and writeTable() places them.
 * The last row that it returns bounds the formatting that follows, and endRun() comes once the
 * sheet is filled. No state is kept between calls, and no exception is caught here.
 */
#include "exchange/data/presence_sheets.h"

#include "core/protocol/protocol_model.h"
#include "core/text.h"
#include "exchange/common/run_lines.h"
#include "exchange/data/folder_import.h"
#include "platform/workbook/sheet.h"

#include <QObject>

namespace exchange {

namespace {

// The date and time are taken at the call, so it belongs before any work on the sheet.
void begin(ProtocolModel& protocol, const QString& heading, const QString& printing)
{
    protocol.AddProtocolLine(LineKind::Done, heading);
    protocol.AddProtocolLine(LineKind::Done,
                             QObject::tr("Поточна дата: %1 Поточний час: %2").arg(dateText(), timeText()));
    protocol.AddProtocolLine(LineKind::Done, printing);
}

/// The title, the bordered column titles and the bordered rows; returns the last row.
int writeTable(Sheet& sheet, const QString& title, const QStringList& titles, const std::vector<QStringList>& rows)
{
    // Taken from the titles, so that a row with fewer cells is still bordered over the full width.
    const int columns = int(titles.size());
    sheet.setName(QObject::tr("Протокол"));
    // The date and time follow the title directly, which is why the callers' titles end in a
    // space.
    sheet.write(1, 1, title + dateTimeText());
    sheet.writeTexts(3, 1, titles).setBorders().align(HorAlign::Center);
    int row = 4;
    for (const QStringList& values : rows) {
        sheet.writeTexts(row, 1, values);
        sheet.range(row, 1, row, columns).setBorders();
        ++row;
    }
    // Five rows fill sheet rows 4 to 8 and give 8. Without rows the result is 3, the row of the
    // column titles, so the callers' ranges still cover the title and the headings.
    return row - 1;
}

} // namespace

// A form has to pass both filters to be listed. The rows end up sorted by code, while nameChoices
// keeps the order in which `codes` brought the names.
std::vector<FormPresenceRow> FillFormsPresence(const QStringList& codes, const NetworkNames& names,
                                               const QString& codeFilter, const QString& nameFilter,
                                               QStringList& nameChoices)
{
    nameChoices = QStringList{QObject::tr("Всі")};
    const QString wantedName = nameFilter.trimmed();
    std::vector<FormPresenceRow> rows;
    for (const QString& code : codes) {
        // The filter is trimmed and put in capitals, so " f20 " finds "F20". The listed codes are
        // compared as they are, so one with small letters would not be found.
        if (!codeFilter.isEmpty() && code != codeFilter.trimmed().toUpper())
            continue;
        const QString name = names.form(code);
        // The entry for all names is compared through the same tr() text that was put into
        // nameChoices, so it is recognised when it comes back as the filter, in whatever language.
        if (!wantedName.isEmpty() && wantedName != QObject::tr("Всі") && wantedName != name.trimmed())
            continue;
        rows.push_back({code, name});
        // Forms that share a name give one choice. Names of forms that a filter has left out are
        // not offered.
        if (!nameChoices.contains(name))
            nameChoices << name;
    }
    std::ranges::sort(rows, {}, &FormPresenceRow::code);
    return rows;
}

void FormsPresenceToSheet(Sheet& sheet, const std::vector<FormPresenceRow>& rows, ProtocolModel& protocol)
{
    begin(protocol, QObject::tr("Початок формування звіту контролю наявності форм."),
          QObject::tr("Друк таблиці контролю наявності форм в файл..."));
    sheet.page().orientation = PageOrientation::Portrait;
    // Dividing centimetres by 2.54 gives inches: 2 cm is about 0.79.
    sheet.page().margins = {2 / 2.54, 0.5 / 2.54, 0.5 / 2.54, 0.5 / 2.54};
    sheet.setColumnWidth(1, 10);
    sheet.setColumnWidth(2, 80);
    std::vector<QStringList> values;
    for (const FormPresenceRow& row : rows)
        values.push_back({row.code, row.name});
    const int last =
        writeTable(sheet, QObject::tr("Протокол наявності форм "), {QObject::tr("Код"), QObject::tr("Назва")}, values);
    sheet.range(1, 1, last, 2).setFontSize(10).align(VerAlign::Center);
    // Only the names wrap. The title in A1 must not, as column 1 is just 10 wide and would break
    // it over several lines.
    sheet.range(1, 2, last, 2).setWrap();
    endRun(protocol, QObject::tr("Формування звіту виконано."), folderProtocolName);
}

void TablesPresenceToSheet(Sheet& sheet, const std::vector<TablePresenceRow>& rows, ProtocolModel& protocol)
{
    begin(protocol, QObject::tr("Початок формування звіту контролю наявності таблиць."),
          QObject::tr("Друк таблиці контролю наявності таблиць в файл..."));
    sheet.page().orientation = PageOrientation::Landscape;
    sheet.page().margins = {2 / 2.54, 0.5 / 2.54, 0.5 / 2.54, 0.5 / 2.54};
    const double widths[] = {13.5, 4.6, 6.3, 20, 4.7, 10.3, 5, 13.7, 5.3, 15, 5.2, 19};
    for (int column = 0; column < 12; ++column)
        sheet.setColumnWidth(column + 1, widths[column]);
    const QStringList titles{QObject::tr("Файл"),      QObject::tr("Рік"),
                             QObject::tr("Розріз"),    QObject::tr("Назва розрізу"),
                             QObject::tr("Область"),   QObject::tr("Назва області"),
                             QObject::tr("Група"),     QObject::tr("Назва групи"),
                             QObject::tr("Територія"), QObject::tr("Назва території"),
                             QObject::tr("ЛПЗ"),       QObject::tr("Назва ЛПЗ"),
                             QObject::tr("Підрозділ"), QObject::tr("Назва підрозділу")};
    std::vector<QStringList> values;
    for (const TablePresenceRow& row : rows) {
        const ReportKey& key = row.key;
        // From roz on, each code is followed by its name: names[0] goes with roz, names[1] to
        // names[5] with obl, ngr, ter, nlpu and npodrazd. The order has to match the titles, since
        // writeTable() pairs cells and titles by position alone.
        values.push_back({row.fileName, QString::number(key.ogod), QString::number(key.roz), row.names[0],
                          QString::number(key.obl), row.names[1], QString::number(key.ngr), row.names[2],
                          QString::number(key.ter), row.names[3], QString::number(key.nlpu), row.names[4],
                          QString::number(key.npodrazd), row.names[5]});
    }
    const int last = writeTable(sheet, QObject::tr("Протокол наявності таблиць "), titles, values);
    sheet.range(1, 1, last, 12).setFontSize(10).align(VerAlign::Center);
    // Starts at row 2 to keep the title in A1 on one line.
    sheet.range(2, 1, last, 12).setWrap();
    endRun(protocol, QObject::tr("Формування звіту виконано."), folderProtocolName);
}

void AbsenceReportToSheet(Sheet& sheet, const std::vector<AbsenceRow>& rows, const std::array<bool, 8>& visible,
                          ProtocolModel& protocol)
{
    begin(protocol, QObject::tr("Початок формування звіту відсутності інформації."),
          QObject::tr("Друк таблиці відсутності інформації в файл..."));
    sheet.page().orientation = PageOrientation::Portrait;
    sheet.page().margins = {2 / 2.54, 2 / 2.54, 2 / 2.54, 2 / 2.54};
    const QStringList titles{QObject::tr("Файл"),    QObject::tr("Рік"),   QObject::tr("Розріз"),
                             QObject::tr("Область"), QObject::tr("Група"), QObject::tr("Територія"),
                             QObject::tr("ЛПЗ"),     QObject::tr("Статус")};
    // The titles, these widths, `visible` and the cells of `all` below share one column order, so
    // a column that is moved or added in one has to change in the others too.
    const double widths[] = {13.2, 6.7, 7.3, 8.4, 7.7, 8.4, 8.4, 23.3};
    QStringList shown;
    int sheetColumn = 0;
    for (int column = 0; column < 8; ++column) {
        if (!visible[column])
            continue;
        shown << titles[column];
        // Counts only the shown columns, which closes the gaps: with just 0, 2 and 7 visible,
        // sheet columns 1, 2 and 3 get the widths 13.2, 7.3 and 23.3.
        sheet.setColumnWidth(++sheetColumn, widths[column]);
    }
    std::vector<QStringList> values;
    for (const AbsenceRow& row : rows) {
        const QStringList all{row.fileName,
                              row.year,
                              QString::number(row.roz),
                              QString::number(row.obl),
                              QString::number(row.ngr),
                              QString::number(row.ter),
                              QString::number(row.nlpu),
                              row.workbookStatusText()};
        QStringList cells;
        // Picks the cells by the same flags and in the same order as the titles, so each value
        // lands under its own title.
        for (int column = 0; column < 8; ++column) {
            if (visible[column])
                cells << all[column];
        }
        values.push_back(cells);
    }
    const int last = writeTable(sheet, QObject::tr("Протокол відсутності інформації "), shown, values);
    // writeTable() puts the first row of the list into sheet row 4, so index 0 maps to row 4 and
    // index 5 to row 9. A change of the start row there has to be made here as well.
    for (size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].status != AbsenceRow::Found)
            sheet.range(int(row) + 4, 1, int(row) + 4, int(shown.size())).setColor(Qt::red);
    }
    sheet.range(1, 1, last, 12).setFontSize(10);
    endRun(protocol, QObject::tr("Формування звіту виконано."), folderProtocolName);
}

} // namespace exchange
