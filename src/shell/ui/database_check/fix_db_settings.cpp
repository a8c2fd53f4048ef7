/*
 * Shows the parts of the database check as check boxes in two groups. One number ties everything
 * together: it selects the caption, forms the object name and indexes the choices. Ticking a box
 * writes to the caller's choices at once, so the OK button has nothing to save, and FormShow
 * copies the choices back into the boxes.
 */
#include "shell/ui/database_check/fix_db_settings.h"

#include "core/ui/actions.h"
#include "shell/database_check/check_choices.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>

namespace shell {
namespace {

// The numbers are the indexes used with CheckChoices, so a caption has to stay with its number. An
// unlisted number gives an empty caption and thus a box without text.
QString caption(int box)
{
    switch (box) {
    case 1:
        return QObject::tr("Таблиці");
    case 2:
        return QObject::tr("Назви стовпців");
    case 3:
        return QObject::tr("Назви рядків");
    case 4:
        return QObject::tr("Макет показників");
    case 5:
        return QObject::tr("Показники");
    case 6:
        return QObject::tr("Розрізи");
    case 7:
        return QObject::tr("Алгоритми форми №47");
    case 8:
        return QObject::tr("Алгоритми горизонтального контролю");
    case 9:
        return QObject::tr("Алгоритми вертикального контролю");
    case 10:
        return QObject::tr("Алгоритми міжтабличного контролю");
    case 11:
        return QObject::tr("Алгоритми міжформового контролю");
    case 12:
        return QObject::tr("Міжрічний контроль");
    case 13:
        return QObject::tr("Таблиці для яких відсутній опис у довідниках");
    case 14:
        return QObject::tr("Таблиці з подвійними рядками");
    case 15:
        return QObject::tr("Таблиці з неправильною структурою");
    case 16:
        return QObject::tr("Таблиці з невірними реквізитами");
    case 17:
        return QObject::tr("Враховувати розріз \"Україна\",\nяк помилковий");
    case 18:
        return QObject::tr("Відсутні області, на які посилається довідник груп");
    case 19:
        return QObject::tr("Відсутні групи на які посилається довідник територій");
    case 20:
        return QObject::tr("Відсутні території, на які посилається довідник ЛПЗ");
    case 21:
        return QObject::tr("Таблиці з рядками відсутніми у довіднику");
    case 22:
        return QObject::tr("Враховувати таблиці показників");
    }
    return {};
}

} // namespace

TFixDBSettings::TFixDBSettings(CheckChoices& choices, QWidget* parent)
    : TfrmModal(parent)
    , m_choices(choices)
{
    setObjectName("FixDBSettings");
    setWindowTitle(tr("Налаштування перевірки та видалення в довідниках і таблицях"));
    auto* groups = new QHBoxLayout;
    // The lists set the order on screen, which is not purely numeric: 18 to 20 follow 12 among the
    // directories. Under the tables, 17 and 22 are passed as options and so stand apart from the
    // boxes that are ticked in bulk.
    groups->addWidget(
        makeGroup(tr("Довідники"), "DirectoriesGroup", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 18, 19, 20}, {}), 0,
        Qt::AlignTop);
    groups->addWidget(makeGroup(tr("Таблиці"), "TablesGroup", {13, 14, 15, 16, 21}, {17, 22}), 0, Qt::AlignTop);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("ОК"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName("OkBtn");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(groups);
    layout->addWidget(buttons);
}

// Returns a group without a parent, which the caller gives to a layout. Boxes come first in list
// order, then a gap and the options, if there are some.
QGroupBox* TFixDBSettings::makeGroup(const QString& title, const QString& name, const QList<int>& boxes,
                                     const QList<int>& options)
{
    auto* group = new QGroupBox(title);
    group->setObjectName(name);
    auto* layout = new QVBoxLayout(group);
    // Captures the locals by reference, which holds because it is called only before makeGroup
    // returns. The slot inside outlives the call and therefore copies box.
    const auto add = [&](int box) {
        auto* check = new QCheckBox(caption(box));
        check->setObjectName(QString("CheckBox%1").arg(box));
        // A change made by code passes through here too, which is how the bulk menu reaches the
        // choices. When FormShow sets a box, the value just read is written back unchanged.
        connect(check, &QCheckBox::toggled, this, [this, box](bool on) { m_choices[box] = on; });
        m_boxes.append({box, check});
        layout->addWidget(check);
        return check;
    };
    // Collects the boxes but not the options, so the popup menu of the tables group leaves 17 and
    // 22 as they are.
    QList<QCheckBox*> ticked;
    for (const int box : boxes)
        ticked << add(box);
    if (!options.isEmpty())
        layout->addSpacing(8);
    for (const int option : options)
        add(option);

    // Copies the list of pointers, because the menu actions call this after the local list is
    // gone.
    const auto tickAll = [ticked](bool on) {
        for (QCheckBox* check : ticked)
            check->setChecked(on);
    };
    // The group name prefixes the action names, giving for example TablesGroupCheckAll, so the two
    // groups do not share a name.
    setPopupMenu(group,
                 {makeAction(group, {name + "CheckAll", tr("Відмітити усі")}, [tickAll] { tickAll(true); }),
                  makeAction(group, {name + "UncheckAll", tr("Зняти відмітку")}, [tickAll] { tickAll(false); })});
    return group;
}

void TFixDBSettings::FormShow()
{
    // The choices are the source and the boxes follow them. They are held by reference, so they
    // must outlive this window.
    for (const auto& [box, check] : m_boxes)
        check->setChecked(m_choices[box]);
}

} // namespace shell
