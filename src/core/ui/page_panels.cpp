/*
 * Derives the shape of the page panel and the size of a picture from the printable area of the
 * default printer.
 */
#include "core/ui/page_panels.h"

#include "core/page_outline.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

namespace {

/// Empty when there is no print queue or it tells nothing.
QSize printerPage(QPageLayout::Orientation orientation)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return {};
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setPageOrientation(orientation);
    // The paint rectangle leaves out the margins, and is measured in dots at the printer's
    // resolution.
    return printer.pageLayout().paintRectPixels(printer.resolution()).size();
}

} // namespace

double printerPageRatio(QPageLayout::Orientation orientation)
{
    const QSize page = printerPage(orientation);
    // The cast avoids integer division: 4800 by 6800 gives about 0.71 instead of 0.
    return page.isEmpty() ? defaultPageRatio : double(page.width()) / page.height();
}

void UpdatePanels(QWidget* frame, QWidget* page, QPageLayout::Orientation orientation)
{
    page->setGeometry(pageOutline(frame->size(), printerPageRatio(orientation)));
}

QSize pictureSize(QPageLayout::Orientation orientation)
{
    const QSize page = printerPage(orientation);
    return page.isEmpty() ? QSize(3365, 2360) : page / 2;
}
