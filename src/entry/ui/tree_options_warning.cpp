/*
 * Shows a modal warning with a tick box that silences it for the rest of the run.
 */
#include "entry/ui/tree_options_warning.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace entry {

void TfrmTreeOptionsWarning::remind(QWidget* parent)
{
    // Being static, the flag is shared by all callers whatever their parent, and is lost when the
    // program ends.
    static bool silenced = false;
    if (silenced)
        return;
    TfrmTreeOptionsWarning dialog(parent);
    dialog.exec();
    // The box is read after the dialog closes and the result of exec() is not looked at, so a tick
    // counts even if the user leaves with Esc.
    silenced = dialog.m_silence->isChecked();
}

TfrmTreeOptionsWarning::TfrmTreeOptionsWarning(QWidget* parent)
    : TfrmModal(parent)
    , m_silence(new QCheckBox(tr("Не показувати це повідомлення")))
{
    setWindowTitle(tr("Дерево форм і таблиць"));

    auto* picture = new QLabel;
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32));
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(12);
    layout->addWidget(picture, 0, 0);
    layout->addWidget(new QLabel(tr("Увага! В дереві форм і таблиць не відображаються пусті або не створені таблиці.")),
                      0, 1);
    layout->addWidget(m_silence, 1, 1);
    layout->addWidget(buttons, 2, 1);
}

} // namespace entry
