/*
 * Sends the pages of a PrintLayout to a printer, in units taken from the screen. Inches are
 * multiplied by the screen's logical resolution and the printer gets that same resolution, so a
 * length in the layout keeps its size on paper. printWithDialog() gives the printer the wanted
 * page, lets the user change it, and hands it to printPages(), which reads paper and margins back
 * from the printer. Failures leave as std::runtime_error.
 */
#include "platform/widgets/print/print_layout.h"

#include <QGuiApplication>
#include <QPageRanges>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>

#include <algorithm>
#include <stdexcept>

namespace {

int unitsPerInch()
{
    return qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY());
}

// Answers pages counted from 0, while the printer's ranges count from 1; without ranges all pages
// are taken. The list is reversed before it is repeated, so two copies of pages 0 and 1, last
// first, become 1, 0, 1, 0.
QList<int> chosenPages(const QPrinter& printer, int pageCount)
{
    const QPageRanges ranges = printer.printRange() == QPrinter::PageRange ? printer.pageRanges() : QPageRanges();
    QList<int> pages;
    for (int page = 0; page < pageCount; ++page) {
        if (ranges.isEmpty() || ranges.contains(page + 1))
            pages.append(page);
    }
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        std::ranges::reverse(pages);

    QList<int> sheets;
    // A printer that makes copies itself gets the list once, or the copies would multiply.
    for (int copy = printer.supportsMultipleCopies() ? 1 : printer.copyCount(); copy > 0; --copy)
        sheets += pages;
    return sheets;
}

[[noreturn]] void fail(const QPrinter& printer)
{
    const QString target = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    throw std::runtime_error(QObject::tr("Не вдалося надрукувати: %1").arg(target).toStdString());
}

} // namespace

QSizeF paperSizeOf(const QPageLayout& page)
{
    return page.fullRect(QPageLayout::Inch).size() * unitsPerInch();
}

QRectF roomOf(const QPageLayout& page)
{
    const QMarginsF margins = page.margins(QPageLayout::Inch) * unitsPerInch();
    return QRectF({}, paperSizeOf(page)).marginsRemoved(margins);
}

QPageLayout a4Page(const QMarginsF& margins)
{
    return {QPageSize(QPageSize::A4), QPageLayout::Portrait, margins, QPageLayout::Millimeter};
}

QFont scalableFont(QFont font)
{
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

void setPrinterPage(QPrinter& printer, const QPageLayout& page)
{
    printer.setPageSize(page.pageSize());
    printer.setPageOrientation(page.orientation());

    QPageLayout limits = printer.pageLayout();
    limits.setUnits(QPageLayout::Millimeter);
    const QMarginsF least = limits.minimumMargins();
    const QMarginsF wanted = page.margins(QPageLayout::Millimeter);
    // Units are rounded on the way, and a margin just under the least would be refused.
    constexpr double slack = 0.05;
    // With a limit of 4 mm, 2 becomes 4.05 and 10 stays 10; without a limit the margin stays as
    // asked.
    const auto margin = [](double asked, double limit) { return std::max(asked, limit > 0 ? limit + slack : 0); };
    printer.setPageMargins({margin(wanted.left(), least.left()), margin(wanted.top(), least.top()),
                            margin(wanted.right(), least.right()), margin(wanted.bottom(), least.bottom())},
                           QPageLayout::Millimeter);
}

void printPages(PrintLayout& layout, QPrinter& printer)
{
    const QRectF room = roomOf(printer.pageLayout());
    const QList<int> pages = chosenPages(printer, layout.paginate(room.size()));
    // Checked before the painter begins, so an empty choice starts no print job.
    if (pages.isEmpty())
        throw std::runtime_error(QObject::tr("Вибраних сторінок немає в документі.").toStdString());

    printer.setResolution(unitsPerInch());
    // Puts the origin at the paper's corner, from which roomOf() measures the margins.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        fail(printer);
    for (int sheet = 0; sheet < pages.size(); ++sheet) {
        // begin() has already opened the first sheet.
        if (sheet > 0 && !printer.newPage())
            fail(printer);
        // A layout may scale, move and clip the painter, and the next sheet must not inherit that.
        painter.save();
        painter.translate(room.topLeft());
        layout.paintPage(painter, pages[sheet]);
        painter.restore();
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        fail(printer);
}

bool printWithDialog(PrintLayout& layout, const QPageLayout& page, QWidget* parent)
{
    QPrinter printer;
    setPrinterPage(printer, page);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    printPages(layout, printer);
    return true;
}
