/*
 * Builds the widgets of the chart page: the lists of choices on the left, and on the right a stack
 * that shows either the chart's panel or the map's. layOut() comes first and calls makeChoices();
 * makeActions() can follow only when the tuner exists, because the menu belongs to the tuner's
 * view. The lists of levels and columns are left empty here and are filled by the page's other
 * code.
 */
#include "core/ui/actions.h"
#include "entry/ui/chart_page.h"
#include "entry/ui/chart_tuner.h"
#include "entry/ui/chart_view.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace entry {

void ChartPage::layOut()
{
    setObjectName("tsGraph");
    m_splitter = new QSplitter(this);
    m_splitter->setObjectName("ChartSplitter");
    // Neither side can be dragged shut, so the lists stay within reach.
    m_splitter->setChildrenCollapsible(false);
    m_splitter->addWidget(makeChoices());

    m_drawing = new QStackedWidget;
    pnlChart = new QWidget;
    pnlChart->setObjectName("pnlChart");
    pnlChart->setAutoFillBackground(true);
    pnlChart->setBackgroundRole(QPalette::Dark);
    // Resizing either dark panel reaches eventFilter(), which lays the page out again inside it.
    pnlChart->installEventFilter(this);
    m_drawing->addWidget(pnlChart);
    // The map's page panel, laid out inside it as a printed page, comes with the first showing of the map.
    pnlMapWrapper = new QWidget;
    pnlMapWrapper->setObjectName("pnlMapWrapper");
    pnlMapWrapper->setAutoFillBackground(true);
    pnlMapWrapper->setBackgroundRole(QPalette::Dark);
    pnlMapWrapper->installEventFilter(this);
    m_mapNotice = new QLabel;
    m_mapNotice->setObjectName("MapNotice");
    m_mapNotice->setAlignment(Qt::AlignCenter);
    m_mapNotice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A box of the window's colours on the dark panel.
    m_mapNotice->setAutoFillBackground(true);
    m_mapNotice->setBackgroundRole(QPalette::Window);
    m_mapNotice->setForegroundRole(QPalette::WindowText);
    m_mapNotice->setFrameShape(QFrame::StyledPanel);
    m_mapNotice->setMargin(12);
    m_mapNotice->hide();
    // This layout holds only the notice, hidden until createMap() fails to open the map file. The
    // map view becomes a plain child of the panel and is placed by fitMapPanel().
    auto* notice = new QVBoxLayout(pnlMapWrapper);
    notice->addWidget(m_mapNotice, 0, Qt::AlignCenter);
    m_drawing->addWidget(pnlMapWrapper);
    m_splitter->addWidget(m_drawing);
    // Width gained by the window goes to the drawing, while the lists keep theirs.
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({260, 900});

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_splitter);
    // tvRows exists only after makeChoices(), so this cannot move to the top.
    setFocusProxy(tvRows);
}

QWidget* ChartPage::makeChoices()
{
    auto* choices = new QWidget;
    auto* column = new QVBoxLayout(choices);
    column->setContentsMargins(0, 0, 4, 0);

    // Puts the label above its widget and makes them buddies, so that the letter marked with &
    // moves the focus to the widget.
    const auto caption = [&](const QString& text, QWidget* buddy) {
        auto* label = new QLabel(text);
        label->setBuddy(buddy);
        column->addWidget(label);
        column->addWidget(buddy);
        return label;
    };
    tvRows = new QListWidget;
    tvRows->setObjectName("tvRows");
    tvRows->setToolTip(tr("Рядки таблиці; позначені показано на графіку"));
    caption(tr("&Рядки"), tvRows);
    // Works only once caption() has put the list into the layout; the list then takes all the
    // spare height.
    column->setStretchFactor(tvRows, 1);

    cbSrc = new QComboBox;
    cbSrc->setObjectName("cbSrc");
    // The one label that is kept, as it is greyed together with its list while the map shows.
    lblSrc = caption(tr("Рів&ень даних"), cbSrc);
    cbColumns = new QComboBox;
    cbColumns->setObjectName("cbColumns");
    caption(tr("&Графа"), cbColumns);
    cbSeriesType = new QComboBox;
    cbSeriesType->setObjectName("cbSeriesType");
    // In the order of TSeriesType.
    cbSeriesType->addItems({tr("Лінії"), tr("Стовпці"), tr("Кругова"), tr("Картограма")});
    caption(tr("&Тип графіку"), cbSeriesType);

    // Keeps a long column caption from forcing the whole side wide. The text may be cut off for
    // that, which is why the constructor gives the lists tooltips.
    for (QComboBox* combo : {cbSrc, cbColumns, cbSeriesType})
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return choices;
}

void ChartPage::makeActions()
{
    ChartPropsAct =
        makeAction(this, {"ChartPropsAct", tr("Параметри графіка"), "configure"}, [this] { showProperties(); });
    SaveChartImageAct =
        makeAction(this, {"SaveChartImageAct", tr("Зберегти зображення"), "document-save-as"}, [this] { saveImage(); });
    actPrintChart =
        makeAction(this, {"actPrintChart", tr("Друк графіка"), "document-print-preview"}, [this] { printChart(); });
    // createMap() attaches the map's own menu, since its view does not exist yet.
    setPopupMenu(&FDBChartTuner->view(), {ChartPropsAct, SaveChartImageAct, actPrintChart});
}

} // namespace entry
