#include "shell/ui/about_box.h"

#include "core/database/database_parameters.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/text.h"
#include "core/ui/dialog_channel.h"
#include "core/ui/help_window.h"
#include "core/version.h"
#include "shell/ui/link_label.h"

#include <QGridLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {
namespace {

constexpr int rightsYear = 2026;

QLabel* plainLabel(const QString& name, const QString& text)
{
    auto* label = new QLabel(text);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void addVersions(QVBoxLayout& lines)
{
    const QString unknown = "None";
    const QDate zeroDate(1899, 12, 30);
    const std::optional<QDateTime> date = get_param_3("spr_ver");

    lines.addWidget(plainLabel("LblVersion", TAbout::tr("Версія %1").arg(programVersion(true))));
    lines.addWidget(plainLabel("lblRights", TAbout::tr("© %1 Зентрав. Усі права захищено.").arg(rightsYear)));
    lines.addSpacing(10);
    lines.addWidget(plainLabel("lblDbVer", TAbout::tr("Версія бази даних: ") + get_param("db_ver").value_or(unknown)));
    QLabel* name =
        plainLabel("sprNameLbl", TAbout::tr("Назва довідників:") + u' ' + get_param("spr_ver").value_or(unknown));
    name->setWordWrap(true);
    lines.addWidget(name);
    lines.addWidget(plainLabel("lbl_spr_num",
                               TAbout::tr("Номер довідників: ") + QString::number(get_param_2("spr_ver").value_or(0))));
    lines.addWidget(
        plainLabel("lbl_spr_date", TAbout::tr("Дата довідників: ") + dateText(date ? date->date() : zeroDate)));
}

void addLinks(QVBoxLayout& lines)
{
    const t_program_settings& settings = get_program_settings();
    if (const QString address = settings.WebAddress; !address.isEmpty())
        lines.addWidget(new LinkLabel("lSite", address, [address] { openWebAddress(address); }));
    if (const QString contacts = settings.Contacts; !contacts.isEmpty())
        lines.addWidget(
            new LinkLabel("lContacts", TAbout::tr("контакти"), [contacts] { TFHelp::ShowInstance(contacts); }));
}

} // namespace

void TAbout::show_form()
{
    TAbout(frontWindow()).exec();
}

TAbout::TAbout(QWidget* parent)
    : TfrmModal(parent)
{
    setWindowTitle(tr("Про Зентрав"));
    auto* picture = new QLabel;
    picture->setPixmap(windowIcon().pixmap(64));

    auto* product = new QLabel(tr("Зентрав"));
    QFont large = font();
    large.setPointSizeF(large.pointSizeF() * 2);
    large.setBold(true);
    product->setFont(large);

    auto* lines = new QVBoxLayout;
    lines->addWidget(product);
    addVersions(*lines);
    addLinks(*lines);

    auto* ok = new QPushButton(tr("ОК"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setHorizontalSpacing(18);
    layout->setColumnMinimumWidth(1, 280);
    layout->addWidget(picture, 0, 0, Qt::AlignTop);
    layout->addLayout(lines, 0, 1);
    layout->addWidget(ok, 1, 1, Qt::AlignRight);
    ok->setFocus();
}

} // namespace shell
