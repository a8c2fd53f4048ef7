/*
 * Puts two modal questions to the user and turns the button pressed into a value for the caller.
 * Each static entry point builds its dialog on the stack, runs it with exec and then reads a
 * member that starts out as the cancelling answer. The handler of the affirmative button
 * overwrites that member before it closes the dialog, while the cancel button just rejects. The
 * result of exec can therefore be ignored: a dialog left in any other way still reports cancel.
 */
#include "exchange/data/ui/folder_dialogs.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>

namespace exchange {

EqualKeyAnswer TConfirmImpTablesFromDBFWarningDlg::ask(const QString& fileName, const QString& line, QWidget* parent)
{
    TConfirmImpTablesFromDBFWarningDlg dialog(fileName, line, parent);
    dialog.exec();
    return dialog.m_answer;
}

TConfirmImpTablesFromDBFWarningDlg::TConfirmImpTablesFromDBFWarningDlg(const QString& fileName, const QString& line,
                                                                       QWidget* parent)
    : TfrmModal(parent)
    , m_toAll(new QCheckBox(tr("Давати таку ж відповідь при повторенні цієї ситуації"), this))
{
    setWindowTitle(tr("Імпорт DBF файлів"));
    auto* picture = new QLabel;
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(48));

    // Makes a label 340 pixels wide. Plain text is set explicitly, as a file name or row data with
    // characters such as < could otherwise be taken for rich text.
    const auto label = [](const char* name, const QString& text) {
        auto* result = new QLabel(text);
        result->setObjectName(name);
        result->setTextFormat(Qt::PlainText);
        result->setWordWrap(true);
        result->setFixedWidth(340);
        // The fixed-size layout would ask for the height at another width.
        result->setMinimumHeight(result->heightForWidth(result->width()));
        return result;
    };
    // One arg call fills both places, so a file named "A%1.dbf" keeps its %1 instead of having it
    // replaced in a second pass.
    auto* info = label("LabelInfo",
                       tr("%1 %2 знайдено записи з однаковими ключами!").arg(tr("У файлі"), u'"' + fileName + u'"'));
    auto* lineInfo = label("LabelLineInfo", line);
    // Plain tooltips do not wrap. The conversion escapes the row and makes it rich text, and
    // normal white space lets a long row break into lines.
    lineInfo->setToolTip(Qt::convertFromPlainText(line, Qt::WhiteSpaceNormal));
    // A frame of its own: a wrapped label with a margin of its own is given too few lines.
    lineInfo->setFixedWidth(340 - 2 * 6);
    // The height has to be worked out again for the narrower label: 340 less 6 pixels of margin on
    // both sides is 328, and text that fits two lines at 340 may need three here.
    lineInfo->setMinimumHeight(lineInfo->heightForWidth(lineInfo->width()));
    auto* lineFrame = new QFrame;
    lineFrame->setFrameShape(QFrame::StyledPanel);
    auto* lineLayout = new QVBoxLayout(lineFrame);
    lineLayout->setContentsMargins(6, 6, 6, 6);
    lineLayout->addWidget(lineInfo);

    auto* texts = new QVBoxLayout;
    texts->addWidget(info);
    texts->addWidget(label("Label1", tr("Реквізити таблиці:")));
    texts->addWidget(lineFrame);
    // The replacement runs on the translated text, so the breaks of a translation are converted
    // too and the key of the string stays as it is.
    texts->addWidget(label("Label2", tr("Так - пропустити строку та продовжити імпорт.\r\nВідмінити - відміна імпорту "
                                        "з видаленням цієї таблиці.")
                                         .replace("\r\n", "\n")));
    m_toAll->setObjectName("CheckBoxToAll");

    auto* yes = new QPushButton(tr("&Так"), this);
    yes->setObjectName("BitBtn1");
    auto* cancel = new QPushButton(tr("&Відмінити"), this);
    cancel->setObjectName("BitBtn2");
    // The answer is stored before accept ends exec. The check box matters for this button alone:
    // ticked gives SkipAllRows, clear gives SkipRow.
    connect(yes, &QPushButton::clicked, this, [this] {
        m_answer = m_toAll->isChecked() ? EqualKeyAnswer::SkipAllRows : EqualKeyAnswer::SkipRow;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(yes);
    buttons->addWidget(cancel);

    auto* grid = new QGridLayout(this);
    // The window takes the size that its content asks for and cannot be resized by the user, so a
    // longer row makes it taller.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setSpacing(12);
    grid->addWidget(picture, 0, 0, Qt::AlignTop);
    grid->addLayout(texts, 0, 1);
    grid->addWidget(m_toAll, 1, 1);
    grid->addLayout(buttons, 2, 0, 1, 2);

    m_toAll->setChecked(false);
    // Enter in the fresh dialog means cancel, the same answer that m_answer already holds.
    cancel->setDefault(true);
    cancel->setFocus();
}

int TDoubleRecDBFUserChoiceFrm::show_form(const QString& DoubleRecMsg, QWidget* parent)
{
    // The caller in the folder window casts the number to CollisionChoice, so 1 and 2 must keep
    // their meaning in that enum.
    TDoubleRecDBFUserChoiceFrm dialog(DoubleRecMsg, parent);
    dialog.exec();
    return dialog.m_choice;
}

TDoubleRecDBFUserChoiceFrm::TDoubleRecDBFUserChoiceFrm(const QString& DoubleRecMsg, QWidget* parent)
    : TfrmModal(parent)
{
    setWindowTitle(tr("Створення дублів таблиць"));
    auto* heading = new QLabel(tr("Перекодування таблиць за заданими параметрами приведе до створення в DBF-файлах "
                                  "дублів таблиць.\r\nМожливі причини:\r\n    - Нові реквізити співпадають з "
                                  "реквізитами вже існуючих таблиць;\r\n    - Декілька таблиць будуть перекодовані на "
                                  "однакові коди.\r\n\r\nКоди реквізитів таблиць, які дублюються:")
                                   .replace("\r\n", "\n"));
    heading->setObjectName("DoubleRecLbl");
    heading->setTextFormat(Qt::PlainText);
    // Replaces in a copy, as replace changes the string in place and the parameter is const. A
    // read-only edit lets a long list of keys scroll and be copied.
    auto* keys = new QPlainTextEdit(QString(DoubleRecMsg).replace("\r\n", "\n"));
    keys->setObjectName("DoubleRecMsgMm");
    keys->setReadOnly(true);

    auto* skip = new QPushButton(tr("Пропустити перекодування даної таблиці"), this);
    skip->setObjectName("SkipTblBtn");
    auto* cancel = new QPushButton(tr("Відмінити перекодування"), this);
    cancel->setObjectName("CancelRecodeBtn");
    connect(skip, &QPushButton::clicked, this, [this] {
        m_choice = 1;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(skip);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    // The stretch gives spare height to the list of keys when the window grows.
    layout->addWidget(keys, 1);
    layout->addLayout(buttons);
    resize(645, 376);
}

} // namespace exchange
