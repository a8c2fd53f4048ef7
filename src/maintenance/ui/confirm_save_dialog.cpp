#include "maintenance/ui/confirm_save_dialog.h"

#include "core/ui/dialog_channel.h"
#include "maintenance/ui/confirm_tables_dialogs.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace maintenance {

ReplaceAnswer TConfirmSaveDlg::ask(const QString& text)
{
    TConfirmSaveDlg dialog(text, frontWindow());
    hideRunProgress(dialog.parentWidget());
    dialog.exec();
    return dialog.m_answer;
}

TConfirmSaveDlg::TConfirmSaveDlg(const QString& text, QWidget* parent)
    : TfrmModal(parent)
{
    setWindowTitle(tr("Збереження таблиці"));

    auto* picture = new QLabel;
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(34));
    auto* info = new QLabel(text);
    info->setObjectName("LabelInfo");
    info->setTextFormat(Qt::PlainText);
    info->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const auto addButton = [&](const char* name, const QString& caption, ReplaceAnswer answer) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, answer] {
            m_answer = answer;
            accept();
        });
        return button;
    };
    addButton("BtnReplace", tr("&Так"), ReplaceAnswer::Yes);
    addButton("BtnYes", tr("Т&ак для всих"), ReplaceAnswer::YesToAll);
    auto* skip = addButton("BtnNo", tr("Пропуст&ити"), ReplaceAnswer::Skip);
    addButton("BtnCancel", tr("&Відмінити"), ReplaceAnswer::Cancel);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setSpacing(12);
    grid->addWidget(picture, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(info, 0, 1);
    grid->addWidget(new QLabel(tr("Замінити існуючі записи?")), 1, 1);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    skip->setDefault(true);
    skip->setFocus();
}

} // namespace maintenance
