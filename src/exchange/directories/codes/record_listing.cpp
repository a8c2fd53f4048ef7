#include "exchange/directories/codes/record_listing.h"

#include "core/database/connection.h"
#include "exchange/directories/codes/code_protocol.h"
#include "exchange/directories/listing_book.h"
#include "exchange/directories/rows/row_set.h"

#include <algorithm>

namespace exchange {

namespace {

const QColor mainFieldColor(255, 0, 0);
const QColor additionalFieldColor(0, 128, 0);

using Test = std::function<bool(const QString&)>;

/// Writes a block of rows for each directory of a scope.
struct DirectoryBlocks
{
    /// The number of rows; nothing when the user has given up.
    std::optional<int> write(const Test& isConcerned) const
    {
        int total = 0;
        for (const spr_info& directory : scope.directories) {
            if (control.cancelled())
                break;
            book.writeText(directory.tabl + ": " + directory.tabl_title);

            int count = 0;
            try {
                count = writeRows(directory, isConcerned);
            } catch (const std::runtime_error& failure) {
                const QString text = QObject::tr("Помилка при виконанні запиту до таблиці %1").arg(directory.tabl);
                protocol.error(text, failure.what());
                if (!goOn(text + u'.'))
                    return {};
            }
            protocol.line(QObject::tr("У довіднику: %1. %2").arg(directory.tabl, countText.arg(count)));
            book.writeText(countText.arg(count));
            book.skipRow();
            total += count;
        }
        return total;
    }

    int writeRows(const spr_info& directory, const Test& isConcerned) const
    {
        RowSet set = readRows(GetReadTransaction().query("select * from " + directory.tabl));
        const std::vector<int> fields = requireColumns(set.columns, directory.fields(scope.groups));
        std::erase_if(set.rows, [&](const Row& row) {
            return std::ranges::none_of(fields, [&](int field) { return isConcerned(row[field].toString()); });
        });

        writeHeader(directory, columnNames(set.columns));
        control.startProgress(QObject::tr("Зачекайте, будь ласка"), int(set.rows.size()));
        for (const Row& row : set.rows) {
            book.writeRecord(rowTexts(row));
            control.advance();
        }
        return int(set.rows.size());
    }

    void writeHeader(const spr_info& directory, const QStringList& names) const
    {
        const SheetRange header = book.writeRecord(names);
        for (int column = 0; column < names.size(); ++column) {
            if ((directory.cols_dop[0] + directory.cols_dop[1]).contains(names[column]))
                book.cellOf(header, column).setColor(additionalFieldColor);
            else if (directory.cols_form.contains(names[column]))
                book.cellOf(header, column).setColor(mainFieldColor);
        }
    }

    const CodeScope& scope;
    /// With a place for the number.
    QString countText;
    ListingBook& book;
    const CodeProtocol& protocol;
    RunControl& control;
    const Confirm& goOn;
};

void closeListing(const QString& total, const CodeProtocol& protocol)
{
    protocol.line(total);
    protocol.blankLine();
    protocol.stampedLine(QObject::tr("Виборка закінчена."));
}

} // namespace

bool ListRecordsToRecode(const CodeRecodeRequest& request, ListingBook& book, const CodeProtocol& protocol,
                         RunControl& control, const Confirm& goOn)
{
    protocol.stampedLine(QObject::tr("Протокол виборки записів для перекодування форми %1.").arg(request.oldCode));
    book.startSheet(QObject::tr("Записи, що буде перекодовано"));
    book.writeText(QObject::tr("Черворний колір - основні рядки.")).setColor(mainFieldColor);
    book.writeText(QObject::tr("Зелений колір - другорядні рядки.")).setColor(additionalFieldColor);
    book.skipRow();

    const CodeMatcher matcher(GetReadTransaction(), request.oldCodes());
    const DirectoryBlocks blocks{request.scope, QObject::tr("Записів для перекодування: %1"), book, protocol, control,
                                 goOn};
    const std::optional<int> total = blocks.write([&](const QString& text) { return matcher.mentions(text); });
    if (!total)
        return false;
    protocol.blankLine();
    closeListing(QObject::tr("Всього записів для перкодування: %1").arg(*total), protocol);
    return true;
}

bool ListRecordsToDelete(const QList<FormChoice>& forms, const CodeScope& scope, ListingBook& book,
                         const CodeProtocol& protocol, RunControl& control, const Confirm& goOn)
{
    protocol.stampedLine(QObject::tr("Протокол виборки записів для видалення форм."));
    const DirectoryBlocks blocks{scope, QObject::tr("Записів для видалення: %1"), book, protocol, control, goOn};
    int total = 0;
    for (const FormChoice& choice : forms) {
        protocol.line(QObject::tr("Виборки записів для видалення форми %1").arg(choice.form));
        book.startSheet(QObject::tr("Форма %1").arg(choice.form));
        const CodeMatcher matcher(GetReadTransaction(), choice.codes());
        const std::optional<int> count = blocks.write([&](const QString& text) { return matcher.mentionsAlone(text); });
        if (!count)
            return false;
        total += *count;
        protocol.blankLine();
    }
    closeListing(QObject::tr("Всього записів для видалення: %1").arg(total), protocol);
    return true;
}

} // namespace exchange
