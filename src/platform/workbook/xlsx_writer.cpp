/*
 * Writes a workbook through libxlsxwriter. writeXlsx() opens the library's workbook and runs one
 * SheetWriter per sheet, which sends columns, then rows with their merges, then pictures and page
 * settings. Cell styles become library formats on first use and are cached per sheet. Library
 * errors pass through check(), which turns them into WorkbookError. The file at the path is
 * produced only by the closing call, so an exception before it leaves nothing there.
 */
#include "platform/workbook/xlsx_writer.h"

#include "platform/workbook/cell_value.h"
#include "platform/workbook/workbook.h"

#include <QBuffer>
#include <QFile>
#include <QObject>

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>
#include <xlsxwriter.h>

namespace {

// The library refuses a longer string with an error, which would fail the whole save, so cell
// texts are cut to this length.
constexpr int MaxTextLength = 32767;
constexpr int MaxHeaderLength = 254;

// Throwing here ends the save at once; writeXlsx() then frees the library's workbook through its
// unique_ptr.
void check(lxw_error error)
{
    if (error != LXW_NO_ERROR)
        throw WorkbookError(QObject::tr("Не вдається зберегти книгу: %1").arg(QString::fromUtf8(lxw_strerror(error))));
}

/// The library reads 0 as "no colour".
lxw_color_t libraryColor(QRgb color)
{
    // The alpha bits are masked off before the comparison, so opaque black, 0xFF000000, also
    // counts as 0 and becomes the library's own black constant.
    return (color & RGB_MASK) == 0 ? lxw_color_t(LXW_COLOR_BLACK) : color & RGB_MASK;
}

// Shared by makeFormat() and by the standard format of the file, so both set a font in the same
// way.
void setFont(lxw_format* format, const CellStyle& style)
{
    format_set_font_name(format, qUtf8Printable(style.fontName));
    format_set_font_size(format, style.fontSize);
    if (style.bold)
        format_set_bold(format);
    if (style.italic)
        format_set_italic(format);
    if (style.underline)
        format_set_underline(format, LXW_UNDERLINE_SINGLE);
    if (style.color)
        format_set_font_color(format, libraryColor(*style.color));
}

// The format belongs to the library's workbook and is freed with it; callers only keep the
// pointer.
lxw_format* makeFormat(lxw_workbook* file, const CellStyle& style)
{
    // Both arrays are indexed by the number of the enumerator, so their order has to follow
    // HorAlign and VerAlign, and a new enumerator needs an entry here.
    static constexpr uint8_t horizontal[] = {LXW_ALIGN_NONE, LXW_ALIGN_LEFT, LXW_ALIGN_CENTER, LXW_ALIGN_RIGHT};
    static constexpr uint8_t vertical[] = {LXW_ALIGN_NONE, LXW_ALIGN_VERTICAL_CENTER, LXW_ALIGN_VERTICAL_TOP};

    lxw_format* format = workbook_add_format(file);
    setFont(format, style);
    if (style.background)
        format_set_bg_color(format, libraryColor(*style.background));
    // One setter serves both axes. The library tells from the value which axis is meant, so the
    // second call does not undo the first.
    format_set_align(format, horizontal[int(style.horizontal)]);
    format_set_align(format, vertical[int(style.vertical)]);
    if (style.wrap)
        format_set_text_wrap(format);
    if (style.rotation != 0)
        format_set_rotation(format, int16_t(style.rotation));
    if (!style.numberFormat.isEmpty())
        format_set_num_format(format, qUtf8Printable(portableNumberFormat(style.numberFormat)));

    const auto line = [&](Edge edge) { return style.borders.testFlag(edge) ? LXW_BORDER_THIN : LXW_BORDER_NONE; };
    format_set_left(format, line(Edge::Left));
    format_set_top(format, line(Edge::Top));
    format_set_right(format, line(Edge::Right));
    format_set_bottom(format, line(Edge::Bottom));
    return format;
}

} // namespace

/// Hands one sheet to the library.
class SheetWriter
{
public:
    SheetWriter(lxw_workbook* file, const Sheet& sheet)
        : m_file(file)
        , m_sheet(sheet)
        , m_target(workbook_add_worksheet(file, qUtf8Printable(sheet.name())))
    {
        // Adding a sheet reports failure only as null. Validating the name again yields the error
        // code for the message.
        if (!m_target)
            check(workbook_validate_sheet_name(file, qUtf8Printable(sheet.name())));
    }

    void write(bool active)
    {
        writeColumns();
        // The library holds one row at a time, so everything goes in the order of the rows. Merging blanks its top
        // left cell, so it comes before the cells of its first row.
        std::vector<CellBlock> merges(m_sheet.merges().begin(), m_sheet.merges().end());
        // The block order in the sheet need not follow the rows, while mergeUpTo() walks this list
        // once and never goes back.
        std::ranges::stable_sort(merges, {}, &CellBlock::top);
        auto merge = merges.begin();
        // Blocks count rows from 1 and the library from 0, so a block with top 3 is merged just
        // before row 2 is written. The null format leaves the looks to the cells themselves, which
        // writeRow() sends afterwards.
        const auto mergeUpTo = [&](int row) {
            for (; merge != merges.end() && merge->top - 1 <= row; ++merge)
                check(worksheet_merge_range(m_target, merge->top - 1, merge->left - 1, merge->bottom - 1,
                                            merge->right - 1, "", nullptr));
        };
        for (int row = 0; row < m_sheet.rowCount(); ++row) {
            mergeUpTo(row);
            writeRow(row, m_sheet.m_rows[row]);
        }
        // Merges that start below the last stored row were not reached by the loop: with 5 rows, a
        // block with top 8 is still waiting here.
        mergeUpTo(std::numeric_limits<int>::max());
        for (const SheetPicture& picture : m_sheet.pictures())
            writePicture(picture);
        writePage(m_sheet.page());
        if (active)
            worksheet_activate(m_target);
        // Selecting is separate from activating: one sheet is in front, while all of them can be
        // selected.
        if (m_sheet.workbook().allSheetsSelected)
            worksheet_select(m_target);
    }

private:
    lxw_format* format(int styleIndex, int valueType = QMetaType::UnknownType)
    {
        const char* dateFormat = dateFormatOf(valueType);
        // Style indexes belong to one sheet, hence a cache per writer. Values without a date
        // format share key 0, so a number and a text of one style use one format. A new entry
        // starts as null and is filled through this reference.
        lxw_format*& known = m_formats[{styleIndex, dateFormat ? valueType : 0}];
        if (!known) {
            CellStyle style = m_sheet.m_styles[styleIndex];
            // A date is stored as a plain number and would show as one under an empty or text
            // format. Another format set in the style wins.
            if (dateFormat && (style.numberFormat.isEmpty() || style.numberFormat == u"@"))
                style.numberFormat = dateFormat;
            known = makeFormat(m_file, style);
        }
        return known;
    }

    void writeColumns()
    {
        // The sheet's font is also that of the empty cells around the table.
        constexpr int StyledColumns = 256;
        // The highest column with a width of its own, or 0 when no width was set.
        const int last = m_sheet.m_widths.empty() ? 0 : m_sheet.m_widths.rbegin()->first;
        for (int column = 1; column <= last; ++column)
            check(worksheet_set_column(m_target, column - 1, column - 1, m_sheet.columnWidth(column), format(0)));
        // With last = 5 this covers library columns 5 to 255, which are the sheet's columns 6 to
        // 256.
        if (last < StyledColumns)
            check(worksheet_set_column(m_target, last, StyledColumns - 1, Sheet::DefaultColumnWidth, format(0)));
    }

    void writeRow(int index, const Sheet::Row& row)
    {
        // LibreOffice trusts the file and fits no row on opening it, so measured heights are written too. The library
        // takes its own default height for "not set".
        const double height = m_sheet.rowHeight(index + 1);
        // A height of exactly 15 points is therefore written as 15.01.
        check(worksheet_set_row(m_target, index, height == LXW_DEF_ROW_HEIGHT ? height + 0.01 : height, nullptr));
        for (int column = 0; column < int(row.cells.size()); ++column)
            check(writeCell(index, column, row.cells[column]));
    }

    lxw_error writeCell(int row, int column, const Sheet::Cell& cell)
    {
        const int type = cell.value.typeId();
        lxw_format* look = format(cell.style, type);
        switch (type) {
        case QMetaType::UnknownType:
            // An empty cell of style 0 needs no entry, since writeColumns() gave its column the
            // same format. Other styles need a blank cell to carry borders or background.
            return cell.style == 0 ? LXW_NO_ERROR : worksheet_write_blank(m_target, row, column, look);
        case QMetaType::Double:
            return worksheet_write_number(m_target, row, column, cell.value.toDouble(), look);
        case QMetaType::QString:
            // Line feeds stay as the breaks within a cell, and only carriage returns are dropped.
            // Removing them after the cut can only shorten the text further.
            return worksheet_write_string(
                m_target, row, column, qUtf8Printable(cell.value.toString().left(MaxTextLength).remove(u'\r')), look);
        default:
            // The remaining types go out as serial numbers; the format chosen above makes them
            // readable as dates or times.
            return worksheet_write_number(m_target, row, column, serialNumber(cell.value), look);
        }
    }

    void writePicture(const SheetPicture& picture)
    {
        // The library sizes a picture by the resolution that its file states.
        QImage image = picture.image;
        // A ratio of 1 gives 3780 dots per metre and a ratio of 2 gives 7559, so a picture drawn
        // at double density appears at half its pixel size.
        const int dotsPerMeter = qRound(96 * image.devicePixelRatio() / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        QBuffer png;
        image.save(&png, "PNG");

        lxw_image_options options{};
        // Offsets are kept in points and the library wants pixels of 0.75 points: 15 points become
        // 20 pixels.
        options.x_offset = qRound(picture.offset.x() / 0.75);
        options.y_offset = qRound(picture.offset.y() / 0.75);
        options.object_position = LXW_OBJECT_MOVE_DONT_SIZE;
        check(worksheet_insert_image_buffer_opt(m_target, picture.row - 1, picture.column - 1,
                                                reinterpret_cast<const unsigned char*>(png.data().constData()),
                                                png.data().size(), &options));
    }

    void writePage(const PageSetup& page)
    {
        if (page.orientation == PageOrientation::Landscape)
            worksheet_set_landscape(m_target);
        // A user-defined paper has no code to pass on, so the library's default remains.
        if (page.paper != PaperSize::User)
            worksheet_set_paper(m_target, uint8_t(page.paper));
        worksheet_set_margins(m_target, page.margins.left, page.margins.right, page.margins.top, page.margins.bottom);
        if (page.fit)
            worksheet_fit_to_pages(m_target, page.fit->pagesWide, page.fit->pagesTall);
        if (page.titleRows)
            check(worksheet_repeat_rows(m_target, page.titleRows->first - 1, page.titleRows->last - 1));
        if (page.titleColumns)
            check(worksheet_repeat_columns(m_target, page.titleColumns->first - 1, page.titleColumns->last - 1));
        if (page.acrossFirst)
            worksheet_print_across(m_target);
        if (!page.header.isEmpty())
            check(worksheet_set_header(m_target, qUtf8Printable(page.header.left(MaxHeaderLength))));
        if (!page.footer.isEmpty())
            check(worksheet_set_footer(m_target, qUtf8Printable(page.footer.left(MaxHeaderLength))));
        // The header and footer calls above take no distance from the page edge, so these two
        // fields are set directly.
        m_target->margin_header = page.margins.header;
        m_target->margin_footer = page.margins.footer;
    }

    lxw_workbook* m_file;
    const Sheet& m_sheet;
    lxw_worksheet* m_target;
    std::map<std::pair<int, int>, lxw_format*> m_formats;
};

void writeXlsx(const Workbook& book, const QString& path)
{
    // Each cell is already in the book: the library keeps only the row it is writing, not a copy of every cell.
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    // If anything below throws, the deleter frees the workbook without writing the file.
    std::unique_ptr<lxw_workbook, decltype(&lxw_workbook_free)> file(
        workbook_new_opt(QFile::encodeName(path).constData(), &options), lxw_workbook_free);
    if (!file)
        check(LXW_ERROR_MEMORY_MALLOC_FAILED);

    // The first format is the standard one, whose digits are the unit of column widths.
    setFont(STAILQ_FIRST(file->formats), CellStyle{});
    for (int index = 0; index < book.sheetCount(); ++index)
        SheetWriter(file.get(), book.sheet(index)).write(index == book.activeIndex());

    // Closing writes the file and frees the workbook even on failure, so ownership is released
    // first to avoid freeing it twice.
    const lxw_error error = workbook_close(file.release());
    // When the file could not be created, whatever is at the path was there before and is kept.
    // After other errors a partial file may remain, and it is removed before check() throws.
    if (error != LXW_NO_ERROR && error != LXW_ERROR_CREATING_XLSX_FILE)
        QFile::remove(path);
    check(error);
}
