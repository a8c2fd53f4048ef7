#include "exchange/directories/ui/rename_form.h"

#include "core/messages.h"
#include "core/report/table_cache.h"
#include "core/trees/refresh.h"
#include "core/ui/run_guard.h"
#include "core/ui/trees/forms_tree.h"
#include "exchange/directories/codes/record_listing.h"
#include "exchange/directories/listing_book.h"
#include "exchange/directories/ui/directory_list.h"
#include "office/show_workbook.h"
#include "office/ui/rich_protocol_pane.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabWidget>

namespace exchange {

namespace {

/// After a step of a recoding, a deletion or a listing has failed: whether the user wants it to go on.
bool askToGoOn(const QString& failureText)
{
    return Msg_Dlg(failureText + u'\n' + TRenameForm::tr("Продовжити процедуру перекодування?"), MessageKind::Warning,
                   {Answer::Yes, Answer::No}, Answer::Yes, TRenameForm::tr("Підтвердження..."))
           == Answer::Yes;
}

bool confirmRecoding(const CodeRecodeRequest& request)
{
    const QString text = QObject::tr("У відмічених довідниках буде перекодовано усі поля, що містять код %1 у %2.\n"
                                     "Також буде змінена назва таблиць..\nПродовжити?");
    return Msg_Dlg(text.arg(request.oldCode, request.newCode), MessageKind::Information, {Answer::Yes, Answer::No},
                   Answer::No, QObject::tr("Перекодування форм"))
           == Answer::Yes;
}

Answer askToKeepData()
{
    return Msg_Dlg(
        QObject::tr("У базі є таблиці, яким потрібно змінити назву!\n"
                    "Зберегти дані в цих таблицях при перекодуванні?\n"
                    "Да - у таблиць, що належать до форми буде змінено назву. Дані в таблицях буде збережено.\n"
                    "Нет - у таблиць, що належать до форми буде змінено назву. Таблиці будуть очищені від даних.\n"
                    "Отмена - скасовує процедуру перекодування."),
        MessageKind::Information, {Answer::Yes, Answer::No, Answer::Cancel}, Answer::Yes,
        QObject::tr("Перекодування форм"));
}

bool confirmDeletion(const QList<CheckedForm>& forms)
{
    QString list;
    for (const CheckedForm& checked : forms) {
        list += u'\n' + QObject::tr("Форма: %1. Таблиці: %2").arg(checked.form, checked.tables.join(u',')).trimmed();
        list += u'.';
    }
    const QString text =
        QObject::tr("По даній команді з бази даних будуть повністю видалені відмічені у дереві таблиці та форми,\n"
                    "також будуть видалені усі записи у відмічених довідниках, що відносяться до видалених таблиць.\n"
                    "Список відмічених таблиць:%1\nПродовжити?");
    return Msg_Dlg(text.arg(list), MessageKind::Information, {Answer::Yes, Answer::No}, Answer::No,
                   QObject::tr("Видалення форм"))
           == Answer::Yes;
}

} // namespace

void TRenameForm::FormShow()
{
    fillTrees();
    activeTree().setFocus();
}

FormsTree& TRenameForm::activeTree() const
{
    return *static_cast<FormsTree*>(m_trees->currentWidget());
}

void TRenameForm::fillTrees()
{
    for (FormsTree* tree : m_trees->findChildren<FormsTree*>()) {
        showDescribedForms(*tree);
        if (m_mode == Delete && !tree->forms().empty()) {
            tree->setPolicy(std::make_unique<ThreeStatePolicy>());
            tree->changeChecks([](CheckStates& states) { states[Outline::Root] = CheckStates::NoBox; });
        }
    }
    followSelection();
}

void TRenameForm::followSelection()
{
    if (m_mode != Recode)
        return;
    const FormsTree& tree = activeTree();
    const ReportForm* form = tree.formAt(tree.currentNode());
    const ReportTable* table = tree.tableAt(tree.currentNode());
    const QString code = table ? table->tabl : form ? form->shifr : QString();

    m_oldCode->setText(code);
    m_newCode->setMaxLength(table ? 8 : 4);
    m_newCode->setText(code);
    m_newCode->setReadOnly(!form);
    m_withIndicators->setEnabled(!table);
    if (table)
        m_withIndicators->setChecked(false);
}

void TRenameForm::checkAll(bool checked)
{
    FormsTree& tree = activeTree();
    if (focusWidget() != &tree)
        m_directories->setAllChecked(checked);
    else if (m_mode == Delete && !tree.forms().empty())
        tree.checkOnly(checked ? tree.outline().children(Outline::Root) : std::vector<int>());
}

void TRenameForm::refreshAfterChange()
{
    DataTableCache().Clear();
    fillTrees();
    requestRefresh(WM_UPDATE_ROZ_TREE);
    requestRefresh(WM_TABLES_CHANGED);
}

CodeScope TRenameForm::scope() const
{
    return {m_directories->checkedOf(spr_tables()),
            {m_groups[0]->isChecked(), m_groups[1]->isChecked(), m_groups[2]->isChecked()}};
}

std::optional<CodeRecodeRequest> TRenameForm::recodeRequest() const
{
    const QString oldCode = m_oldCode->text().trimmed().toUpper();
    if (oldCode.isEmpty()) {
        ShowInf(tr("Не вибрана форма або таблиця для перекодування!"));
        return {};
    }
    const bool isTable = activeTree().tableAt(activeTree().currentNode());
    return CodeRecodeRequest{isTable ? CodeRecodeRequest::Table : CodeRecodeRequest::Form, oldCode,
                             m_newCode->text().trimmed(), m_withIndicators->isChecked(), scope()};
}

void TRenameForm::recode()
{
    const std::optional<CodeRecodeRequest> request = recodeRequest();
    if (!request)
        return;
    const CodeRecoding recoding(*request);
    if (const QString refusal = recoding.refusal(); !refusal.isEmpty())
        return ShowInf(refusal);
    if (!confirmRecoding(*request))
        return;
    const Answer keepData = recoding.hasDataTables() ? askToKeepData() : Answer::No;
    if (keepData == Answer::Cancel)
        return;

    {
        RunGuard guard(*this, m_cancel);
        if (recoding.RecodeCodes(keepData == Answer::Yes, currentEditRights(), protocol(), guard, askToGoOn)
            != RunResult::Done)
            return;
    }
    refreshAfterChange();
}

void TRenameForm::listRecoded()
{
    const std::optional<CodeRecodeRequest> request = recodeRequest();
    if (!request)
        return;
    ListingBook book;
    RunGuard guard(*this, m_cancel);
    if (ListRecordsToRecode(*request, book, protocol(), guard, askToGoOn))
        office::showWorkbook(book.workbook(), tr("Протокол перекодування"));
}

void TRenameForm::deleteForms()
{
    const QList<CheckedForm> forms = checkedFormsOf(activeTree());
    if (!confirmDeletion(forms))
        return;
    const Answer dropTables = Msg_Dlg(tr("Видаляти вімічені таблиці з бази?"), MessageKind::Question,
                                      {Answer::Yes, Answer::No, Answer::Cancel}, Answer::Yes);
    if (dropTables == Answer::Cancel)
        return;

    {
        RunGuard guard(*this, m_cancel);
        for (const CheckedForm& checked : forms) {
            if (!guard.cancelled())
                DeleteFormFromBase(checked.choice(), dropTables == Answer::Yes, currentEditRights(), scope(),
                                   protocol(), guard);
        }
    }
    refreshAfterChange();
}

void TRenameForm::listDeleted()
{
    QList<FormChoice> choices;
    for (const CheckedForm& checked : checkedFormsOf(activeTree()))
        choices << checked.choice();
    ListingBook book;
    RunGuard guard(*this, m_cancel);
    if (ListRecordsToDelete(choices, scope(), book, protocol(), guard, askToGoOn))
        office::showWorkbook(book.workbook(), tr("Протокол видалення"));
}

CodeProtocol TRenameForm::protocol() const
{
    return CodeProtocol(m_pane->document());
}

} // namespace exchange
