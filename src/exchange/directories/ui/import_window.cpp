#include "exchange/directories/ui/import_window.h"

#include "core/messages.h"
#include "exchange/common/run_lines.h"
#include "exchange/common/ui/path_field.h"
#include "exchange/directories/directory_comparison.h"
#include "exchange/directories/directory_export.h"
#include "exchange/directories/directory_import.h"
#include "exchange/directories/listed_deletion.h"
#include "exchange/directories/listing_book.h"
#include "office/show_workbook.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QToolBar>

namespace exchange {

namespace {

const QString protocolName = QStringLiteral("SysTableImportProtocol");

void showKeptWidths(QStringList statements)
{
    // A longer box would push its button off the screen.
    constexpr qsizetype mostLines = 20;
    if (statements.size() > mostLines)
        statements = statements.first(mostLines) << "...";
    ShowInf(statements.join(u'\n'));
}

} // namespace

TImportSysTables::TImportSysTables(QWidget* parent)
    : DirectoryExchangeWindow(
        tr("Імпорт довідників"), tr("Ім'я таблиці імпорту"),
        {"ActionCancelImportSysTable", tr("Скасувати"), "process-stop", {}, tr("Скасувати імпорт системних таблиць")},
        parent)
    , m_folder(new ImportPathField(TExportSysTable::GetDefaultPath()))
    , m_rewrite(makeSwitch("ActionReWriteImportData", tr("Так"), false))
    , m_add(makeSwitch("ActionAddImportData", tr("Ні"), true))
    , m_asDbf(makeSwitch("FormatDbfAct", "DBF", false))
    , m_asXml(makeSwitch("FormatXmlAct", "XML", true))
    , m_keepWidths(makeSwitch("SaveFieldsSColAct", tr("Зберігати дані користувача у довідн.\"Назви стовпців\""), false))
    , m_noInFile(makeSwitch("NoInDBF", tr("Відсутні в DBF файлі"), true))
    , m_noInBase(makeSwitch("NoInBase", tr("Відсутні в базі"), true))
    , m_differing(makeSwitch("DiffRows", tr("З відмінностями"), true))
    , m_compareToSheet(makeSwitch("ExcellOutAct", tr("Формувати протокол в Excel"), false))
    , m_compareRows(makeSwitch("CompareForSprAct", tr("Звичайне порівняння"), true))
    , m_compareDeletions(makeSwitch("CompareForDelAct", tr("Порівняння файлів для видалення"), false))
    , m_deletionsToSheet(makeSwitch("ExcelOutDelAct", tr("Формувати протокол в Excell"), false))
{
    makeExclusive({m_rewrite, m_add});
    makeExclusive({m_asDbf, m_asXml});
    makeExclusive({m_compareRows, m_compareDeletions});
    connect(m_rewrite, &QAction::toggled, this, &TImportSysTables::followMode);
    layOutWindow();
}

QAction* TImportSysTables::makeSwitch(const QString& name, const QString& text, bool checked)
{
    return makeAction(this, {.name = name, .text = text, .checked = checked});
}

void TImportSysTables::layOutWindow()
{
    QAction* start = makeAction(
        this,
        {"ActionImportSysTable", tr("Імпортувати"), "document-import", "Ctrl+I", tr("Імпортувати системні таблиці")},
        [this] { startImport(); });
    QAction* comparison = makeAction(
        this, {"CompareAct", tr("Порівняння довідників"), "view-split-left-right", {}, tr("Порівняти довідники")},
        [this] { compare(); });
    QAction* deletion = makeAction(this, {"DelFromSprAct", tr("Вилучити записи"), "edit-delete"},
                                   [this] { deleteListedRecords(true); });
    QAction* listing = makeAction(this, {"DelFromSprProtocolAct", tr("Протокол вилучення"), "view-list-text"},
                                  [this] { deleteListedRecords(false); });
    QMenu* reported = makeMenu(this, tr("Відображати в протоколі записи"), {m_noInFile, m_noInBase, m_differing});
    const ActionList modes = makeModeItems(m_rewrite, m_add);

    QMenuBar* menus = frame()->menuBar();
    menus->addMenu(makeMenu(this, tr("Імпорт"),
                            {start, cancelAction(), nullptr, m_keepWidths, nullptr, m_folder->browseAction()}));
    menus->addMenu(
        makeMenu(this, tr("Порівняння"),
                 {comparison, reported->menuAction(), m_compareToSheet, nullptr, m_compareRows, m_compareDeletions}));
    menus->addMenu(makeMenu(this, tr("Вилучення"), {deletion, listing, m_deletionsToSheet}));
    frame()->addToolBar(makeToolBar(this, {start, cancelAction(), nullptr, comparison}));

    WindowStorage& storage = layOut(makeOptions(),
                                    ActionList{start, cancelAction(), nullptr, filterAction()} + modes
                                        + ActionList{m_folder->browseAction()},
                                    "ImportSysTables");
    storage.bind("ExcellOutAct", m_compareToSheet);
    storage.bind("ExcelOutDelAct", m_deletionsToSheet);
}

QLayout* TImportSysTables::makeOptions()
{
    auto* folder = new QHBoxLayout;
    folder->addWidget(m_folder, 1);
    folder->addSpacing(12);
    folder->addWidget(new QLabel(tr("Формат:")));
    folder->addWidget(makeRadioButton(m_asDbf));
    folder->addWidget(makeRadioButton(m_asXml));

    QHBoxLayout* modes = makeImportModes(m_rewrite, m_add);

    auto* options = new QVBoxLayout;
    options->addLayout(folder);
    options->addLayout(modes);
    return options;
}

void TImportSysTables::FormShow()
{
    DirectoryExchangeWindow::FormShow();
    m_folder->clear();
    m_folder->setFocus();
    m_asXml->setChecked(true);
}

void TImportSysTables::FormClose()
{
    m_refreshes.PostMessages();
}

void TImportSysTables::followMode()
{
    m_keepWidths->setChecked(false);
    m_keepWidths->setEnabled(!m_rewrite->isChecked());
}

TExportFileType TImportSysTables::fileType() const
{
    return m_asXml->isChecked() ? eftXml : eftDbf;
}

TImportFileList TImportSysTables::files(TExportFileType type) const
{
    return {m_folder->choice(), fileExtension(type)};
}

bool TImportSysTables::isReady(const QString& noneListed, const QString& noPathText)
{
    if (!hasCheckedDirectories(noneListed, ShowWarn, ShowInf))
        return false;
    if (!m_folder->path().isEmpty())
        return true;
    ShowInf(noPathText);
    m_folder->setFocus();
    return false;
}

void TImportSysTables::startImport()
{
    QString question = tr("Ви дійсно бажаєте імпортувати обрані довідники?");
    if (m_rewrite->isChecked())
        question.prepend(tr("Вибрані довідники будуть замінені довідниками, що імпортуються!") + u'\n');
    if (isReady(tr("Не можливо виконати імпорт, оскільки відсутні довідники!"),
                tr("Не заданий шлях імпорту довідників!"))
        && confirmRun(question))
        runOnDirectories(tr("Зачекайте. Виконується імпорт довідників..."),
                         [this](RunControl& control) { RunImport(control); });
}

void TImportSysTables::RunImport(RunControl& control)
{
    beginRun(protocol(), tr("Початок імпорту довідників."));
    const TImportFileList found = files(fileType());
    const DirectoryImportOptions options{.fileType = fileType(),
                                         .rewrite = m_rewrite->isChecked(),
                                         .filter = {criteria()},
                                         .keepColumnWidths = m_keepWidths->isChecked(),
                                         .onKeptWidths = showKeptWidths};
    TImportSysTable importer(protocol(), control, conflictAsker(), m_refreshes);
    const bool done = forEachChecked(control, [&](const TSysTableItem& item) {
        importer.ImportSysTable(item, found, options);
        protocol().AddProtocolSeparator();
    });
    endRun(protocol(), done ? tr("Імпорт довідників виконано.") : tr("Імпорт довідників скасовано."), protocolName);
}

void TImportSysTables::compare()
{
    if (!isReady(tr("Не можливо виконати порівняння, оскільки відсутні довідники!"),
                 tr("Не заданий шлях до довідників!")))
        return;
    const bool deletions = m_compareDeletions->isChecked();
    const DirectoryCompareOptions options{deletions ? eftDbf : fileType(), m_noInFile->isChecked(),
                                          m_noInBase->isChecked(), m_differing->isChecked(), deletions};
    if (!options.NoInDBF && !options.NoInBase && !options.DiffRows)
        return ShowInf(tr("Вибіріть записи, які потрібно виводити!"));

    ListingBook book;
    ListingBook* output = m_compareToSheet->isChecked() ? &book : nullptr;
    runOnDirectories(tr("Зачекайте. Виконується порівняння довідників..."), [&](RunControl& control) {
        beginComparison(protocol(), tr("Початок порівняння довідників"));
        const TImportFileList found = files(options.fileType);
        DirectoryComparison comparison(protocol(), control, output);
        const bool done = forEachChecked(control, [&](const TSysTableItem& item) {
            protocol().AddProtocolSeparator();
            comparison.CompareSysTable(item, found, options);
        });
        endComparison(protocol(),
                      done ? tr("Порівняння довідників виконане.") : tr("Порівняння довідників скасовано."));
        closeProtocol(protocol(), protocolName);
    });
    if (output)
        office::showWorkbook(book.workbook(), tr("Порівняння довідників"));
}

void TImportSysTables::deleteListedRecords(bool deleting)
{
    if (!isReady(tr("Не можливо виконати процедуру, оскільки відсутні довідники!"),
                 tr("Не заданий шлях до довідників!")))
        return;

    ListingBook book;
    ListingBook* output = !deleting && m_deletionsToSheet->isChecked() ? &book : nullptr;
    runOnDirectories(tr("Зачекайте. Виконується процедура..."), [&](RunControl& control) {
        beginComparison(protocol(), tr("Початок процедури"));
        const TImportFileList found = files(eftDbf);
        ListedDeletion deletion(protocol(), control);
        const bool done = forEachChecked(control, [&](const TSysTableItem& item) {
            protocol().AddProtocolSeparator();
            if (!deleting)
                deletion.listRecords(item, found, output);
            else if (deletion.DeleteListedRecords(item, found))
                m_refreshes.Add(refreshAfterChangeOf(item.SysTableName));
        });
        endComparison(protocol(), done ? tr("Процедура виконана.") : tr("Процедура скасована."));
        closeProtocol(protocol(), protocolName);
    });
    if (output)
        office::showWorkbook(book.workbook(), tr("Протокол вилучення"));
}

} // namespace exchange
