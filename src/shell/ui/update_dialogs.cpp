/*
 * Asks the user for an update file in a modal dialog and returns the path as text. The two static
 * functions differ only in the kind they pass, which selects the captions, the file filters and
 * the instruction links. The path is held in the line edit alone: browsing writes to it, each
 * change of its text repeats the file check, and the caller's result is read from it after the
 * dialog closes.
 */
#include "shell/ui/update_dialogs.h"

#include "core/errors.h"
#include "core/messages.h"
#include "core/ui/dialog_channel.h"
#include "platform/files/file_io.h"
#include "shell/help_documents.h"
#include "shell/ui/link_label.h"

#include <QBoxLayout>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace shell {

TUpdateFileDialog::TUpdateFileDialog(Kind kind, std::function<void()> searchSite, QWidget* parent)
    : TfrmModal(parent)
    , m_kind(kind)
    , FileCmbEdt(new QLineEdit)
    , OkBtn(new QPushButton(QIcon::fromTheme("dialog-ok"), tr("Продовжити")))
{
    const bool package = kind == Package;
    setObjectName(package ? "UpdateSpr" : "UpdateProg");
    setWindowTitle(package ? tr("Оновлення довідників, шаблонів друку форм") : tr("Оновлення програми"));
    FileCmbEdt->setObjectName("FileCmbEdt");
    OkBtn->setObjectName("OkBtn");
    // The field starts empty and textChanged has not fired yet, so the disabled state has to be
    // set by hand.
    OkBtn->setEnabled(false);
    OkBtn->setDefault(true);
    auto* browse = new QToolButton;
    browse->setObjectName("FileCmbEdtButton");
    browse->setIcon(QIcon::fromTheme("document-open"));
    browse->setToolTip(package ? tr("Вибрати пакет оновлення") : tr("Вибрати файл встановлення програми"));
    auto* cancel = new QPushButton(QIcon::fromTheme("dialog-cancel"), tr("Скасувати"));
    cancel->setObjectName("CancelBtn");

    auto* layout = new QVBoxLayout(this);
    auto* fileGroup = new QGroupBox(package ? tr("Файл пакету оновлення") : tr("Файл встановлення програми"));
    auto* fileLayout = new QVBoxLayout(fileGroup);
    if (!package) {
        fileLayout->addWidget(new QLabel(tr("Виберіть файл встановлення програми виду \"zentrav-X.X.X-setup.exe\".")));
        fileLayout->addWidget(new LinkLabel("lblInstruction", tr("Докладно описано в інструкції."),
                                            [] { open_document(HelpDocument::Installation); }));
    }
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(FileCmbEdt, 1);
    fileRow->addWidget(browse);
    fileLayout->addLayout(fileRow);
    layout->addWidget(fileGroup);

    auto* InetUPDPnl = new QGroupBox(tr("Інтернет"));
    InetUPDPnl->setObjectName("InetUPDPnl");
    auto* inetLayout = new QVBoxLayout(InetUPDPnl);
    auto* search = new QPushButton(QIcon::fromTheme("globe"), package ? tr("Пошук нової версії на сайті")
                                                                      : tr("Пошук нової версії на сайті програми"));
    search->setObjectName("InetUpdBtn");
    // Calling an empty std::function throws, so the button can be pressed only when there is
    // something to call.
    search->setEnabled(bool(searchSite));
    // The lambda keeps its own copy of the callback, because the constructor's parameter is gone
    // by the time of a click.
    connect(search, &QPushButton::clicked, this, [searchSite] { runGuarded(searchSite); });
    inetLayout->addWidget(search);
    if (!package)
        inetLayout->addWidget(new LinkLabel("lblInstruction5", tr("Детальніше, дивіться у інструкції, пункт 5."),
                                            [] { open_document(HelpDocument::Installation); }));
    layout->addWidget(InetUPDPnl);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OkBtn);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    connect(browse, &QToolButton::clicked, this, &TUpdateFileDialog::FileCmbEdtButtonClick);
    connect(FileCmbEdt, &QLineEdit::textChanged, this, &TUpdateFileDialog::updateOk);
    connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Qt needs both widgets of a pair in the same window, so this comes after the layouts have
    // taken them in. Each call continues from the widget before: field, browse, search, OK,
    // cancel.
    setTabOrder(FileCmbEdt, browse);
    setTabOrder(browse, search);
    setTabOrder(search, OkBtn);
    setTabOrder(OkBtn, cancel);
    resize(520, sizeHint().height());
}

QString TUpdateFileDialog::fileName() const
{
    return FileCmbEdt->text().trimmed();
}

void TUpdateFileDialog::updateOk()
{
    // The text is tested without its outer spaces, and a folder does not pass, since isFile()
    // wants a file. This runs only when the text changes, so a file removed later leaves the
    // button enabled.
    OkBtn->setEnabled(!fileName().isEmpty() && QFileInfo(resolvePath(fileName())).isFile());
}

void TUpdateFileDialog::FileCmbEdtButtonClick()
{
    // Browsing starts in the folder of the path already typed, even if the file itself is missing:
    // "/data/new.zip" gives "/data" when that folder exists. Otherwise the start is empty.
    const QString folder = QFileInfo(fileName()).absolutePath();
    const QString start = !fileName().isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
    const std::optional<QString> chosen =
        m_kind == Package ? chooseFileToOpen(windowTitle(), start, tr("Файли архівів (*.zip *.7z *.rar)"))
                          : chooseFileToOpen(windowTitle(), start, tr("Файли встановлення (*.exe);;Усі файли (*)"));
    // A cancelled choice keeps the old text. A new one reaches updateOk() through textChanged, so
    // no direct call is needed.
    if (chosen)
        FileCmbEdt->setText(*chosen);
}

QString TUpdateFileDialog::select_package(const std::function<void()>& searchSite)
{
    TUpdateFileDialog dialog(Package, searchSite, frontWindow());
    return dialog.exec() == QDialog::Accepted ? dialog.fileName() : QString();
}

QString TUpdateFileDialog::select_exec(const std::function<void()>& searchSite)
{
    TUpdateFileDialog dialog(Installer, searchSite, frontWindow());
    return dialog.exec() == QDialog::Accepted ? dialog.fileName() : QString();
}

} // namespace shell
