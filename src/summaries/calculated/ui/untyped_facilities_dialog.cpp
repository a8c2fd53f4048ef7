/*
 * Warns about facilities whose type cannot be told from their code and lets the user go on or
 * stop. The list is written as a protocol into the document of a read-only text box, and the
 * result of the dialog carries the answer back to the caller.
 */
#include "summaries/calculated/ui/untyped_facilities_dialog.h"

#include "control/protocol/rtf_protocol.h"
#include "core/ui/actions.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <QTextEdit>

namespace summaries {

namespace {

void writeList(QTextDocument& document, const std::vector<FacilityRow>& facilities)
{
    control::TRTFProtocol list(document, {2000, 4000, 6000, 9500});
    list.writeHeader({QObject::tr("Область"), QObject::tr("Група"), QObject::tr("Територія"), QObject::tr("ЛПЗ")});
    // Each heading covers a number and a name, so every column is split in two that end at the
    // same edge: 2000 becomes 500 and 2000, and 9500 becomes 6500 and 9500. The header must be
    // written before this change, the rows after it.
    list.SetColumnWidth({500, 2000, 2500, 4000, 4500, 6000, 6500, 9500});
    for (const FacilityRow& row : facilities) {
        list.WriteLn(control::MsgType::Plain,
                     {QString::number(row.key.obl), row.O_N, QString::number(row.key.ngr), row.G_N,
                      QString::number(row.key.ter), row.T_N, QString::number(row.key.nlpu), row.L_N});
    }
    list.ShowText();
}

} // namespace

TdlgErroneousOrgType::TdlgErroneousOrgType(const std::vector<FacilityRow>& facilities, QWidget* parent)
    : TfrmModal(parent)
{
    setWindowTitle(tr("Невірний тип ЛПЗ"));

    auto* picture = new QLabel;
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48));
    // The empty entry becomes a blank line before the heading of the list once the lines are
    // joined.
    const QStringList lines{
        tr("Попередження:"),
        tr("В довіднику ЛПЗ присутні записи з невірними кодами (код ЛПЗ менше 100), для яких неможливо визначити тип ЛПЗ."),
        tr("При продовженні розрахунку 47-ї форми, тип ЛПЗ для таких записів буде встановлений в 0."),
        {},
        tr("Список ЛПЗ з невірними кодами:")};
    auto* text = new QLabel(lines.join(u'\n'));
    text->setWordWrap(true);

    auto* list = new QTextEdit;
    list->setObjectName("FacilityList");
    list->setReadOnly(true);
    writeList(*list->document(), facilities);

    auto* layout = new QGridLayout(this);
    layout->addWidget(picture, 0, 0, Qt::AlignTop);
    layout->addWidget(text, 0, 1);
    layout->addWidget(list, 1, 0, 1, 2);
    // The accepting button bears the text for going on; the row spans both columns, as the list
    // does.
    layout->addWidget(makeOkCancel(this, tr("Продовжити")), 2, 0, 1, 2);
    layout->setColumnStretch(1, 1);
    resize(720, 460);
}

} // namespace summaries
