/*
 * Builds a read-only text box with a close button beneath it, and runs the two as a modal dialog
 * from one static call.
 */
#include "core/ui/help_window.h"

#include "core/ui/dialog_channel.h"

#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

void TFHelp::ShowInstance(const QString& text)
{
    // A temporary is enough, since exec() returns after the dialog has closed.
    TFHelp(text, frontWindow()).exec();
}

TFHelp::TFHelp(const QString& text, QWidget* parent)
    : TfrmModal(parent)
{
    setWindowTitle(tr("Допомога"));
    auto* help = new QTextEdit;
    help->setObjectName("eHelp");
    help->setReadOnly(true);
    help->setText(text);

    auto* close = new QPushButton(QIcon::fromTheme("dialog-close"), tr("Закрити"));
    close->setToolTip("Esc");
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(help);
    layout->addWidget(close, 0, Qt::AlignRight);
    resize(640, 320);
    // With the button focused, Space or Enter closes the help.
    close->setFocus();
}
