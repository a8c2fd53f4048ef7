/*
 * Builds the form for one facility, ties its fields to the record and fills in values as the focus
 * moves between them. An event filter on the type and code edits drives this: entering an empty
 * code proposes a free one of the chosen type, leaving the code copies it to a blank sorting
 * number, and leaving an unknown type brings the user back to it. The full check of the record is
 * not made here but belongs to the directory.
 */
#include "directories/network/ui/facility_dialog.h"

#include "core/errors.h"
#include "core/messages.h"
#include "directories/network/facility_codes.h"
#include "directories/network/level_directories.h"
#include "directories/network/type_directories.h"
#include "directories/network/ui/type_windows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QToolButton>

namespace directories {

namespace {

QWidget* helpButton(const QString& name, const QString& help)
{
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(QStringLiteral("?"));
    // As the button takes no focus, a click on it does not count as leaving the field beside it,
    // and eventFilter() proposes nothing.
    button->setFocusPolicy(Qt::NoFocus);
    QObject::connect(button, &QToolButton::clicked, button, [help] { ShowInf(help); });
    return button;
}

QLayout* rowOf(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    return row;
}

void passOnlyDigits(QLineEdit* edit)
{
    // An empty text passes too; how many digits are needed is left to the check on saving.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
}

} // namespace

TEditLPZ_Ed::TEditLPZ_Ed(const DirectoryTable& table, DirectoryRecord& record, QWidget* parent)
    : NodeDialog(NetworkLevel::Facility, table, record, tr("ЛПЗ"), parent)
{
    // Comes before addCodeRow(), because eventFilter() reads m_type while it handles the events of
    // m_code.
    addTypeRow();
    addCodeRow();
    form().addRow(tr("Назва в програмі"),
                  rowOf({bindEdit("NAZV", "NameEdit"),
                         helpButton("NameHelpBtn", tr("Використовується в інтерфейсі програми та в звітах"))}));
    form().addRow(tr("№ п/п"), rowOf({bindEdit("NUM", "NumEdit"),
                                      new QLabel(tr("(для сортування вузлів дерева ЛПЗ за даним номером)"))}));

    QLineEdit* registerCode = bindEdit("KOD_EDRPOU", "EdrpouEdit");
    passOnlyDigits(registerCode);
    // A pasted code that is too long must be refused, not cut to another one.
    registerCode->setMaxLength(20);
    registerCode->setFixedWidth(fontMetrics().horizontalAdvance(u'0') * 16);
    form().addRow(tr("Код ЄДРПОУ"), registerCode);

    form().addRow(tr("Повна назва"), bindEdit("FULL_NAME", "FullNameEdit"));
    form().addRow(tr("Скорочена назва"), bindEdit("SHORT_NAME", "ShortNameEdit"));
    form().addRow(tr("Підпорядкування"), bindSubordination());
    form().addRow(bindCareLevels());
    form().addRow(tr("Форма власності"), bindEdit("TYPE_OF_OWNERSHIP", "OwnershipEdit"));
    QPlainTextEdit* comment = bindMemo("COMMENT", "CommentMemo");
    comment->setFixedHeight(fontMetrics().lineSpacing() * 4);
    form().addRow(tr("Примітка"), comment);
}

void TEditLPZ_Ed::addTypeRow()
{
    m_type = bindLookup("LPU_TYPE", "Type", typeLookup(facilityTypesDirectory()), &TEditLpzType::select_lpu_type_id);
    m_type->setCodeEditable();
    QLineEdit* code = m_type->codeEdit();
    passOnlyDigits(code);
    code->setMaxLength(9);
    code->installEventFilter(this);
    form().addRow(tr("Тип ЛПЗ"), m_type);
}

void TEditLPZ_Ed::addCodeRow()
{
    m_code = bindNodeCode();
    m_code->installEventFilter(this);
    // The first text is set here, as textChanged reports only later changes.
    auto* description = new QLabel(describeFacilityCode(m_code->text()));
    description->setObjectName("CodeDescription");
    connect(m_code, &QLineEdit::textChanged, description,
            [description](const QString& text) { description->setText(describeFacilityCode(text)); });
    form().addRow(tr("Код ЛПЗ"), rowOf({m_code, helpButton("CodeHelpBtn", facilityCodeHelp()), description}));
}

QWidget* TEditLPZ_Ed::bindSubordination()
{
    auto* box = new QComboBox;
    box->setObjectName("SubordinationBox");
    // The position in this list is the stored value, 1 to 4, so the entries must not be reordered;
    // the blank one at 0 stands for no value.
    box->addItems({QString(), tr("Обласні"), tr("Районі"), tr("Міські"), tr("Селищна, сільська рада")});
    bind("SUBORDINATION", box, [box](const QVariant& value) { box->setCurrentIndex(value.toInt()); });
    // Position 0 is stored as null, not as 0, and null reads back as 0 through toInt().
    connect(box, &QComboBox::currentIndexChanged, this,
            [this](int index) { setValue("SUBORDINATION", index > 0 ? QVariant(index) : QVariant()); });
    return box;
}

QWidget* TEditLPZ_Ed::bindCareLevels()
{
    auto* group = new QGroupBox(tr("Рівні надання медичної допомоги закладом охорони здоров’я"));
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(bindCheckBox("PRIMARY_LEVEL", "PrimaryBox", tr("Первинна ланка медичної допомоги")));
    layout->addWidget(
        bindCheckBox("SECONDARY_LEVEL", "SecondaryBox", tr("Вторинна (спеціалізована) ланка медичної допомоги")));
    layout->addWidget(
        bindCheckBox("TERTIARY_LEVEL", "TertiaryBox", tr("Третинна (високоспеціалізована) ланка медичної допомоги")));
    return group;
}

bool TEditLPZ_Ed::eventFilter(QObject* watched, QEvent* event)
{
    const bool enters = event->type() == QEvent::FocusIn;
    // The dialog's own focus does not move when another window or a menu comes to the front.
    const bool leaves = event->type() == QEvent::FocusOut && focusWidget() != watched && isVisible();
    // proposeCode() reads the database and may throw, and an exception must not escape from a Qt
    // event handler.
    if (watched == m_code && enters)
        runGuarded([this] { proposeCode(); });
    else if (watched == m_code && leaves)
        proposeNumber();
    else if (watched == m_type->codeEdit() && leaves)
        leaveType(static_cast<QFocusEvent*>(event)->reason());
    return NodeDialog::eventFilter(watched, event);
}

bool TEditLPZ_Ed::hasKnownType() const
{
    // Searches the lookup's rows instead of asking facilityTypeExists(); a blank type counts as
    // not known.
    return !record().isBlank("LPU_TYPE") && m_type->rows().find({"TYPLPU"}, {record().value("LPU_TYPE")}) >= 0;
}

void TEditLPZ_Ed::proposeCode()
{
    // A code that is already there is left alone, so an existing facility keeps its own.
    if (!m_code->text().isEmpty() || !hasKnownType())
        return;
    // With 10501 and 10502 taken, type 105 gives 10503; when the type is full the field stays
    // empty.
    if (const auto code = getLPUNumber(record().integer("LPU_TYPE")))
        setValue("NLPU", *code);
}

void TEditLPZ_Ed::proposeNumber()
{
    // Code 10512 gives the sorting number 10512, but a number that is already entered is not
    // overwritten.
    if (!record().isBlank("NLPU") && record().isBlank("NUM"))
        setValue("NUM", record().integer("NLPU"));
}

void TEditLPZ_Ed::leaveType(Qt::FocusReason reason)
{
    // Saving checks the type itself, cancelling needs none, and a click on the list is the way to mend it.
    const bool toButton = qobject_cast<QPushButton*>(focusWidget());
    // Only a mouse click counts: moving on to the list with the Tab key still brings the message.
    const bool toList = reason == Qt::MouseFocusReason && m_type->isAncestorOf(focusWidget());
    // A blank type is allowed and is tested apart, since hasKnownType() is false for it too.
    if (record().isBlank("LPU_TYPE") || hasKnownType() || toButton || toList)
        return;
    // The focus cannot be taken back while it is still moving.
    QTimer::singleShot(0, this, [this] {
        refuse(unknownFacilityTypeText(), "LPU_TYPE");
        m_type->codeEdit()->selectAll();
    });
}

} // namespace directories
