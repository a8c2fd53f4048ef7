/*
 * Builds the frame around a PrintPreview: the preview fills the centre, and one tool bar drives
 * it. A derived class fills the preview and calls addToolBar() with its own actions, which land
 * between printing and turning; the zoom list and the closing action follow.
 */
#include "office/ui/preview_window.h"

#include "platform/widgets/print/print_preview.h"

#include <QComboBox>
#include <QLabel>
#include <QMainWindow>
#include <QToolBar>

namespace office {

PreviewWindow::PreviewWindow(const QString& name, const QPageLayout& page, QWidget* parent)
    : TfrmModal(parent)
    , m_preview(new PrintPreview(page))
{
    setWindowTitle(tr("Перегляд"));
    frame()->setCentralWidget(m_preview);
    m_preview->setFocus();
    resize(1000, 690);
    storeIn(name, name);
}

void PreviewWindow::addToolBar(const ActionList& ownActions)
{
    ActionList actions = ownActions;
    actions.prepend(
        makeAction(this, {"PrintAct", tr("Друк"), "document-print", "Ctrl+P"}, [this] { m_preview->print(); }));
    actions << makeAction(this,
                          {"OrientationAct", tr("Орієтація"), "object-rotate-right", {}, tr("Змінити орієнтацію")},
                          [this] { m_preview->turnPage(); })
            << nullptr;

    QToolBar* bar = makeToolBar(this, actions);
    auto* label = new QLabel(tr("Масштаб:"));
    label->setContentsMargins(4, 0, 4, 0);
    bar->addWidget(label);
    bar->addWidget(makeZoomList());
    bar->addSeparator();
    bar->addAction(makeAction(this, {"CloseAct", tr("Вийти"), "window-close", "Esc"}, [this] { reject(); }));
    frame()->addToolBar(bar);
}

QWidget* PreviewWindow::makeZoomList()
{
    constexpr int percentCount = 4;
    auto* list = new QComboBox;
    list->setObjectName("Zoom");
    list->addItems({"%50", "%100", "%150", "%200", tr("По Ширині"), tr("По Висоті"), tr("Вся Сторінка")});
    // Chosen before the connection below, so this initial entry does not call setZoom().
    list->setCurrentIndex(percentCount + int(PrintPreview::Fit::Height));
    connect(list, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Index 2 gives 50 * 3 = 150 percent, while index 5 becomes Fit(1). The last three entries
        // must therefore keep the order of the Fit values, and percentCount must match the number
        // of percent entries.
        if (index < percentCount)
            m_preview->setZoom(50 * (index + 1));
        else
            m_preview->setZoom(PrintPreview::Fit(index - percentCount));
    });
    return list;
}

} // namespace office
