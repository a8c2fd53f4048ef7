/*
 * Shows the tuner's chart in a print preview and sends it to a printer or a PDF file. One layout
 * object holds the print choices and does the drawing: the tool bar's handlers change its fields
 * and ask the preview to repaginate, while page changes go through a copy of the preview's page.
 * Printing uses the same layout object and the same page, which is why paper matches the preview.
 * The tuner is held by reference, so it has to outlive the window.
 */
#include "entry/ui/chart_print_preview.h"

#include "core/errors.h"
#include "core/messages.h"
#include "entry/ui/chart_picture.h"
#include "entry/ui/chart_tuner.h"
#include "entry/ui/chart_view.h"
#include "platform/widgets/print/print_preview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>

namespace entry {

/// The chart on one page: as large as the room allows, in the proportions of the window's chart if asked. More
/// detail draws the chart larger and shrinks it to the page, so that its texts take less of it.
class ChartPrintLayout : public PrintLayout
{
public:
    explicit ChartPrintLayout(const TDBChartTuner& tuner)
        : m_tuner(tuner)
    {
    }

    // The room is kept for paintPage(), which is given none, so this has to run before a page is
    // painted. The answer is one page whatever the room.
    int paginate(QSizeF room) override
    {
        m_room = room;
        return 1;
    }

    void paintPage(QPainter& painter, int) const override
    {
        // Without proportions, or while the window's chart has an empty size, the chart fills the
        // whole room.
        QRectF place(QPointF(), m_room);
        const QSize shown = m_tuner.view().size();
        if (proportional && !shown.isEmpty()) {
            // A view of 800 x 600 in a room of 1000 x 500 gives about 667 x 500, moved right by
            // about 167 to stand in the middle; vertically it stays at the top.
            const QSizeF fitted = QSizeF(shown).scaled(m_room, Qt::KeepAspectRatio);
            place = QRectF(QPointF((m_room.width() - fitted.width()) / 2, 0), fitted);
        }
        painter.save();
        painter.translate(place.topLeft());
        // With detail 2 the chart is painted into a rectangle twice as wide and high and shrunk by
        // half, so it covers the same place while texts of a fixed size come out half as large.
        painter.scale(1 / detail, 1 / detail);
        paintChart(painter, QRectF(QPointF(), place.size() * detail), m_tuner.picture());
        painter.restore();
        // After restore() the painter is back in room coordinates, so the frame marks the room and
        // not the chart. A QPrinter has the Printer device type for PDF output too, so neither
        // output gets the frame.
        if (showMargins && painter.device()->devType() != QInternal::Printer) {
            painter.setPen(QPen(Qt::gray, 0, Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(QPointF(), m_room));
        }
    }

    bool proportional = true;
    bool showMargins = true;
    double detail = 1;

private:
    const TDBChartTuner& m_tuner;
    QSizeF m_room;
};

namespace {

QPageLayout standardPage(QPageLayout::Orientation orientation)
{
    QPageLayout page = a4Page({15, 15, 15, 15});
    page.setOrientation(orientation);
    return page;
}

} // namespace

TChartPrintPreview::TChartPrintPreview(const TDBChartTuner& tuner, QWidget* parent)
    : PreviewWindow("TChartPrintPreview", standardPage(tuner.look().Orientation), parent)
{
    setObjectName("TChartPrintPreview");
    setWindowTitle(tr("Друк графіка"));
    auto layout = std::make_unique<ChartPrintLayout>(tuner);
    // The plain pointer is taken before the move hands the object over. makeBar() needs it at
    // once, for the first state of the check boxes.
    m_layout = layout.get();
    makeBar();
    preview().setContent(std::move(layout));
    preview().setZoom(PrintPreview::Fit::Page);
}

TChartPrintPreview::~TChartPrintPreview() = default;

// Edits a copy of the current page and sets it back, so a change of margins keeps the orientation
// and the other way round.
void TChartPrintPreview::changePage(const std::function<void(QPageLayout&)>& change)
{
    QPageLayout page = preview().page();
    change(page);
    preview().setPage(page);
}

void TChartPrintPreview::makeBar()
{
    QToolBar* bar = frame()->addToolBar(tr("Друк"));
    bar->setObjectName("PreviewBar");
    bar->setMovable(false);
    // Both helpers hold bar by reference: once it points to the second tool bar, they add to that
    // one.
    const auto label = [&bar](const QString& text) {
        auto* caption = new QLabel(text);
        caption->setContentsMargins(6, 0, 4, 0);
        bar->addWidget(caption);
    };
    const auto button = [this, &bar](const char* name, const QString& text, const QString& icon, auto handler) {
        auto* push = new QPushButton(QIcon::fromTheme(icon), text);
        push->setObjectName(name);
        connect(push, &QPushButton::clicked, this, handler);
        bar->addWidget(push);
        return push;
    };

    label(tr("Принтер"));
    m_printers = new QComboBox;
    m_printers->setObjectName("Printers");
    m_printers->setToolTip(tr("Принтер, на який буде надруковано графік"));
    m_printers->addItems(QPrinterInfo::availablePrinterNames());
    // The PDF entry has to stay last, because printChart() knows it by its position and not by its
    // text.
    m_printers->addItem(tr("PDF-файл"));
    // A name that is not in the list leaves the first entry selected; without printers that is the
    // PDF entry.
    m_printers->setCurrentText(QPrinterInfo::defaultPrinterName());
    bar->addWidget(m_printers);
    button("SetupBtn", tr("Настройки..."), "document-properties", [this] { preview().setUpPage(); });
    button("PrintBtn", tr("Друк"), "document-print", [this] { runGuarded([this] { printChart(); }); });
    button("CloseBtn", tr("Закрити"), "window-close", [this] { reject(); });
    bar->addSeparator();

    label(tr("Орієнтація"));
    auto* portrait = new QRadioButton(tr("Книжна"));
    portrait->setObjectName("PortraitBtn");
    auto* landscape = new QRadioButton(tr("Альбомна"));
    landscape->setObjectName("LandscapeBtn");
    (preview().page().orientation() == QPageLayout::Portrait ? portrait : landscape)->setChecked(true);
    for (QRadioButton* choice : {portrait, landscape}) {
        bar->addWidget(choice);
        connect(choice, &QRadioButton::clicked, this, [this, portrait, choice] {
            const auto orientation = choice == portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
            changePage([&](QPageLayout& page) { page.setOrientation(orientation); });
        });
    }
    bar->addSeparator();

    // The page's own choices go on a second row, so that both fit a narrow screen.
    frame()->addToolBarBreak();
    bar = frame()->addToolBar(tr("Сторінка"));
    bar->setObjectName("PageBar");
    bar->setMovable(false);
    label(tr("Поля"));
    button("StandardMarginsBtn", tr("Стандартні"), "", [this] {
        changePage([](QPageLayout& page) { page.setMargins({15, 15, 15, 15}); });
    });
    auto* margins = new QCheckBox(tr("Показувати поля"));
    margins->setObjectName("ShowMarginsBox");
    margins->setChecked(m_layout->showMargins);
    connect(margins, &QCheckBox::toggled, this, [this](bool shown) {
        m_layout->showMargins = shown;
        preview().repaginate();
    });
    bar->addWidget(margins);
    bar->addSeparator();

    label(tr("Деталізація"));
    // The two factors are inverse: 1 goes to 1.25 and back to 1 with 0.8. At the bounds this no
    // longer holds: six steps up give about 3.81, the seventh is cut to 4, and one step down then
    // gives 3.2.
    const auto detail = [this](double factor) {
        m_layout->detail = std::clamp(m_layout->detail * factor, 0.25, 4.0);
        preview().repaginate();
    };
    // More detail makes the texts smaller on the page, hence the zoom-out icon.
    button("MoreDetailBtn", tr("Більше"), "zoom-out", [detail] { detail(1.25); });
    button("LessDetailBtn", tr("Менше"), "zoom-in", [detail] { detail(0.8); });
    auto* proportional = new QCheckBox(tr("Пропорційно"));
    proportional->setObjectName("ProportionalBox");
    proportional->setChecked(m_layout->proportional);
    connect(proportional, &QCheckBox::toggled, this, [this](bool kept) {
        m_layout->proportional = kept;
        preview().repaginate();
    });
    bar->addWidget(proportional);
}

bool TChartPrintPreview::printChart()
{
    QPrinter printer(QPrinter::HighResolution);
    if (m_printers->currentIndex() == m_printers->count() - 1) {
        const std::optional<QString> file =
            chooseFileToSave(tr("Друк графіка"), {}, tr("PDF-файл") + " (*.pdf)", "pdf");
        if (!file)
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(*file);
    } else {
        printer.setPrinterName(m_printers->currentText());
    }
    setPrinterPage(printer, preview().page());
    printPages(*m_layout, printer);
    return true;
}

} // namespace entry
