#pragma once

#include "platform/widgets/print/print_layout.h"

#include <QWidget>

#include <memory>
#include <optional>

class QListView;
class QScrollArea;
class QTabBar;

/// Shows the pages of a PrintLayout: a strip of thumbnails, one page at a zoom, and a tab for each page. A page is
/// painted only when it is seen, so a thousand cost no more than one.
class PrintPreview : public QWidget
{
    Q_OBJECT

public:
    enum class Fit { Width, Height, Page };

    explicit PrintPreview(const QPageLayout& page, QWidget* parent = nullptr);

    void setContent(std::unique_ptr<PrintLayout> content);
    /// Breaks the content into pages anew, after a change of its options.
    void repaginate();

    const QPageLayout& page() const { return m_page; }
    /// Shows the content on another paper, in another orientation or within other margins.
    void setPage(const QPageLayout& page);
    void turnPage();
    /// Lets the user choose the paper, its orientation and the margins.
    void setUpPage();
    /// See printWithDialog().
    void print();

    int pageCount() const { return m_pageCount; }
    int currentPage() const { return m_currentPage; }
    void setCurrentPage(int page);

    void setZoom(int percent);
    void setZoom(Fit fit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Thumbnails;

    void paintSheet(QPainter& painter, int page, QSizeF size) const;
    void resizeSheet();
    bool scrollToNeighbour(int step);

    std::unique_ptr<PrintLayout> m_content;
    QPageLayout m_page;
    int m_pageCount = 0;
    int m_currentPage = 0;
    std::optional<int> m_percent;
    Fit m_fit = Fit::Height;

    Thumbnails* m_thumbnails;
    QListView* m_strip;
    QScrollArea* m_view;
    QWidget* m_sheet;
    QTabBar* m_tabs;
};
