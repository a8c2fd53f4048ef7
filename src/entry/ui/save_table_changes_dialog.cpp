/*
 * Asks whether to save a table, listing the year, section and place its figures belong to. The
 * constructor builds everything from the keys it is given and does not look at the shared ones.
 * The answer is the result of the dialog: accepted for yes, rejected for no.
 */
#include "entry/ui/save_table_changes_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace entry {

namespace {

QLabel* makeLabel(const QString& name, const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(name);
    // Names come from data, so a character such as < must show as it is and not be read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

TdlgSaveTableChanges::TdlgSaveTableChanges(const ReportKeys& edited, QWidget* parent)
    : TfrmModal(parent)
{
    setWindowTitle(tr("Підтвердження..."));

    auto* picture = new QLabel;
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32));

    QLabel* lblMessage = makeLabel("lblMessage", tr("Зберегти зміни в таблиці %1?").arg(edited.KeyTabl));
    QFont bold = lblMessage->font();
    bold.setBold(true);
    lblMessage->setFont(bold);

    // Code and name go into one arg call, which replaces both marks in a single pass. In two
    // chained calls, a %2 inside the code would be replaced by the name.
    const QStringList requisites = {
        tr("Рік: %1").arg(edited.KeyOgod),
        tr("Розріз: (%1) %2").arg(edited.KeyRoz, edited.KeyRozName),
        tr("Область: (%1) %2").arg(edited.KeyObl, edited.KeyOblName),
        tr("Група: (%1) %2").arg(edited.KeyNgr, edited.KeyNgrName),
        tr("Територія: (%1) %2").arg(edited.KeyTer, edited.KeyTerName),
        tr("ЛПЗ: (%1) %2").arg(edited.KeyNlpu, edited.KeyNlpuName),
        tr("Підрозділ: (%1) %2").arg(edited.KeyNpodrazd, edited.KeyNpodrazdName),
    };

    auto* buttons = new QDialogButtonBox;
    QPushButton* btnYes = buttons->addButton(tr("Так"), QDialogButtonBox::YesRole);
    btnYes->setObjectName("btnYes");
    buttons->addButton(tr("Ні"), QDialogButtonBox::NoRole)->setObjectName("btnNo");
    // The box emits accepted for a button of the Yes role and rejected for one of the No role.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(12);
    layout->addWidget(picture, 0, 0, 2, 1, Qt::AlignTop);
    layout->addWidget(lblMessage, 0, 1);
    layout->addWidget(makeLabel("lblReq", requisites.join(u'\n')), 1, 1);
    layout->addWidget(buttons, 2, 0, 1, 2);

    // Enter therefore saves, the answer that loses nothing.
    btnYes->setDefault(true);
    btnYes->setFocus();
}

void TdlgSaveTableChanges::keyPressEvent(QKeyEvent* event)
{
    // A stray Esc must not throw the typed figures away.
    if (!event->matches(QKeySequence::Cancel))
        TfrmModal::keyPressEvent(event);
}

} // namespace entry
