/*
 * Lets the user edit a copy of the protocol settings and hands it back when the dialog is
 * accepted. The check boxes write straight into that copy, m_settings, while the widths stay in
 * the spin boxes until show_control_protocol_settings collects them. The preset buttons change
 * nothing but spin boxes, so cancelling drops a preset as well.
 */
#include "entry/ui/protocol_settings_dialog.h"

#include "core/ui/actions.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <span>

namespace entry {

bool TColWidForTextControlProt::show_control_protocol_settings(ProtocolSettings& settings, QWidget* parent)
{
    TColWidForTextControlProt dialog(settings, parent);
    if (dialog.exec() != Accepted)
        return false;
    // The whole copy goes first, since its widths are still those the dialog was opened with. The
    // loop then puts the values of the spin boxes over them; in the other order they would be
    // lost.
    settings = dialog.m_settings;
    for (size_t i = 0; i < protocolColumns.size(); ++i)
        settings.widths.*protocolColumns[i].width = dialog.m_widths[i]->value();
    return true;
}

TColWidForTextControlProt::TColWidForTextControlProt(const ProtocolSettings& settings, QWidget* parent)
    : TDictionaryEditParent(parent)
    , m_settings(settings)
{
    setWindowTitle(tr("Налаштування протоколу"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* groups = new QGridLayout;
    layout->addLayout(groups);
    // The groups claim columns by first index and number of captions: 0 to 2, 3 to 5, 6 and 7, and
    // 8. Accepting and the presets dereference a spin box for each entry of protocolColumns, so an
    // entry that no group covers would leave a null pointer in m_widths.
    groups->addWidget(makeWidthGroup(tr("Горизонтальний контроль"), 0,
                                     {tr("Умова"), tr("Розрахунок (лів., пр.)"), tr("Різниця")}, 21),
                      0, 0);
    groups->addWidget(makeWidthGroup(tr("Міжтабличний та міжформовий конторль"), 3,
                                     {tr("Л-частина Знак П-частина"), tr("Розрахунок"), tr("Різниця")}, 13),
                      0, 1);
    groups->addWidget(makeWidthGroup(tr("Міжрічний контроль"), 6, {tr("Чисельник / Знаменник"), tr("Різниця")}, 65), 1,
                      0);
    groups->addWidget(makeWidthGroup(tr("Вертикальний контроль"), 8, {tr("Графа")}, {}), 1, 1);

    layout->addLayout(makePresets());
    layout->addWidget(makeFlagBox(tr("Не показувати повідомлення про відсутність помилок і даних"),
                                  m_settings.ProtocolShowOnlyErrors));
    layout->addWidget(makeFlagBox(tr("Формувати протокол в Excel"), m_settings.ProtocolFormToExcel));
    layout->addWidget(makeFlagBox(tr("Авто очистка протоколу"), m_settings.ProtocolCleanBeforeForm));
    layout->addWidget(makeFlagBox(tr("Повідомляти про синт. помилки"), m_settings.ProtocolSyntaxHandling));
    layout->addWidget(makeOkCancel(this, tr("OK")));
}

// Fills m_widths from `firstColumn` on, one spin box per caption. Without `fixedWidth` the group
// gets no line for the total length.
QGroupBox* TColWidForTextControlProt::makeWidthGroup(const QString& title, size_t firstColumn,
                                                     const QStringList& captions, std::optional<int> fixedWidth)
{
    auto* group = new QGroupBox(title);
    auto* rows = new QGridLayout(group);
    for (int row = 0; row < captions.size(); ++row) {
        const ProtocolColumn& column = protocolColumns[firstColumn + row];
        auto* spin = m_widths[firstColumn + row] = new QSpinBox;
        spin->setObjectName(column.key);
        // The range comes before the value: a new QSpinBox ends at 99 and would cut a greater
        // width down.
        spin->setRange(column.least, widestProtocolColumn);
        spin->setValue(m_settings.widths.*column.width);
        spin->setAlignment(Qt::AlignRight);
        rows->addWidget(new QLabel(captions[row]), row, 0);
        rows->addWidget(spin, row, 1);
    }
    rows->setColumnStretch(0, 1);
    // The row below the spin boxes takes the spare height, so they stay together at the top when
    // the neighbouring group is taller.
    rows->setRowStretch(int(captions.size()), 1);
    if (!fixedWidth)
        return group;

    auto* total = new QLabel;
    total->setObjectName(QString(protocolColumns[firstColumn].key) + "Total");
    rows->addWidget(total, int(captions.size()), 0, 1, 2);
    // A view into the member array, not a copy. The lambda below keeps it, which works because the
    // array lives as long as the dialog.
    const auto spins = std::span(m_widths).subspan(firstColumn, captions.size());
    const auto showTotal = [total, spins, fixedWidth] {
        // With a fixed part of 21 and spin boxes at 30, 20 and 10, the label shows 21 + 60 = 81.
        int length = *fixedWidth;
        for (const QSpinBox* spin : spins)
            length += spin->value();
        total->setText(tr("Повна довжина рядка: %1 знаків.").arg(length));
    };
    for (const QSpinBox* spin : spins)
        connect(spin, &QSpinBox::valueChanged, total, showTotal);
    // The signals tell of later changes only, so the first total is worked out here.
    showTotal();
    return group;
}

// The connection keeps a reference to `flag`, so it must be a field of m_settings or something
// else that lives as long as the box, not a local variable.
QWidget* TColWidForTextControlProt::makeFlagBox(const QString& caption, bool& flag)
{
    auto* box = new QCheckBox(caption);
    box->setChecked(flag);
    connect(box, &QCheckBox::toggled, this, [&flag](bool checked) { flag = checked; });
    return box;
}

QLayout* TColWidForTextControlProt::makePresets()
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Встановити за замовчуванням для орієнтації:")), 1);
    for (const bool landscape : {false, true}) {
        auto* button = new QPushButton(landscape ? tr("Альбомна") : tr("Книжна"));
        button->setObjectName(landscape ? "LandscapeBtn" : "PortraitBtn");
        // Push buttons in a dialog are auto-default, so Enter on a focused preset would press it
        // instead of confirming.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, landscape] {
            for (size_t i = 0; i < protocolColumns.size(); ++i) {
                const ProtocolColumn& column = protocolColumns[i];
                // The portrait widths are those of a default-constructed ProtocolWidths; the
                // landscape ones stand in the column table. A spin box clips either to its own
                // range.
                m_widths[i]->setValue(landscape ? column.landscape : control::ProtocolWidths().*column.width);
            }
        });
        row->addWidget(button);
    }
    return row;
}

} // namespace entry
