#include "exchange/directories/ui/update_window.h"

#include "core/messages.h"
#include "core/ui/protocol_view.h"

#include <QBoxLayout>
#include <QTimer>
#include <QTreeWidget>

namespace exchange {

TUpdateSysTables::TUpdateSysTables(QWidget* parent)
    : ExchangeWindow(tr("Оновлення довідників"), tr("Ім'я таблиці"),
                     {"BitBtn1", tr("Скасувати"), "process-stop", "Esc", tr("Перервати оновлення довідників")}, parent)
    , lvSysTables(new QTreeWidget)
{
    setObjectName("UpdateSysTables");
    lvSysTables->setObjectName("lvSysTables");
    lvSysTables->setHeaderLabels({tr("Довідник"), tr("Назва довідника"), tr("Імя таблиці імпорту")});
    lvSysTables->setRootIsDecorated(false);
    lvSysTables->setSelectionMode(QAbstractItemView::NoSelection);
    lvSysTables->setFocusPolicy(Qt::NoFocus);
    protocolView()->setFocusPolicy(Qt::StrongFocus);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lvSysTables, 1);
    layout->addWidget(protocolPane(), 2);
    resize(900, 600);
    storeIn("UpdateSysTables", "UpdateSysTables");
}

TUpdateSysTables::~TUpdateSysTables()
{
    m_refreshes.PostMessages();
}

int TUpdateSysTables::importPackage(const QString& folder, bool isXml, QWidget* parent)
{
    TUpdateSysTables window(parent);
    window.ImportPath = folder;
    window.isXML = isXml;
    window.exec();
    return static_cast<int>(window.SprUpdRes);
}

void TUpdateSysTables::FormShow()
{
    FillSysTablesList();
    if (!std::exchange(m_ran, true))
        QTimer::singleShot(10, this, [this] { RunUpdate(); });
}

void TUpdateSysTables::FillSysTablesList()
{
    lvSysTables->clear();
    const QList<TSysTableItem> packaged = DirectoryUpdate::packagedDirectories(ImportPath, isXML);
    for (const TSysTableItem& item : exchangedDirectories()) {
        auto* line = new QTreeWidgetItem(lvSysTables, {item.Caption, item.CaptionLong, item.stFileName()});
        const bool has = std::any_of(packaged.begin(), packaged.end(), [&](const TSysTableItem& other) {
            return other.SysTableName == item.SysTableName;
        });
        line->setCheckState(0, has ? Qt::Checked : Qt::Unchecked);
    }
    for (int column = 0; column < lvSysTables->columnCount(); ++column)
        lvSysTables->resizeColumnToContents(column);
}

void TUpdateSysTables::RunUpdate()
{
    const auto tell = [](const QString& text) {
        Msg_Dlg(text, MessageKind::Error, {Answer::Ok}, Answer::Ok, tr("Помилка"));
    };
    const Confirm confirm = [](const QString& question) {
        return Msg_Dlg(question, MessageKind::Question, {Answer::Yes, Answer::No}, Answer::Yes) == Answer::Yes;
    };
    run(tr("Зачекайте. Виконується імпорт довідників..."), [&](RunControl& control) {
        DirectoryUpdate update(protocol(), control, conflictAsker(), m_refreshes);
        SprUpdRes = update.run(ImportPath, isXML, confirm, tell);
    });
    // Only a run that went past the question has a protocol to read.
    if (protocol().rowCount() > 0)
        Msg_Dlg(tr("Процес завершено."), MessageKind::Information, {Answer::Ok}, Answer::Ok);
    accept();
}

} // namespace exchange
