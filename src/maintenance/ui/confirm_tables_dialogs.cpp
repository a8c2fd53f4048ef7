#include "maintenance/ui/confirm_tables_dialogs.h"

#include "core/ui/dialog_channel.h"
#include "core/ui/progress_windows.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace maintenance {

void hideRunProgress(const QWidget* window)
{
    if (!window)
        return;
    for (QObject* child : window->children()) {
        if (auto* progress = dynamic_cast<TProgress*>(child))
            progress->hide();
    }
}

ConfirmTablesQuestion::ConfirmTablesQuestion(const QString& caption, const QString& text, QWidget* parent)
    : TfrmModal(parent)
{
    setWindowTitle(caption);
    auto* picture = new QLabel;
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(34));
    auto* info = new QLabel(text);
    info->setObjectName("LabelInfo");
    info->setTextFormat(Qt::PlainText);
    info->setWordWrap(true);

    auto* yes = new QPushButton(tr("&Так"), this);
    yes->setObjectName("BtnYes");
    connect(yes, &QPushButton::clicked, this, &QDialog::accept);
    auto* no = new QPushButton(tr("&Ні"), this);
    no->setObjectName("BtnNo");
    connect(no, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(yes);
    buttons->addWidget(no);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setSpacing(12);
    grid->addWidget(picture, 0, 0, Qt::AlignTop);
    grid->addWidget(info, 0, 1);
    grid->addLayout(buttons, 1, 0, 1, 2);
    info->setMinimumWidth(320);
    // What goes is gone for good, so a stray Enter must not say yes.
    no->setDefault(true);
    no->setFocus();
}

TConfirmTablesWarningDlg::TConfirmTablesWarningDlg(const QString& text, QWidget* parent)
    : ConfirmTablesQuestion(tr("Підтвердження операції"), text, parent)
{
}

bool TConfirmTablesWarningDlg::ask(const QString& text)
{
    return TConfirmTablesWarningDlg(text, frontWindow()).answer();
}

TConfirmTablesDialog::TConfirmTablesDialog(const QString& table, QWidget* parent)
    : ConfirmTablesQuestion(tr("Підтвердження видалення таблиці"),
                            tr("Таблиця %1 містить дані!\r\nВидалити таблицю разом з даними?").arg(table), parent)
{
}

bool TConfirmTablesDialog::ask(const QString& table, QWidget* window)
{
    TConfirmTablesDialog dialog(table, window ? window : frontWindow());
    hideRunProgress(dialog.parentWidget());
    return dialog.answer();
}

} // namespace maintenance
