#pragma once

#include <QFont>
#include <QPageLayout>
#include <QSizeF>

class QPainter;
class QPrinter;

/// Something that can be broken into pages and painted one page at a time, on the screen or on paper alike. Lengths
/// are the screen's logical pixels, so that what was measured for a window holds on paper too.
class PrintLayout
{
public:
    virtual ~PrintLayout() = default;

    /// Breaks the content into pages with so much room inside the margins, and answers their count: at least 1.
    virtual int paginate(QSizeF room) = 0;
    /// Pages count from 0. The painter's origin is the corner inside the margins.
    virtual void paintPage(QPainter& painter, int page) const = 0;
};

/// The whole sheet, and its part inside the margins, in the units of a PrintLayout.
QSizeF paperSizeOf(const QPageLayout& page);
QRectF roomOf(const QPageLayout& page);

/// An upright A4 page; the margins are millimetres.
QPageLayout a4Page(const QMarginsF& margins);

/// The font with metrics that do not change with the zoom.
QFont scalableFont(QFont font);

/// Prints the pages that the printer's settings pick, on its paper and within its margins. Throws std::runtime_error
/// when the printer or its file cannot be used.
void printPages(PrintLayout& layout, QPrinter& printer);

/// Asks for the printer, which may be a PDF file, and prints. False when the user cancelled; throws as printPages().
bool printWithDialog(PrintLayout& layout, const QPageLayout& page, QWidget* parent);

/// Gives the printer this paper and orientation, and these margins as far as it can print so near the edge.
void setPrinterPage(QPrinter& printer, const QPageLayout& page);
