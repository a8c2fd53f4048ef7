/*
 * Provides the windows for facility types and subdivision types, with the dialogs for their
 * records. A common base makes the single page, proposes the code of a new type and lays out the
 * menus; each window then adds its dialog, and the subdivision one a check before deletion. Either
 * window can be run for editing or to pick a code.
 */
#include "directories/network/ui/type_windows.h"

#include "core/messages.h"
#include "core/version.h"
#include "directories/network/type_directories.h"

#include <QFormLayout>
#include <QLineEdit>

namespace directories {

namespace {

// A type that subdivisions still refer to is refused. The use is looked up only after the user has
// confirmed the deletion.
bool confirmSubdivisionTypeDeletion(const DirectoryRecord& type)
{
    if (!confirmDelete())
        return false;
    if (!isSubdivisionTypeUsed(type.integer("PODRTYPE")))
        return true;
    ShowWarn(QObject::tr("Цей тип, використовується в довіднику підрозділів!"));
    return false;
}

} // namespace

TypesWindow::TypesWindow(WindowSpec spec, Directory types)
    : DirectoryWindow(std::move(spec))
    , m_page(addPage(new DirectoryPage(std::move(types))))
{
    // The code field is taken from the page's own directory, so this one hook serves both kinds of
    // types.
    m_page->hooks.prepareNew = [this](DirectoryRecord& type) {
        const Directory& directory = m_page->table().directory();
        type.set(directory.codeField, nextTypeCode(directory));
        return true;
    };
    AutoGridZ->setText(tr("Автопідбір ширини стовпців"));

    WindowBars bars = standardBars(false);
    // The context menu extends the editing actions, so it is put together before setUp receives
    // the bars.
    bars.popup = bars.edit + ActionList{nullptr, ShowFilterAct, CancelFilterZ, nullptr,  PrintExcelAct,
                                        nullptr, VidPanelZ,     nullptr,       AutoGridZ};
    setUp(m_page, bars);
}

TEditLpzType::TEditLpzType()
    : TypesWindow({.command = Command::LPZTypesDov, .name = "EditLpzType", .caption = windowCaption(tr("Типи ЛПЗ"))},
                  facilityTypesDirectory())
{
    m_page->editIn<TEditLpzType_Ed>();
}

void TEditLpzType::show_for_edit()
{
    TEditLpzType().exec();
}

// The window is a temporary that lives until selectCode returns; the choice comes back through the
// reference.
void TEditLpzType::select_lpu_type_id(QString& code)
{
    TEditLpzType().selectCode("TYPLPU", code);
}

TEditPodrazdType::TEditPodrazdType()
    : TypesWindow(
        {.command = Command::PodrazdTypeDov, .name = "EditPodrazdType", .caption = windowCaption(tr("Тип підрозділу"))},
        subdivisionTypesDirectory())
{
    m_page->editIn<TEditPodrazdType_Ed>();
    // Only this window sets its own confirmation; the one for facility types keeps the page's hook
    // as it is.
    m_page->hooks.confirmDeletion = confirmSubdivisionTypeDeletion;
}

void TEditPodrazdType::show_for_edit()
{
    TEditPodrazdType().exec();
}

void TEditPodrazdType::select_podrazd_type_id(QString& code)
{
    TEditPodrazdType().selectCode("PODRTYPE", code);
}

TEditLpzType_Ed::TEditLpzType_Ed(const DirectoryTable& table, DirectoryRecord& record, QWidget* parent)
    : RecordDialog(table, record, tr("Типи ЛПЗ"), parent)
{
    form().addRow(tr("Код"), bindEdit("TYPLPU", "CodeEdit"));
    form().addRow(tr("Назва"), bindEdit("NAMETYP", "NameEdit"));
}

TEditPodrazdType_Ed::TEditPodrazdType_Ed(const DirectoryTable& table, DirectoryRecord& record, QWidget* parent)
    : RecordDialog(table, record, tr("Типи підрозділу"), parent)
{
    QLineEdit* code = bindEdit("PODRTYPE", "PodrazdTypeIDEdt");
    // The code is read as an integer when a deletion is checked, and nine characters keep it
    // within 32 bits.
    code->setMaxLength(9);
    form().addRow(tr("Код"), code);
    form().addRow(tr("Назва"), bindEdit("NAME", "PodrazdTypeNameEdt"));
}

} // namespace directories
