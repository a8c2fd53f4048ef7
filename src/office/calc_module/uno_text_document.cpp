/*
 * Drives a hidden LibreOffice text document through UNO calls. The exported openTextDocument has
 * the suite load a file and wraps the result in a UnoTextDocument, whose public operations run
 * their UNO calls inside translated. Table operations start from tables() and narrow down to one
 * table or cell, looked up anew on each call. Two pieces of state link the calls: the range left
 * by a single replacement, which formatSelection formats later, and the flag that handOver sets to
 * stop the destructor from closing the document.
 */
#include "office/calc_module/suite.h"
#include "office/drivers/text_document.h"

#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/awt/XTopWindow.hpp>
#include <com/sun/star/awt/XWindow.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/lang/IndexOutOfBoundsException.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/style/ParagraphAdjust.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/table/XTableRows.hpp>
#include <com/sun/star/text/TableColumnSeparator.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/text/XTextTable.hpp>
#include <com/sun/star/text/XTextTablesSupplier.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XReplaceable.hpp>
#include <com/sun/star/util/XSearchable.hpp>

namespace office::uno {
namespace {

using css::text::XText;
using css::text::XTextRange;
using css::text::XTextTable;

class UnoTextDocument : public TextDocument
{
public:
    UnoTextDocument(const Suite& suite, const QString& path)
    {
        // The suite may load a file that is not a text document, such as a spreadsheet. The query
        // in the next step then gives an empty reference although something was loaded.
        const auto loaded = suite.load(fileUrl(path));
        m_document.set(loaded, css::uno::UNO_QUERY);
        if (!m_document.is()) {
            // The destructor does not run when a constructor throws, so a loaded document of the
            // wrong kind has to be disposed of here or it would stay open in the suite.
            if (loaded.is())
                loaded->dispose();
            throw WorkbookError(QObject::tr("Не вдається відкрити документ %1").arg(path));
        }
    }

    // No exception may leave a destructor, so UNO errors are only logged. Passing true to close
    // hands over the ownership: if something vetoes the closing, such as a running print job,
    // whoever objected has to close the document later.
    ~UnoTextDocument() override
    {
        try {
            if (!m_handedOver)
                as<css::util::XCloseable>(m_document)->close(true);
        } catch (const css::uno::Exception& error) {
            qWarning("LibreOffice: %s", qUtf8Printable(fromUno(error.Message)));
        }
    }

    // Walks the whole body, because the enumeration only goes forward, and keeps the latest
    // paragraph seen. The range still covers that paragraph's text after the loop, so it can be
    // read and then overwritten in place. A null string comes back when no paragraph is found.
    QString takeLastParagraph() override
    {
        return translated([&] {
            const auto paragraphs = as<css::container::XEnumerationAccess>(m_document->getText())->createEnumeration();
            Reference<XTextRange> last;
            while (paragraphs->hasMoreElements()) {
                const auto element = paragraphs->nextElement();
                const auto info = Reference<css::lang::XServiceInfo>(element, css::uno::UNO_QUERY);
                // The enumeration yields tables as well as paragraphs, so the service check keeps
                // a table from being taken for the last paragraph.
                if (info.is() && info->supportsService(toUno("com.sun.star.text.Paragraph")))
                    last.set(element, css::uno::UNO_QUERY);
            }
            if (!last.is())
                return QString();
            const QString text = fromUno(last->getString());
            last->setString(toUno(" "));
            return text;
        });
    }

    // Only tells whether the text occurs. It leaves m_selection alone, so formatSelection still
    // works on what replace found earlier.
    bool find(const QString& text, bool matchCase) override
    {
        return translated([&] {
            const auto searchable = as<css::util::XSearchable>(m_document);
            const auto descriptor = searchable->createSearchDescriptor();
            descriptor->setSearchString(toUno(text));
            Properties(descriptor).set("SearchCaseSensitive", matchCase);
            return searchable->findFirst(descriptor).is();
        });
    }

    int replace(const QString& search, const QString& replacement, bool all, bool matchCase) override
    {
        return translated([&] {
            const auto replaceable = as<css::util::XReplaceable>(m_document);
            const auto descriptor = replaceable->createReplaceDescriptor();
            descriptor->setSearchString(toUno(search));
            descriptor->setReplaceString(toUno(replacement));
            // With regular expressions off, characters such as "." or "*" in the search text, and
            // "&" or "$" in the replacement, stand for themselves.
            Properties(descriptor).set("SearchRegularExpression", false);
            Properties(descriptor).set("SearchCaseSensitive", matchCase);
            // Replacing all is one pass: a replacement holding what it replaces is not looked into again.
            const Reference<css::util::XSearchDescriptor> search(descriptor, css::uno::UNO_QUERY_THROW);
            // Returns the number of replacements and does not touch m_selection, since many places
            // were changed and none of them is the one to format.
            if (all)
                return int(replaceable->replaceAll(search));
            // The search starts at the beginning of the document on each call. Repeated calls
            // therefore work through the occurrences in order only if the replacement does not
            // contain the search text.
            const auto found = Reference<XTextRange>(replaceable->findFirst(search), css::uno::UNO_QUERY);
            if (!found.is())
                return 0;
            found->setString(toUno(replacement));
            // Kept after the text was set, so that formatSelection formats the replacement rather
            // than the text that was searched for.
            m_selection = found;
            return 1;
        });
    }

    // Depends on an earlier replace with all set to false that found something. Before that there
    // is no selection, and the call does nothing.
    void formatSelection(const TextFormat& format) override
    {
        if (m_selection.is())
            translated([&] { applyFormat(Properties(m_selection), format); });
    }

    int tableCount() override
    {
        return translated([&] { return int(tables()->getCount()); });
    }

    int rowCount(int table) override
    {
        return translated([&] { return int(tableAt(table)->getRows()->getCount()); });
    }

    int columnCount(int table) override
    {
        return translated([&] {
            // Rows of a table with merged or split cells can have different numbers of cells, so
            // the result describes the last row only. Separators lie between cells: a row of three
            // cells has two, and 2 + 1 gives 3, while a single cell has none and gives 1.
            const auto rows = tableAt(table)->getRows();
            const auto last = rows->getByIndex(rows->getCount() - 1);
            return int(Properties(last)
                           .get<Sequence<css::text::TableColumnSeparator>>("TableColumnSeparators")
                           .getLength())
                   + 1;
        });
    }

    QString cellText(int table, int column, int row) override
    {
        return translated([&] {
            const auto cell = cellAt(table, column, row);
            return cell.is() ? fromUno(cell->getString()) : QString();
        });
    }

    // A position without a cell is passed over silently, so the caller gets no sign that the text
    // was not written.
    void setCellText(int table, int column, int row, const QString& text) override
    {
        translated([&] {
            if (const auto cell = cellAt(table, column, row); cell.is())
                cell->setString(toUno(text));
        });
    }

    void insertRows(int table, int row, int count) override
    {
        // insertByIndex puts the new rows before the given index, hence the one added. For row 2
        // and count 3 the new rows get the indexes 3, 4 and 5, and the old row 3 becomes row 6.
        // After the last row the index equals the row count, which appends.
        translated([&] { tableAt(table)->getRows()->insertByIndex(row + 1, count); });
    }

    void deleteInCell(int table, int column, int row, const QString& word) override
    {
        translated([&] {
            const auto cell = cellAt(table, column, row);
            if (!cell.is())
                return;
            // The comparison is case-sensitive and does not look at word boundaries, so the word
            // is also found inside a longer one.
            const qsizetype at = fromUno(cell->getString()).indexOf(word);
            if (at < 0)
                return;
            const auto cursor = cell->createTextCursor();
            // A new cursor stands at the start of the cell. The first move goes to the word
            // without selecting, the second extends the selection over it. For "cat" in "a cat b"
            // that is 2 to the right, then 3 selected, and setting an empty string removes just
            // those three characters.
            cursor->goRight(sal_Int16(at), false);
            cursor->goRight(sal_Int16(word.size()), true);
            cursor->setString({});
        });
    }

    void formatCell(int table, int column, int row, const TextFormat& format) override
    {
        translated([&] {
            if (const auto cell = cellAt(table, column, row); cell.is()) {
                const auto cursor = cell->createTextCursor();
                // Extends the cursor from the start to the end of the cell, so the format applies
                // to its whole text.
                cursor->gotoEnd(true);
                applyFormat(Properties(cursor), format);
            }
        });
    }

    void storeTo(const QString& path) override
    {
        translated([&] {
            // Only the ending .pdf is looked at, in either case. Every other path gets the binary
            // Word 97 format, whatever its ending says.
            const char* filter = path.endsWith(".pdf", Qt::CaseInsensitive) ? "writer_pdf_Export" : "MS Word 97";
            as<css::frame::XStorable>(m_document)
                ->storeToURL(toUno(fileUrl(path)), arguments({argument("FilterName", toUno(filter))}));
        });
    }

    void handOver() override
    {
        translated([&] {
            const auto frame = as<css::frame::XModel>(m_document)->getCurrentController()->getFrame();
            frame->getContainerWindow()->setVisible(true);
            frame->activate();
            as<css::awt::XTopWindow>(frame->getContainerWindow())->toFront();
        });
        // Set only after all the calls above have succeeded. If one of them throws, the destructor
        // still closes the document.
        m_handedOver = true;
    }

private:
    // Shared by formatSelection and formatCell. Bold is only ever switched on: with format.bold
    // false, text that is already bold stays so. Alignment and size are set every time, and an
    // alignment other than 0 or 1 counts as right.
    static void applyFormat(const Properties& text, const TextFormat& format)
    {
        using css::style::ParagraphAdjust;
        if (format.bold)
            text.set("CharWeight", css::awt::FontWeight::BOLD);
        const ParagraphAdjust adjust = format.alignment == 0   ? ParagraphAdjust::ParagraphAdjust_LEFT
                                       : format.alignment == 1 ? ParagraphAdjust::ParagraphAdjust_CENTER
                                                               : ParagraphAdjust::ParagraphAdjust_RIGHT;
        // The property holds a short, not the enum, so the value is converted before it is set.
        text.set("ParaAdjust", sal_Int16(adjust));
        text.set("CharHeight", float(format.size));
    }

    // The suite hands out its tables as a collection by name; the same object is queried for
    // access by index.
    Reference<css::container::XIndexAccess> tables() const
    {
        return as<css::container::XIndexAccess>(as<css::text::XTextTablesSupplier>(m_document)->getTextTables());
    }

    Reference<XTextTable> tableAt(int index) const { return as<XTextTable>(tables()->getByIndex(index)); }

    /// A table whose cells are split or merged has no cell at some positions.
    Reference<XText> cellAt(int table, int column, int row) const
    {
        // The try also covers tableAt, so a table index out of range gives an empty cell here,
        // while in rowCount, columnCount and insertRows the same index raises an exception.
        try {
            return Reference<XText>(as<css::table::XCellRange>(tableAt(table))->getCellByPosition(column, row),
                                    css::uno::UNO_QUERY);
        } catch (const css::lang::IndexOutOfBoundsException& missing) {
            (void)missing;
            return {};
        }
    }

    Reference<css::text::XTextDocument> m_document;
    // Empty until a single replacement succeeds.
    Reference<XTextRange> m_selection;
    bool m_handedOver = false;
};

} // namespace

// C linkage keeps the name unmangled, so that the program can resolve it by the string
// "openTextDocument". The signature has to match OpenTextDocument, because the resolved address is
// cast to that type unchecked.
extern "C" Q_DECL_EXPORT TextDocument* openTextDocument(const SuiteLocation& suite, const QString& path)
{
    return translated([&] { return new UnoTextDocument(Suite::at(suite), path); });
}

} // namespace office::uno
