/*
 * Lays a table out into pages and shows them in a modal window. The grid overload turns the widget
 * into a GridPrint and passes it to the other overload, which finishes the whole layout before the
 * window is built around it.
 */
#include "office/ui/grid_preview.h"

#include "office/ui/preview_window.h"
#include "platform/widgets/print/print_preview.h"

#include <QGuiApplication>
#include <QScopeGuard>

namespace office {

namespace {

class GridPreviewWindow : public PreviewWindow
{
public:
    GridPreviewWindow(std::unique_ptr<GridPrintLayout> pages, QWidget* parent)
        : PreviewWindow("PrintPreviewGrid", a4Page({1, 1, 1, 1}), parent)
        , m_pages(*pages)
    {
        // m_pages was bound in the initialiser list, so it still refers to the layout after the
        // pointer is moved away here.
        preview().setContent(std::move(pages));
        m_fit = makeAction(this,
                           {"FitAct",
                            QObject::tr("На ширину сторінки"),
                            "zoom-fit-width",
                            {},
                            QObject::tr("Зменшити широку таблицю, а не ділити її на кілька сторінок"),
                            true},
                           [this] {
                               // The layout is changed directly, so the preview has to be told to
                               // paginate again.
                               m_pages.setFitToWidth(m_fit->isChecked());
                               preview().repaginate();
                           });
        addToolBar({makeAction(this, {"PageSetupAct", QObject::tr("Параметри сторінки"), "configure"},
                               [this] { preview().setUpPage(); }),
                    m_fit});
    }

private:
    GridPrintLayout& m_pages;
    QAction* m_fit = nullptr;
};

std::unique_ptr<GridPrintLayout> measure(GridPrint print)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Puts the cursor back on return and also when the layout's constructor throws.
    const QScopeGuard restore(&QGuiApplication::restoreOverrideCursor);
    return std::make_unique<GridPrintLayout>(std::move(print));
}

} // namespace

void previewGrid(Grid& grid, const QStringList& headings)
{
    // When the open edit cannot be committed, no preview appears.
    if (grid.commitEdit())
        previewGrid(grid.window(), GridPrint::of(grid, headings));
}

void previewGrid(QWidget* parent, GridPrint print)
{
    GridPreviewWindow(measure(std::move(print)), parent).exec();
}

} // namespace office
