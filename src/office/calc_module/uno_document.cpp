/*
 * Drives one Calc spreadsheet over UNO and offers it as a CalcDocument. openCalcDocument obtains a
 * live Suite, which loads a file or a blank workbook, and the returned object closes that document
 * when destroyed unless it was handed over. Cell work goes to m_sheet, the sheet chosen last by
 * activateSheet. Rows and columns count from 1 for callers and from 0 in the suite, so they are
 * shifted on the way, while sheet indexes count from 0 on both sides. Public methods run their UNO
 * calls inside translated, so that callers meet standard exceptions.
 */
#include "office/calc_module/suite.h"

#include "core/stored_color.h"
#include "platform/workbook/cell_value.h"
#include "platform/workbook/text_measure.h"

#include <QTemporaryFile>

#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/awt/XTopWindow.hpp>
#include <com/sun/star/awt/XWindow.hpp>
#include <com/sun/star/container/XNameContainer.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/drawing/XDrawPagesSupplier.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/i18n/LocaleData.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XPrintAreas.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/table/CellHoriJustify.hpp>
#include <com/sun/star/table/CellVertJustify2.hpp>
#include <com/sun/star/table/TableBorder2.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XMergeable.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>

namespace office::uno {
namespace {

using css::sheet::XSpreadsheet;
using css::table::XCellRange;
using css::table::XColumnRowRange;

// The suite measures in hundredths of a millimetre.
constexpr double PerMillimetre = 100;
// An inch is 25.4 mm and so 2540 units, which makes a point 2540 / 72, about 35.28 units.
constexpr double PerInch = 2540;
constexpr double PerPoint = PerInch / 72;

// UNO takes whole units, so fractions are rounded: half a point is 17.64 units and becomes 18.
sal_Int32 length(double hundredths)
{
    return qRound(hundredths);
}

/// An empty text leaves the cell empty, whereas no value at all would make it an error.
Any toUnoValue(const QVariant& stored)
{
    if (stored.typeId() == QMetaType::Double)
        return Any(stored.toDouble());
    // A date travels as a bare serial number, and write gives its cell the date format separately.
    // Whatever is neither a double nor a date goes as text.
    return dateFormatOf(stored.typeId()) ? Any(serialNumber(stored)) : Any(toUno(stored.toString()));
}

QVariant fromUnoValue(const Any& value)
{
    // Dates come back as plain serial numbers, since the suite keeps them as doubles. Empty cells
    // arrive as empty text and leave as a null QVariant, which usedRowCount relies on.
    if (value.has<double>())
        return value.get<double>();
    const QString text = value.has<rtl::OUString>() ? fromUno(value.get<rtl::OUString>()) : QString();
    return text.isEmpty() ? QVariant() : text;
}

void setFontStyle(const Properties& cells, TOfficeFontStyle style)
{
    // All four properties are written each time, so a flag that is not set switches off what the
    // cells had before.
    cells.set("CharWeight", style.testFlag(ofsBold) ? css::awt::FontWeight::BOLD : css::awt::FontWeight::NORMAL);
    cells.set("CharPosture", style.testFlag(ofsItalic) ? css::awt::FontSlant_ITALIC : css::awt::FontSlant_NONE);
    // The flag becomes 0 or 1, which UNO reads as no line and a single line, here and for the
    // strikeout.
    cells.set("CharUnderline", sal_Int16(style.testFlag(ofsUnderline)));
    cells.set("CharStrikeout", sal_Int16(style.testFlag(ofsStrikeOut)));
}

sal_Int32 justification(VerAlign alignment)
{
    using namespace css::table::CellVertJustify2;
    // Anything other than top or centre falls through to the bottom.
    return alignment == VerAlign::Top ? TOP : alignment == VerAlign::Center ? CENTER : BOTTOM;
}

// Owns the suite's document from construction until handOver succeeds. After that the document
// belongs to the user, and destroying this object leaves it open.
class UnoDocument : public CalcDocument
{
public:
    UnoDocument(const Suite& suite, const QString& path)
        : m_context(suite.context())
    {
        const auto loaded = suite.load(path.isEmpty() ? QStringLiteral("private:factory/scalc") : fileUrl(path));
        // A plain query leaves the reference empty when the loaded document is not a spreadsheet,
        // instead of throwing, so the case can be handled below. The destructor does not run when
        // a constructor throws, hence the explicit dispose there.
        m_document.set(loaded, css::uno::UNO_QUERY);
        if (!m_document.is()) {
            // The suite opens what it does not know as a text.
            if (loaded.is())
                loaded->dispose();
            throw WorkbookError(QObject::tr("Не вдається відкрити електронну таблицю %1").arg(path));
        }
        // A file opens on the sheet its view calls active, which need not be the first.
        m_sheet = view()->getActiveSheet();
        if (path.isEmpty())
            makePlainPage();
    }

    ~UnoDocument() override
    {
        // A destructor must not throw, so a failed close is only logged.
        try {
            if (!m_handedOver)
                as<css::util::XCloseable>(m_document)->close(true);
        } catch (const css::uno::Exception& error) {
            qWarning("LibreOffice: %s", qUtf8Printable(fromUno(error.Message)));
        }
    }

    void handOver() override
    {
        translated([&] {
            const auto frame = as<css::frame::XController>(view())->getFrame();
            frame->getContainerWindow()->setVisible(true);
            // A document that was loaded hidden gets its menus and tool bars only when it becomes the active one.
            frame->activate();
            as<css::awt::XTopWindow>(frame->getContainerWindow())->toFront();
        });
        // Set only after every step above has worked. If one throws, the destructor still closes
        // the document.
        m_handedOver = true;
    }

    QStringList sheetNames() const override
    {
        return translated([&] {
            QStringList names;
            for (const rtl::OUString& name : m_document->getSheets()->getElementNames())
                names << fromUno(name);
            return names;
        });
    }

    int activeSheet() const override
    {
        // This is the position of m_sheet, the sheet this object works on, and not of a sheet the
        // user may have picked in the window since.
        return translated([&] { return as<css::sheet::XCellRangeAddressable>(m_sheet)->getRangeAddress().Sheet; });
    }

    void activateSheet(int index) override
    {
        translated([&] {
            const QStringList names = sheetNames();
            // An index past the end adds a single sheet right after the last one, however far past
            // it is. With three sheets, index 7 becomes 3 and the name tried first is "Sheet4",
            // then "Sheet5" if that is taken. Case is ignored because Calc treats names that
            // differ only in case as the same.
            const bool isNew = index >= names.size();
            if (isNew) {
                index = int(names.size());
                int number = index + 1;
                while (names.contains("Sheet" + QString::number(number), Qt::CaseInsensitive))
                    ++number;
                m_document->getSheets()->insertNewByName(toUno("Sheet" + QString::number(number)), sal_Int16(index));
            }
            m_sheet = sheetAt(index);
            view()->setActiveSheet(m_sheet);
            // Has to follow the change of m_sheet, because makePlainPage assigns its page style to
            // that sheet.
            if (isNew)
                makePlainPage();
        });
    }

    void renameSheet(int index, const QString& name) override
    {
        translated([&] { as<css::container::XNamed>(sheetAt(index))->setName(toUno(name)); });
    }

    int usedRowCount() const override
    {
        return translated([&] {
            // An empty sheet also reports A1 as its used area. A single used cell therefore counts
            // only if it holds something: an empty sheet gives 0, a text in A1 alone gives 1.
            const CellBlock used = usedBlock();
            return used == CellBlock{1, 1, 1, 1} && read(used).front().front().isNull() ? 0 : used.bottom;
        });
    }

    void write(int top, int left, const ValueRows& rows) override
    {
        if (rows.empty() || rows.front().isEmpty())
            return;
        translated([&] {
            // The first row sets the width, because setDataArray demands data of exactly the size
            // of its range. With rows of 3, 2 and 4 values the block is 3 wide: the second row is
            // filled up with a null value and the last value of the third is left out.
            const int width = int(rows.front().size());
            Sequence<Sequence<Any>> data(sal_Int32(rows.size()));
            for (int row = 0; row < data.getLength(); ++row) {
                Sequence<Any> cells(width);
                for (int column = 0; column < width; ++column) {
                    const QVariant stored = storedCellValue(rows[row].value(column));
                    cells.getArray()[column] = toUnoValue(stored);
                    // The data array carries values without formats, so an unformatted date would
                    // show as its serial number.
                    if (const char* code = dateFormatOf(stored.typeId()))
                        format({top + row, left + column, top + row, left + column}, {.NumberFormat = code});
                }
                data.getArray()[row] = cells;
            }
            as<css::sheet::XCellRangeData>(range({top, left, top + data.getLength() - 1, left + width - 1}))
                ->setDataArray(data);
        });
    }

    ValueRows read(const CellBlock& block) const override
    {
        if (block.isEmpty())
            return {};
        return translated([&] {
            ValueRows rows;
            // One call fetches the whole block, which spares a trip through the pipe for each
            // cell.
            for (const Sequence<Any>& cells : as<css::sheet::XCellRangeData>(range(block))->getDataArray())
                std::transform(cells.begin(), cells.end(), std::back_inserter(rows.emplace_back()), fromUnoValue);
            return rows;
        });
    }

    std::vector<CellBlock> find(const QString& part) const override
    {
        // The used block starts at A1, so a position in the result plus one is the position on the
        // sheet. The search looks at values and not at what is displayed: a date is matched by its
        // serial number.
        const ValueRows rows = translated([&] { return read(usedBlock()); });
        std::vector<CellBlock> hits;
        for (int row = 1; row <= int(rows.size()) && !part.isEmpty(); ++row) {
            for (int column = 1; column <= rows[row - 1].size(); ++column) {
                if (rows[row - 1][column - 1].toString().contains(part, Qt::CaseInsensitive))
                    hits.push_back({row, column, row, column});
            }
        }
        return hits;
    }

    void insertRows(int row, int count) override
    {
        // The new rows go above the given one: row 3 is index 2, and the old row 3 moves down by
        // count.
        if (count > 0)
            translated([&] { as<XColumnRowRange>(m_sheet)->getRows()->insertByIndex(row - 1, count); });
    }

    void deleteRows(int row, int count) override
    {
        if (count > 0)
            translated([&] { as<XColumnRowRange>(m_sheet)->getRows()->removeByIndex(row - 1, count); });
    }

    void addPicture(const SheetPicture& picture) override
    {
        QTemporaryFile file;
        // The suite is another process and reads the picture from disk, so the PNG must be written
        // out in full first. The file is removed when this method returns.
        if (!picture.image.save(&file, "PNG") || !file.flush())
            throw WorkbookError(file.errorString());
        translated([&] {
            const auto cell = m_sheet->getCellByPosition(picture.column - 1, picture.row - 1);
            const auto corner = Properties(cell).get<css::awt::Point>("Position");
            const auto shape = as<css::drawing::XShape>(create("com.sun.star.drawing.GraphicObjectShape"));
            const auto drawPages = as<css::drawing::XDrawPagesSupplier>(m_document)->getDrawPages();
            // Draw pages follow the order of the sheets, so the sheet's index finds its page. The
            // shape joins the page before its picture, anchor and place are set.
            as<css::drawing::XShapes>(drawPages->getByIndex(activeSheet()))->add(shape);
            Properties(shape).set("GraphicURL", toUno(fileUrl(file.fileName())));
            Properties(shape).set("Anchor", cell);
            // Shape positions count from the corner of the sheet, so the cell's own corner is
            // added to the offset.
            shape->setPosition(
                {corner.X + length(picture.offset.x() * PerPoint), corner.Y + length(picture.offset.y() * PerPoint)});
            const QSizeF size = picture.sizeInPoints() * PerPoint;
            shape->setSize({length(size.width()), length(size.height())});
        });
    }

    void format(const CellBlock& block, const TOfficeFormat& format) override
    {
        if (block.isEmpty())
            return;
        translated([&] {
            const auto cells = range(block);
            if (format.Width) {
                const Properties columns(as<XColumnRowRange>(cells)->getColumns());
                // A negative width asks for a fit to the contents. Others are in column width
                // units and are capped before being converted to millimetres and then to the
                // suite's units.
                if (*format.Width >= 0)
                    columns.set("Width", length(columnWidthToMillimetres(std::min(*format.Width, Sheet::MaxColumnWidth))
                                                * PerMillimetre));
                else
                    columns.set("OptimalWidth", true);
            }
            formatCells(Properties(cells), format);
            if (format.MergeCells) {
                // Existing merges in the block are undone first, even when a new one follows.
                // Without a value for MergeCells they stay as they are.
                as<css::util::XMergeable>(cells)->merge(false);
                if (*format.MergeCells)
                    as<css::util::XMergeable>(cells)->merge(true);
            }
            // Heights come after the width, font and wrapping, so that a fitted height is worked
            // out from the final look of the cells.
            if (format.Height) {
                const Properties rows(as<XColumnRowRange>(cells)->getRows());
                if (*format.Height >= 0)
                    rows.set("Height", length(*format.Height * PerPoint));
                else
                    rows.set("OptimalHeight", true);
            }
        });
    }

    void setBorders(const CellBlock& block, Edges edges) override
    {
        if (block.isEmpty())
            return;
        const auto line = [&](Edge edge) {
            css::table::BorderLine2 drawn;
            // Each line is passed as valid, so an edge that was not asked for gets width 0 and
            // loses its old line. The last flag is false, which leaves the distance to the
            // contents alone.
            drawn.LineWidth = edges.testFlag(edge) ? length(0.5 * PerPoint) : 0;
            return drawn;
        };
        translated([&] {
            Properties(range(block))
                .set("TableBorder2",
                     css::table::TableBorder2(line(Edge::Top), true, line(Edge::Bottom), true, line(Edge::Left), true,
                                              line(Edge::Right), true, line(Edge::InsideHorizontal), true,
                                              line(Edge::InsideVertical), true, 0, false));
        });
    }

    void setFont(const QString& name, double size, std::optional<TOfficeFontStyle> style) override
    {
        translated([&] {
            // A sheet is itself a cell range, so these properties reach all of its cells.
            const Properties cells(m_sheet);
            cells.set("CharFontName", toUno(name));
            formatCells(cells, {.FontStyle = style, .FontSize = size});
        });
    }

    CellStyle standardStyle() const override
    {
        return translated([&] {
            const Properties standard(styles("CellStyles")->getByName(toUno("Default")));
            return CellStyle{.fontName = fromUno(standard.get<rtl::OUString>("CharFontName")),
                             .fontSize = standard.get<float>("CharHeight")};
        });
    }

    QString decimalSeparator() const override
    {
        return translated([&] {
            // The separator follows the document's locale, which may differ from that of the
            // program.
            return fromUno(css::i18n::LocaleData::create(m_context)->getLocaleItem(locale()).decimalSeparator);
        });
    }

    double columnWidth(int column) const override
    {
        return translated([&] {
            const Properties found(as<XColumnRowRange>(m_sheet)->getColumns()->getByIndex(column - 1));
            return millimetresToColumnWidth(found.get<sal_Int32>("Width") / PerMillimetre);
        });
    }

    double rowHeight(int row) const override
    {
        return translated([&] {
            // The inverse of the conversion in format: 452 units are about 12.8 points.
            return Properties(as<XColumnRowRange>(m_sheet)->getRows()->getByIndex(row - 1)).get<sal_Int32>("Height")
                   / PerPoint;
        });
    }

    void setPaper(const TOfficePaperFormat& paper) override
    {
        translated([&] {
            const Properties style = page();
            // The style's current size is the starting point and stays when the paper has no known
            // dimensions.
            auto size = style.get<css::awt::Size>("Size");
            if (const QSizeF known = paperSizeCm(paper.size.value_or(PaperSize::User)) * 10 * PerMillimetre;
                !known.isEmpty())
                size = {length(known.width()), length(known.height())};
            const bool landscape = paper.orientation == PageOrientation::Landscape;
            // The sides are swapped only if they disagree with the orientation. A paper of 21 by
            // 29.7 cm is 21000 by 29700 units, and landscape turns it into 29700 by 21000.
            // IsLandscape is set as well, since it does not turn the size by itself.
            if (landscape != (size.Width > size.Height))
                std::swap(size.Width, size.Height);
            style.set("Size", size);
            style.set("IsLandscape", landscape);
            style.set("LeftMargin", length(paper.margins.left * PerInch));
            style.set("RightMargin", length(paper.margins.right * PerInch));
            style.set("TopMargin", length(paper.margins.top * PerInch));
            style.set("BottomMargin", length(paper.margins.bottom * PerInch));
        });
    }

    double paperWidthCm() const override
    {
        return translated([&] { return page().get<css::awt::Size>("Size").Width / PerMillimetre / 10; });
    }

    void setFit(PageSetup::Fit fit) override
    {
        translated([&] {
            page().set("ScaleToPagesX", sal_Int16(fit.pagesWide));
            page().set("ScaleToPagesY", sal_Int16(fit.pagesTall));
        });
    }

    void setTitleRows(PageSetup::Span rows) override
    {
        translated([&] {
            // Only the rows of this address count, and its columns are ignored. Rows 1 to 2 become
            // 0 to 1.
            as<css::sheet::XPrintAreas>(m_sheet)->setTitleRows(
                {sal_Int16(activeSheet()), 0, rows.first - 1, 0, rows.last - 1});
        });
    }

    void setTitleColumns(PageSetup::Span columns) override
    {
        translated([&] {
            as<css::sheet::XPrintAreas>(m_sheet)->setTitleColumns(
                {sal_Int16(activeSheet()), columns.first - 1, 0, columns.last - 1, 0});
        });
    }

    void printAcross() override
    {
        // Pages then run from left to right before they go on to the rows below.
        translated([&] { page().set("PrintDownFirst", false); });
    }

    void saveAsXlsx(const QString& path) const override
    {
        translated([&] {
            as<css::frame::XStorable>(m_document)
                ->storeToURL(toUno(fileUrl(path)),
                             arguments({argument("FilterName", toUno("Calc MS Excel 2007 XML"))}));
        });
    }

private:
    Reference<css::sheet::XSpreadsheetView> view() const
    {
        return as<css::sheet::XSpreadsheetView>(as<css::frame::XModel>(m_document)->getCurrentController());
    }

    Reference<XSpreadsheet> sheetAt(int index) const
    {
        return as<XSpreadsheet>(as<css::container::XIndexAccess>(m_document->getSheets())->getByIndex(index));
    }

    Reference<XCellRange> range(const CellBlock& block) const
    {
        // Both ends are inclusive, and UNO takes the column before the row: the block with top 2,
        // left 1, bottom 4 and right 3 becomes (0, 1, 2, 3), which is A2:C4.
        return m_sheet->getCellRangeByPosition(block.left - 1, block.top - 1, block.right - 1, block.bottom - 1);
    }

    CellBlock usedBlock() const
    {
        const auto cursor = as<css::sheet::XUsedAreaCursor>(m_sheet->createCursor());
        // False moves the cursor to the last used cell instead of stretching it there. If that
        // cell is D10, the block is {1, 1, 10, 4}, whatever lies empty at the start.
        cursor->gotoEndOfUsedArea(false);
        const auto end = as<css::sheet::XCellRangeAddressable>(cursor)->getRangeAddress();
        return {1, 1, end.EndRow + 1, end.EndColumn + 1};
    }

    Reference<css::uno::XInterface> create(const char* service) const
    {
        // Shapes and styles have to come from the document's own factory, not from the component
        // context.
        return as<css::lang::XMultiServiceFactory>(m_document)->createInstance(toUno(service));
    }

    Reference<css::container::XNameContainer> styles(const char* family) const
    {
        return as<css::container::XNameContainer>(
            as<css::style::XStyleFamiliesSupplier>(m_document)->getStyleFamilies()->getByName(toUno(family)));
    }

    Properties page() const
    {
        // The style is looked up by name on each call, as the sheet may have been given another. A
        // change to it shows on every sheet that uses the same style.
        return Properties(styles("PageStyles")->getByName(Properties(m_sheet).get<rtl::OUString>("PageStyle")));
    }

    /// Sheets share a page style unless told otherwise, and the standard one has the paper of the machine's locale.
    void makePlainPage()
    {
        const auto pages = styles("PageStyles");
        int number = 1;
        // The name is built anew from number on each call, so after the loop it is the first free
        // one, used for both the insertion and the assignment. The style must be in the container
        // before the sheet can refer to it, and page() finds it only after the assignment.
        const auto name = [&] { return toUno("Zentrav " + QString::number(number)); };
        while (pages->hasByName(name()))
            ++number;
        pages->insertByName(name(), Any(create("com.sun.star.style.PageStyle")));
        Properties(m_sheet).set("PageStyle", name());
        page().set("HeaderIsOn", false);
        page().set("FooterIsOn", false);
        setPaper({.margins = {}});
    }

    css::lang::Locale locale() const { return Properties(m_document).get<css::lang::Locale>("CharLocale"); }

    /// The code is read as English and shown in the document's own language.
    sal_Int32 numberFormatKey(const QString& code) const
    {
        const auto formats = as<css::util::XNumberFormatsSupplier>(m_document)->getNumberFormats();
        const QString english = code.isEmpty() ? QStringLiteral("General") : portableNumberFormat(code);
        return formats->addNewConverted(toUno(english), {toUno("en"), toUno("US"), {}}, {});
    }

    void formatCells(const Properties& cells, const TOfficeFormat& format) const
    {
        // A field without a value leaves its property untouched, which lets setFont and write pass
        // just the few they mean to change.
        if (format.FontStyle)
            setFontStyle(cells, *format.FontStyle);
        // QColor puts an opaque alpha in the top byte, and the mask removes it: red goes from
        // 0xFFFF0000 to 0xFF0000.
        if (format.FontColor)
            cells.set("CharColor", sal_Int32(colorFromStored(*format.FontColor).rgb() & RGB_MASK));
        if (format.FontSize)
            cells.set("CharHeight", float(*format.FontSize));
        // UNO wants hundredths of a degree. Adding 360 brings angles from -360 up into 0 to 359:
        // -90 becomes 270 and is sent as 27000.
        if (format.RotateAngle)
            cells.set("RotateAngle", sal_Int32((*format.RotateAngle + 360) % 360 * 100));
        // Converted by number, so the values of this enumeration must stay in step with
        // CellHoriJustify.
        if (format.HorAlignment)
            cells.set("HoriJustify", css::table::CellHoriJustify(*format.HorAlignment));
        if (format.VerAlignment)
            cells.set("VertJustify", justification(*format.VerAlignment));
        if (format.WrapText)
            cells.set("IsTextWrapped", *format.WrapText);
        if (format.NumberFormat)
            cells.set("NumberFormat", numberFormatKey(*format.NumberFormat));
    }

    Reference<css::uno::XComponentContext> m_context;
    Reference<css::sheet::XSpreadsheetDocument> m_document;
    // Set by the constructor and afterwards changed only by activateSheet.
    Reference<XSpreadsheet> m_sheet;
    bool m_handedOver = false;
};

} // namespace

// The C linkage keeps the exported name plain, so that it can be looked up in a library at run
// time. The caller owns the result, and deleting it closes the document unless it was handed over.
extern "C" Q_DECL_EXPORT CalcDocument* openCalcDocument(const SuiteLocation& suite, const QString& path)
{
    return translated([&] { return new UnoDocument(Suite::at(suite), path); });
}

} // namespace office::uno
