#include "exchange/directories/ui/rename_form.h"

#include "core/ui/actions.h"
#include "core/ui/trees/forms_tree.h"
#include "exchange/directories/ui/directory_list.h"
#include "office/ui/rich_protocol_pane.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QSplitter>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>

namespace exchange {

TRenameForm::TRenameForm(ShowMode mode, QWidget* parent)
    : TfrmModal(parent)
    , m_mode(mode)
    , m_trees(new QTabWidget)
    , m_directories(new DirectoryList("SpListView", {tr("Назва довідника"), tr("Назва таблиці")}))
    , m_pane(new office::RichProtocolPane(mode == Recode ? tr("Протокол перекодування") : tr("Протокол видалення"),
                                          tr("Друкувати"), tr("Просмотр")))
    , m_columns(new QSplitter)
    , m_rows(new QSplitter(Qt::Vertical))
    , m_oldCode(new QLineEdit)
    , m_newCode(new QLineEdit)
    , m_withIndicators(new QCheckBox(tr("Перекодування відповідних показників")))
    , m_groups{new QCheckBox(tr("Таблиці: SPPOK (CHISLIT, ZNAMET), WCONMT (PVIR), WCONMF (PVIR), "
                                "WCONMG (CHISLIT, ZNAMEN), SUM47 (ALG47)")),
               new QCheckBox(tr("Таблиця PMAKET ( NZAP, FORMA)")),
               new QCheckBox(tr("Таблиця STABLES (NAZV, NSH, NRASTR)"))}
    , m_cancel(makeAction(this, {"CancelAct", tr("Скасувати"), "process-stop"}))
{
    setWindowTitle(mode == Recode ? tr("Перекодування кодів форм в довідниках")
                                  : tr("Видалення опису форм/таблиць в довідниках"));
    m_cancel->setEnabled(false);
    for (const spr_info& directory : spr_tables())
        m_directories->addRow({directory.tabl_title, directory.tabl});
    m_directories->setAllChecked(true);

    m_trees->setObjectName("treePages");
    for (const FormKind kind : {FormKind::Report, FormKind::Indicator}) {
        auto* tree = new FormsTree(kind);
        m_trees->addTab(tree, kind == FormKind::Report ? tr("Форми") : tr("Показники"));
        connect(tree, &FormsTree::currentNodeChanged, this, &TRenameForm::followSelection);
    }
    connect(m_trees, &QTabWidget::currentChanged, this, &TRenameForm::followSelection);
    layOut();

    frame()->setMinimumHeight(600);
    resize(1180, 700);
    WindowStorage& storage = storeIn("FormParams", "RenameForm");
    storage.bind("Indicators", m_withIndicators);
    if (mode == Recode) {
        const auto showIndicatorTab = [this] { m_trees->setTabVisible(1, !m_withIndicators->isChecked()); };
        connect(m_withIndicators, &QCheckBox::toggled, this, showIndicatorTab);
        showIndicatorTab();
    }
}

ActionList TRenameForm::makeWorkActions()
{
    if (m_mode == Recode)
        return {makeAction(this, {"RenameAct", tr("Перекодувати"), "edit-rename"}, [this] { recode(); }),
                makeAction(this, {"RRowList", tr("Протокол перекодування"), "x-office-spreadsheet"},
                           [this] { listRecoded(); }),
                m_cancel};
    return {makeAction(this, {"DeleteAct", tr("Видалити"), "edit-delete"}, [this] { deleteForms(); }),
            makeAction(this, {"DRowList", tr("Протокол видалення"), "x-office-spreadsheet"}, [this] { listDeleted(); }),
            m_cancel};
}

void TRenameForm::layOut()
{
    const ActionList work = makeWorkActions();
    QAction* closeAction = makeAction(this, {"CloseAct", tr("Закрити"), "window-close", "Esc"}, [this] { close(); });
    frame()->addToolBar(makeToolBar(this, work + ActionList{nullptr, closeAction}));

    const ActionList listActions = {
        work.first(), nullptr,
        makeAction(this,
                   {"ActionCheckAllSysTables", tr("Вибрати все"), "edit-select-all", {}, tr("Вибрати всі довідники")},
                   [this] { checkAll(true); }),
        makeAction(
            this,
            {"ActionUnCheckAllSysTables", tr("Зняти вибір"), "edit-select-none", {}, tr("Зняти вибір всіх довідників")},
            [this] { checkAll(false); })};
    setPopupMenu(m_directories, listActions);
    setPopupMenu(m_trees, m_mode == Delete ? listActions : ActionList{work.first()});
    setPopupMenu(m_pane->textBox(), {work.first()});

    m_rows->addWidget(makeOptions(work));
    m_pane->followEnd();
    m_rows->addWidget(m_pane);
    m_rows->setChildrenCollapsible(false);
    m_columns->addWidget(m_trees);
    m_columns->addWidget(m_rows);
    m_columns->setChildrenCollapsible(false);
    m_columns->setContentsMargins(6, 4, 6, 6);
    frame()->setCentralWidget(m_columns);
}

QWidget* TRenameForm::makeOptions(const ActionList& actions)
{
    auto* groups = new QGroupBox(tr("Враховувати додаткові поля в довідниках"));
    auto* boxes = new QVBoxLayout(groups);
    boxes->setSpacing(2);
    for (size_t group = 0; group < m_groups.size(); ++group) {
        m_groups[group]->setObjectName(QString("AdditionalFields%1ChckBx").arg(group + 1));
        boxes->addWidget(m_groups[group]);
    }
    m_groups.back()->setChecked(m_mode == Recode);
    m_groups.back()->setEnabled(m_mode != Recode);

    auto* codes = new QWidget;
    codes->setLayout(makeRecodeOptions());

    auto* panel = new QWidget;
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins({});
    layout->addWidget(m_directories, 1);
    layout->addWidget(codes);
    layout->addWidget(groups);
    layout->addWidget(makeToolBar(this, actions));
    codes->setVisible(m_mode == Recode);
    return panel;
}

QLayout* TRenameForm::makeRecodeOptions()
{
    m_oldCode->setObjectName("OldCodeEd");
    m_oldCode->setReadOnly(true);
    m_newCode->setObjectName("NewCodeEd");
    m_withIndicators->setObjectName("withIndicators");

    auto* layout = new QHBoxLayout;
    layout->setContentsMargins({});
    for (const auto& [caption, edit] : {std::pair(tr("Код: "), m_oldCode), std::pair(tr("Новий код:"), m_newCode)}) {
        edit->setMaximumWidth(fontMetrics().horizontalAdvance(u'0') * 13);
        layout->addWidget(new QLabel(caption));
        layout->addWidget(edit);
    }
    layout->addSpacing(12);
    layout->addWidget(m_withIndicators, 1);
    return layout;
}

void TRenameForm::resizeEvent(QResizeEvent* event)
{
    TfrmModal::resizeEvent(event);
    m_columns->setSizes({width() / 4, width() * 3 / 4});
    m_rows->setSizes({height() * 2 / 3, height() / 3});
}

} // namespace exchange
