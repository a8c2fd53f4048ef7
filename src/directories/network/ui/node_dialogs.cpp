/*
 * Provides the dialogs of the network's nodes on one common base. The base shows the parents'
 * codes and names, then binds the node's own fields for the derived dialog, which supplies its
 * level and labels. Before the data are accepted, it also checks whether a changed code would cut
 * off the node's children. The subdivision dialog adds a type, chosen from the directory of types.
 */
#include "directories/network/ui/node_dialogs.h"

#include "core/messages.h"
#include "core/ui/actions.h"
#include "directories/network/network_levels.h"
#include "directories/network/type_directories.h"
#include "directories/network/ui/type_windows.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace directories {

// There is a row for each level above the node: none for a region, three for a facility.
NodeDialog::NodeDialog(NetworkLevel level, const DirectoryTable& table, DirectoryRecord& record, const QString& caption,
                       QWidget* parent)
    : RecordDialog(table, record, caption, parent)
    , m_level(level)
    , m_directory(table.directory())
{
    QPalette legible = palette();
    // The parents' fields are disabled but meant to be read, so their text keeps the colour of an
    // active field.
    legible.setColor(QPalette::Disabled, QPalette::Text, legible.color(QPalette::Active, QPalette::Text));
    for (int depth = 1; depth < depthOf(level); ++depth) {
        const auto above = NetworkLevel(depth);
        auto* row = new QHBoxLayout;
        for (const QString& field : {codeField(above), joinedNameField(above)}) {
            QLineEdit* edit = bindEdit(field, field);
            edit->setEnabled(false);
            edit->setPalette(legible);
            row->addWidget(edit);
        }
        form().addRow(levelCaption(above), row);
    }
}

QLineEdit* NodeDialog::bindNodeCode()
{
    QLineEdit* code = bindEdit(codeField(m_level), "CodeEdit");
    code->setValidator(new QRegularExpressionValidator(QRegularExpression("-?[0-9]*"), code));
    // The sign counts as one of the nine characters. The largest code, 999999999, still fits a
    // 32-bit integer.
    code->setMaxLength(9);
    return code;
}

void NodeDialog::addCommonRows(const QString& codeLabel, const QString& nameLabel)
{
    form().addRow(codeLabel, bindNodeCode());
    form().addRow(nameLabel, bindEdit(nameField(m_level), "NameEdit"));
    form().addRow(tr("№ п/п"), bindEdit("NUM", "NumEdit"));
}

// Only a changed code of an existing record can leave children behind; a new record or an
// unchanged code passes at once. The children are sought under the old key: when 12 becomes 15,
// those stored under 12 matter.
bool NodeDialog::isCorrectData()
{
    DirectoryRecord node = record();
    if (node.isNew() || !node.hasChanged(codeField(m_level)))
        return true;
    // A record that is about to be refused needs no question.
    if (m_directory.check(node) || !hasChildren(m_level, oldKeyOf(node, m_level)))
        return true;
    if (ShowQuestion(tr("Підлеглі вузли залишаться під старим кодом і зникнуть із дерева.\r\nЗмінити код?"),
                     Answer::No))
        return true;
    // The user kept the old code in mind, so the dialog stays open with the cursor in that field.
    focusField(codeField(m_level));
    return false;
}

TEditObl_Ed::TEditObl_Ed(const DirectoryTable& table, DirectoryRecord& record, QWidget* parent)
    : NodeDialog(NetworkLevel::Region, table, record, tr("Області"), parent)
{
    addCommonRows(tr("Код"), tr("Назва"));
}

TEditGrup_Ed::TEditGrup_Ed(const DirectoryTable& table, DirectoryRecord& record, QWidget* parent)
    : NodeDialog(NetworkLevel::Group, table, record, tr("Групи"), parent)
{
    addCommonRows(tr("Код групи"), tr("Назва групи"));
}

TEditTer_Ed::TEditTer_Ed(const DirectoryTable& table, DirectoryRecord& record, QWidget* parent)
    : NodeDialog(NetworkLevel::Territory, table, record, tr("Території"), parent)
{
    addCommonRows(tr("Код території"), tr("Назва"));
}

TEditPodr_Ed::TEditPodr_Ed(const DirectoryTable& table, DirectoryRecord& record, QWidget* parent)
    : NodeDialog(NetworkLevel::Subdivision, table, record, tr("Підрозділи"), parent)
{
    addCommonRows(tr("Код підрозділу"), tr("Назва"));
    LookupBox* type = bindLookup("PODRTYPE", "Type", typeLookup(subdivisionTypesDirectory()),
                                 &TEditPodrazdType::select_podrazd_type_id);
    form().addRow(tr("Тип підрозділу"), type);
    // The context limits Ctrl+F1 to the time when the box or a widget inside it has the focus.
    makeAction(type, {"PickTypeAct", tr("Вибрати з довідника"), {}, "Ctrl+F1"}, [type] {
        type->pick();
    })->setShortcutContext(Qt::WidgetWithChildrenShortcut);
}

// The caption is found by depth less one, so a facility at depth 4 gets the fourth. The root falls
// outside the list and gets an empty string.
QString levelCaption(NetworkLevel level)
{
    return QStringList{QObject::tr("Область"), QObject::tr("Група"), QObject::tr("Територія"), QObject::tr("ЛПЗ"),
                       QObject::tr("Підрозділ")}
        .value(depthOf(level) - 1);
}

} // namespace directories
