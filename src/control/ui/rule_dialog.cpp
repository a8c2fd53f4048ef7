/*
 * Edits one rule of any kind in a form generated from the descriptor of that kind. The edits are
 * bound to record fields by name, so the checks read the record and not the widgets. Before a rule
 * is accepted, isCorrectData() goes through required fields, formulas and type lists, and each
 * failure is shown to the user. Type lists can be typed or picked in a chooser, and a read-only
 * line follows them to show the levels they cover.
 */
#include "control/ui/rule_dialog.h"

#include "control/check/check_run.h"
#include "control/editor/rule_directory.h"
#include "core/database/connection.h"
#include "core/messages.h"
#include "core/ui/actions.h"
#include "core/ui/trees/type_chooser.h"
#include "directories/structure/ui/table_row_column_window.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace control {

namespace {

QString captionOf(const RuleKindInfo& info)
{
    return info.dialogCaption.isEmpty() ? info.title() : info.dialogCaption;
}

bool askToKeepUnknown(const QString& question)
{
    return ShowQuestion(question);
}

// Ties a list to its record field, which also serves as the name to focus after a refusal.
QString fieldOf(TypeListKind list)
{
    return list == TypeListKind::Facility ? "LPU_TYPE_FILTER" : "PODR_TYPE_FILTER";
}

/// Swallows the characters that no type list has. Unlike a validator it lets a stored or pasted text be corrected.
class TypeListKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // Returning true swallows the key. Shortcuts with Ctrl, keys without text such as the
        // arrows, and control characters such as Backspace pass, so editing and pasting still
        // work. A typed "a" or a space is swallowed, "5" and "#" pass.
        return !key.modifiers().testFlag(Qt::ControlModifier) && !key.text().isEmpty() && key.text().front().isPrint()
               && !QStringView(u"0123456789,#").contains(key.text().front());
    }
};

} // namespace

RuleDialog::RuleDialog(RuleKind kind, const directories::DirectoryTable& table, directories::DirectoryRecord& record,
                       QWidget* parent)
    : RecordDialog(table, record, captionOf(describe(kind)), parent)
    , m_kind(kind)
{
    form().addRow(tr("Таблиця"), bindLookup("TABL", "Tabl", directories::drop_down_stables(),
                                            directories::TEditTableRowColumn::selectTableCode));
    const std::vector<RuleField>& fields = describe(kind).fields;
    for (const RuleField& field : fields) {
        // Such a field, PRIZI for example, gets no edit here, so the user cannot change it in this
        // dialog.
        if (field.editName.isEmpty())
            continue;
        QLineEdit* edit = bindEdit(field.name, field.editName);
        // Depends on bindEdit() having set the maximum length. Fields of up to 20 characters get a
        // width of 11 digits, longer ones stretch with the form.
        if (constexpr int shortField = 20; edit->maxLength() <= shortField)
            edit->setFixedWidth(fontMetrics().horizontalAdvance(u'0') * 11);
        form().addRow(field.label.isEmpty() ? field.caption : field.label, edit);
    }
    form().addRow(tr("Типи ЛПЗ"), makeTypeListRow(TypeListKind::Facility, "LPUTypeFilter"));
    form().addRow(tr("Типи підрозділів"), makeTypeListRow(TypeListKind::Subdivision, "PodrTypeFilter"));
    form().addRow(tr("Для рівнів"), makeLevelsEdit());
    form().addRow(tr("Коментар"), bindMemo("COMMENT", "CommentMemo"));
    // A record without a table starts at the table. Otherwise the first field of the kind is
    // focused, so that one needs an editName, as it has in each descriptor.
    focusField(record.isBlank("TABL") ? "TABL" : fields.front().name);
}

QWidget* RuleDialog::makeTypeListRow(TypeListKind list, const QString& name)
{
    QLineEdit* edit = bindEdit(fieldOf(list), name + "Edit");
    // The edit is the parent of the filter, so both are destroyed together.
    edit->installEventFilter(new TypeListKeys(edit));
    QToolButton* button = makeButton(makeAction(this, {.name = name + "Btn", .text = "…", .hint = tr("Вибрати")},
                                                [this, list] { chooseTypes(list); }));

    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins({});
    layout->addWidget(edit);
    layout->addWidget(button);
    return row;
}

QLineEdit* RuleDialog::makeLevelsEdit()
{
    auto* edit = new QLineEdit;
    edit->setObjectName("ForLevelsEdit");
    edit->setReadOnly(true);
    // The text is derived, so the line also stays out of the Tab order.
    edit->setFocusPolicy(Qt::NoFocus);
    QPalette colors = edit->palette();
    colors.setColor(QPalette::Base, colors.color(QPalette::ToolTipBase));
    colors.setColor(QPalette::Text, colors.color(QPalette::ToolTipText));
    edit->setPalette(colors);

    const auto showLevels = [this, edit] {
        edit->setText(getLevelsInfo(record().text(fieldOf(TypeListKind::Facility)),
                                    record().text(fieldOf(TypeListKind::Subdivision))));
    };
    // Follows changes of any field, whether typed or set by chooseTypes(). With the edit as
    // context object the connection ends when the edit is destroyed. The direct call below fills
    // in the first text, before anything has changed.
    connect(this, &RecordDialog::fieldChanged, edit, showLevels);
    showLevels();
    return edit;
}

void RuleDialog::chooseTypes(TypeListKind list)
{
    const QString types = record().text(fieldOf(list));
    // The present text is handed to the chooser, so it has to pass first. A malformed list, or
    // unknown codes that the user does not want to keep, lead back to the edit.
    if (!TLPUTypeListCheck::checkLPUTypeListFormat(types, list)
        || !TLPUTypeListCheck::checkLPUTypesInListExists(GetReadTransaction(), types, list, askToKeepUnknown))
        return focusField(fieldOf(list));
    const auto selectTypes =
        list == TypeListKind::Facility ? TSelectLPUType::selectTypes : TSelectPodrType::selectTypes;
    setValue(fieldOf(list), selectTypes(types, this));
}

bool RuleDialog::isCorrectData()
{
    // The order matters: a later check runs only when the earlier ones pass, so the user deals
    // with one kind of problem at a time, and no formula is checked while a required field is
    // blank.
    return checkRequiredFields() && checkFormulas() && checkTypeLists();
}

bool RuleDialog::checkRequiredFields()
{
    // The table is tested here by name because it is not among the descriptor's fields. Other
    // kinds pass this check without one.
    if (m_kind == RuleKind::BetweenYears && record().isBlank("TABL"))
        return refuse(tr("Потрібно вибрати таблицю!"), "TABL");
    for (const RuleField& field : describe(m_kind).fields) {
        if (!field.whenEmpty.isEmpty() && record().isBlank(field.name))
            return refuse(field.whenEmpty, field.name);
    }
    return true;
}

bool RuleDialog::checkFormulas()
{
    // The trimming is done on a copy, so the check sees trimmed texts while the record behind the
    // edits keeps what was typed.
    directories::DirectoryRecord stored = record();
    stored.trim();

    QStringList lines;
    // All errors are gathered first and shown together in one window.
    for (const SyntaxError& error : checkSyntax(GetReadTransaction(), stored.text("TABL"), ruleOf(m_kind, stored)))
        lines << error.text;
    if (!lines.isEmpty())
        TfrmSyntaxErrorDlg(lines, this).exec();
    return lines.isEmpty();
}

bool RuleDialog::checkTypeLists()
{
    const auto refused =
        TLPUTypeListCheck::checkLPUTypeList(GetReadTransaction(), record().text(fieldOf(TypeListKind::Facility)),
                                            record().text(fieldOf(TypeListKind::Subdivision)), askToKeepUnknown);
    // The optional holds the list that was refused, and the user has already been told or asked by
    // then, so only the focus is left to set.
    if (refused)
        focusField(fieldOf(*refused));
    return !refused;
}

TfrmSyntaxErrorDlg::TfrmSyntaxErrorDlg(const QStringList& lines, QWidget* parent)
    : TfrmModal(parent)
{
    setWindowTitle(tr("Синтаксична помилка"));
    auto* text = new QPlainTextEdit(lines.join(u'\n'));
    text->setObjectName("reText");
    text->setReadOnly(true);
    text->setFrameShape(QFrame::NoFrame);
    // Room for about 80 digits by 9 lines; the window has a fixed size, so longer reports scroll
    // inside the text.
    text->setFixedSize(fontMetrics().horizontalAdvance(u'0') * 80, fontMetrics().lineSpacing() * 9);

    QDialogButtonBox* buttons = makeOkCancel(this, tr("OK"));
    // There is nothing to cancel here. Deleting the button also takes it out of the box, and OK
    // remains alone in the centre.
    delete buttons->button(QDialogButtonBox::Cancel);
    buttons->setCenterButtons(true);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(text);
    layout->addWidget(buttons);
    // Otherwise the text could take the focus first, although it is read-only.
    buttons->button(QDialogButtonBox::Ok)->setFocus();
}

} // namespace control
