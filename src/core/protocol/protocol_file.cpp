/*
 * Writes a protocol to a text file in either of two layouts. SaveProtocol measures the columns
 * over captions and lines, pads to these widths and closes with the totals; SaveProtocolToFile
 * parts two columns by tabs and needs no widths. Both build the whole text in memory and hand it
 * to writeLines, but the first lets FileError through while the second turns it into a protocol
 * line.
 */
#include "core/protocol/protocol_file.h"

#include "core/protocol/protocol_model.h"
#include "core/text.h"
#include "platform/files/file_io.h"

namespace {

QList<qsizetype> columnWidths(const ProtocolModel& protocol)
{
    QList<qsizetype> widths;
    for (int column = 0; column < protocol.columnCount(); ++column) {
        qsizetype width = protocol.captions()[column].size();
        // A cell that the line lacks counts as empty, so short lines are measured too. With a
        // caption of 7 characters and cells of 3 and 12, the width is 12.
        for (const ProtocolLine& line : protocol.lines())
            width = std::max(width, line.cells.value(column).size());
        widths << width;
    }
    return widths;
}

QString padded(const QStringList& cells, const QList<qsizetype>& widths)
{
    QString text;
    for (qsizetype column = 0; column < std::min(cells.size(), widths.size()); ++column)
        text += appendSpaces(cells[column], widths[column]);
    return text;
}

// Gives two lines unless both counts are zero: no errors and 3 warnings yield the sentence for no
// errors and the warning total.
QStringList totals(int errors, int warnings)
{
    if (errors == 0 && warnings == 0)
        return {QObject::tr("Операції з таблицями проведені без помилок і попереджень")};
    return {errors == 0 ? QObject::tr("Операції з таблицями проведені без помилок")
                        : QObject::tr("Загальна кількість помилок: %1").arg(errors),
            warnings == 0 ? QObject::tr("Операції з таблицями проведені без поперджень")
                          : QObject::tr("Загальна кількість попереджень: %1").arg(warnings)};
}

} // namespace

void SaveProtocol(const ProtocolModel& protocol, const QString& fileName, const QString& title)
{
    const QList<qsizetype> widths = columnWidths(protocol);
    QStringList text{QObject::tr("Протокол %1 від %2").arg(title, dateTimeText()), "",
                     padded(protocol.captions(), widths)};
    for (const ProtocolLine& line : protocol.lines())
        text << padded(line.cells, widths);
    text << "" << totals(protocol.count(LineKind::Error), protocol.count(LineKind::Warning));
    writeLines(fileName, text);
}

bool SaveProtocolToFile(ProtocolModel& protocol, const QString& fileName, TextEncoding encoding)
{
    QStringList text{protocol.captions().join("\t\t\t\t")};
    for (const ProtocolLine& line : protocol.lines()) {
        const QString action = line.cells.value(0);
        // Without an action the tabs are dropped as well, so the result starts at the margin and a
        // separator becomes a blank line.
        text << (action.isEmpty() ? QString() : action + "\t\t") + line.cells.value(1);
    }
    try {
        writeLines(fileName, text, encoding);
        return true;
    } catch (const FileError& error) {
        protocol.AddProtocolLine(LineKind::Error,
                                 QObject::tr("Виникла помилка підчас запису протоколу в файл! Подробиці: ")
                                     + QString::fromUtf8(error.what()));
        return false;
    }
}
