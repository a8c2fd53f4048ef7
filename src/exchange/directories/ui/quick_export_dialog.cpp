#include "exchange/directories/ui/quick_export_dialog.h"

#include "core/messages.h"
#include "core/ui/protocol_view.h"
#include "exchange/common/ui/path_field.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QRadioButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace exchange {

namespace {

constexpr int closeDelayMs = 100;

QGroupBox* makeGroup(const QString& title, QWidget* first, QWidget* second)
{
    auto* group = new QGroupBox(title);
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(first);
    layout->addWidget(second);
    return group;
}

} // namespace

TdfmExportStupidFileDialog::TdfmExportStupidFileDialog(const QuickExportChoices& choices, Parameters record,
                                                       QWidget* parent)
    : ExchangeWindow(tr("Експорт записів довідника") + ": " + TSysTableItem(choices.table).Caption, tr("Ім'я таблиці"),
                     {"ActionCancelExportSysTable", tr("Скасувати експорт"), "process-stop"}, parent)
    , m_item(choices.table)
    , m_record(std::move(record))
    , m_folder(new ExportPathField(choices.folder))
    , m_fileName(new QLabel)
    , m_showBefore(new QCheckBox(tr("перед виконанням")))
    , m_showAfter(new QCheckBox(tr("після завершення")))
    , m_export(
          makeAction(this, {"ActionExport", tr("Експортувати"), "document-export", "Ctrl+E"}, [this] { RunExport(); }))
    , m_forAdd(makeAction(this, {.name = "ActionStupidAdd", .text = tr("додавання"), .checked = !choices.forDelete}))
    , m_forDelete(makeAction(this,
                             {.name = "ActionStupidDelete", .text = tr("вилучення"), .checked = choices.forDelete},
                             [this] { showFileName(); }))
    , m_rewrite(makeAction(
          this, {.name = "ActionReWriteExportData", .text = tr("перезаписувати"), .checked = choices.rewrite}))
    , m_append(makeAction(this, {.name = "ActionAddExportData", .text = tr("дописувати"), .checked = !choices.rewrite}))
{
    makeExclusive({m_forAdd, m_forDelete});
    makeExclusive({m_rewrite, m_append});
    m_showBefore->setChecked(choices.showBefore);
    m_showAfter->setChecked(choices.showAfter);
    layOut();
    showFileName();
    resize(680, 460);
    storeIn("ExportStupid", "dfmExportStupidFileDialog").bind("lvProtocol", protocolView()->horizontalHeader());
}

void TdfmExportStupidFileDialog::layOut()
{
    m_fileName->setObjectName("lblSysTableFileNameValue");
    m_showBefore->setObjectName("showBefore");
    m_showAfter->setObjectName("showAfter");
    m_folder->browseAction()->setText(tr("Папка експорту"));
    m_folder->setDialogTitle(tr("Папка экспорта:"));
    QAction* closeAction = makeAction(this, {"ActionClose", tr("Закрити"), "window-close", "Esc"}, [this] { close(); });

    auto* file = new QHBoxLayout;
    file->addWidget(new QLabel(tr("Ім'я файлу:")));
    file->addWidget(m_fileName, 1);

    auto* groups = new QHBoxLayout;
    groups->addWidget(makeGroup(tr("Створювати файл для:"), makeRadioButton(m_forAdd), makeRadioButton(m_forDelete)));
    groups->addWidget(makeGroup(tr("Файл експорту: "), makeRadioButton(m_rewrite), makeRadioButton(m_append)));
    groups->addWidget(makeGroup(tr("Показувати діалог експорту:"), m_showBefore, m_showAfter));

    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(m_folder);
    layout->addLayout(file);
    layout->addLayout(groups);
    layout->addWidget(protocolPane(), 1);
    layout->addWidget(makeButton(closeAction), 0, Qt::AlignRight);

    frame()->addToolBar(makeToolBar(this, {m_export, cancelAction()}));
    frame()->setCentralWidget(central);
    setPopupMenu(central, {m_export, cancelAction(), nullptr, m_folder->browseAction(), nullptr,
                           makeMenu(this, tr("Файл експорту: "), {m_rewrite, m_append})->menuAction(),
                           makeMenu(this, tr("Створювати файл для:"), {m_forAdd, m_forDelete})->menuAction()});
}

QuickExportChoices TdfmExportStupidFileDialog::choices() const
{
    return {m_item.SysTableName,    m_folder->path(),          m_forDelete->isChecked(),
            m_rewrite->isChecked(), m_showBefore->isChecked(), m_showAfter->isChecked()};
}

void TdfmExportStupidFileDialog::FormShow()
{
    m_folder->setFocus();
    if (!m_showBefore->isChecked())
        QTimer::singleShot(0, m_export, &QAction::trigger);
}

void TdfmExportStupidFileDialog::showFileName()
{
    m_fileName->setText(m_item.stFileName(m_forDelete->isChecked()) + fileExtension(eftDbf));
}

void TdfmExportStupidFileDialog::RunExport()
{
    if (m_folder->path().isEmpty()) {
        ShowInf(tr("Вкажіть шлях експорту, обравши папку експорту довідника!"));
        return m_folder->setFocus();
    }
    if (!m_folder->ensureFolder(ShowInf))
        return;

    const DirectoryExportOptions options{.folder = m_folder->path(),
                                         .fileType = eftDbf,
                                         .rewrite = m_rewrite->isChecked(),
                                         .forDelete = m_forDelete->isChecked(),
                                         .record = m_record};
    protocol().clear();
    run(tr("Зачекайте. Виконується експорт довідника..."), [&](RunControl& control) {
        TExportSysTable(protocol(), control, conflictAsker()).ExportSysTable(m_item, options);
    });
    if (!m_showAfter->isChecked() && protocol().count(LineKind::Error) == 0)
        QTimer::singleShot(closeDelayMs, this, &QWidget::close);
}

} // namespace exchange
