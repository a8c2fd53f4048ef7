/*
 * Builds a modal dialog with one check box for each of five directories and gives back the table
 * names of the ticked ones. The constructor ticks the boxes named in its list, and
 * GetAlgFilterTables() reads the boxes as they stand, so it has to be called while the dialog
 * still exists, after exec() has returned.
 */
#include "exchange/directories/ui/algorithm_filter_dialog.h"

#include "core/ui/actions.h"
#include "exchange/directories/directory_item.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace exchange {

TfrmFilterAlgExpOpt::TfrmFilterAlgExpOpt(const QStringList& tables, QWidget* parent)
    : TfrmModal(parent)
{
    setWindowTitle(tr("Додаткові параметри фільтрації експорту"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Використовувати наступні поля для фільтрації довідників:")));

    // Each table name is stored beside its box, so the result comes in the order of the calls
    // below, not in that of the given list. A given name without a section here is missing from
    // the result.
    const auto addSection = [&](const QString& table, const QString& name, const QString& text) {
        auto* box = new QCheckBox(text);
        box->setObjectName(name);
        box->setChecked(tables.contains(table));
        auto* section = new QGroupBox(TSysTableItem(table).Caption);
        (new QVBoxLayout(section))->addWidget(box);
        layout->addWidget(section);
        m_boxes.emplace_back(table, box);
    };
    addSection("WCONMT", "chkMtAlg", tr("Форма, Таблиця або П-вираз"));
    addSection("WCONMF", "chkMfAlg", tr("Таблиця або П-вираз"));
    addSection("WCONMG", "chkMgAlg", tr("Форма, таблиця або Чисельник, Знаменник"));
    addSection("SPPOK", "chkPokAlg", tr("Форма або Чисельник, Знаменник"));
    addSection("SUM47", "chkSum47Alg", tr("Таблиця або Алгоритм"));

    QDialogButtonBox* buttons = makeOkCancel(this, tr("ОК"));
    layout->addWidget(buttons);
    // With the focus here, the Space key confirms the choice as it stands.
    buttons->button(QDialogButtonBox::Ok)->setFocus();
}

QStringList TfrmFilterAlgExpOpt::GetAlgFilterTables() const
{
    QStringList tables;
    for (const auto& [table, box] : m_boxes) {
        if (box->isChecked())
            tables << table;
    }
    return tables;
}

} // namespace exchange
