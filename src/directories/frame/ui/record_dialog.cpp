/*
 * Binds controls to the fields of one record and keeps the two equal in both directions. What the
 * user enters goes through takeTyped() into the record, then to the other controls of that field,
 * and is announced by fieldChanged(); setValue() does the same from code. While a control is being
 * filled, m_showing is set, and the signals that this causes are ignored. Saving checks the typed
 * numbers, then isCorrectData(), then the table's own rules, and a refusal leads back to the field
 * it names.
 */
#include "directories/frame/ui/record_dialog.h"

#include "core/messages.h"
#include "core/ui/actions.h"
#include "core/ui/focus_tint.h"
#include "core/ui/upper_case_validator.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QTabWidget>

namespace directories {

namespace {

// The digits are optional, so that a number can be typed from its first character on: "-" and
// "-12," both match for a fraction. What is still unfinished at saving is caught by
// checkTypedNumbers(). Eighteen digits fit a 64-bit integer.
QValidator* numberValidator(const Field& field, QObject* parent)
{
    const char* pattern = field.type == FieldType::Integer ? "-?\\d{0,18}" : "-?\\d{0,15}([.,]\\d{0,9})?";
    return new QRegularExpressionValidator(QRegularExpression(pattern), parent);
}

} // namespace

RecordDialog::RecordDialog(const DirectoryTable& table, DirectoryRecord& record, const QString& caption,
                           QWidget* parent)
    : TDictionaryEditParent(parent)
    , m_table(table)
    , m_record(record)
    , m_form(new QFormLayout)
{
    setWindowTitle(caption);
    QDialogButtonBox* buttons = makeOkCancel(this, tr("Зберегти"));
    QPushButton* save = buttons->button(QDialogButtonBox::Ok);
    save->setObjectName("SaveBtn");
    save->setToolTip(QStringLiteral("F2"));
    buttons->button(QDialogButtonBox::Cancel)->setToolTip(QStringLiteral("Esc"));
    makeAction(this, {"SaveAndExitAction", tr("Зберегти"), {}, "F2"}, [this, save] {
        // The field that is being left must run its rules first. After a refusal that names no field, typing goes on
        // there.
        const QPointer<QWidget> left = focusWidget();
        save->setFocus();
        save->click();
        // The pointer is null if the field was destroyed meanwhile, and the dialog is hidden after
        // a successful save. If focusField() has moved the focus to a refused field, it is no
        // longer on the button and stays where it is.
        if (left && isVisible() && focusWidget() == save)
            left->setFocus();
    });

    auto* body = new QWidget;
    body->setMinimumWidth(fontMetrics().horizontalAdvance(u'0') * 85);
    body->setLayout(m_form);
    m_form->setContentsMargins({});
    auto* layout = new QVBoxLayout(this);
    // The dialog takes the size its contents ask for, and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(body);
    layout->addWidget(buttons);
}

void RecordDialog::setValue(const QString& field, const QVariant& value)
{
    // Filling a control makes it emit its change signal, and a control bound with bind() answers
    // that with setValue(). Without this return the shown value would be written back and
    // announced as a change.
    if (m_showing)
        return;
    // The record comes first, since showField() reads the value from it.
    m_record.set(field, value);
    showField(field);
    emit fieldChanged(field.toUpper());
}

void RecordDialog::setVisible(bool visible)
{
    // The buttons were made before the fields, and would get the focus.
    if (visible && !focusWidget()) {
        // From the body, the next child in the tab order is the first field.
        m_form->parentWidget()->setFocus();
        focusNextChild();
    }
    TDictionaryEditParent::setVisible(visible);
}

void RecordDialog::accept()
{
    if (saveRecord())
        TDictionaryEditParent::accept();
}

bool RecordDialog::saveRecord()
{
    // The first failing check ends the saving, so the user gets one warning at a time and the
    // table sees a record only after both have passed.
    if (!checkTypedNumbers() || !isCorrectData())
        return false;
    const std::optional<Refusal> refusal = m_table.save(m_record);
    if (!refusal)
        return true;

    // Whatever the attempt did to the record, the controls show it again before the message
    // appears.
    for (const Field& field : m_record.fields())
        showField(field.name);
    refusal->show();
    // A record refused as Invalid can be corrected, so the dialog stays open for it even when
    // setClosesAfterFailedPost() was called.
    if (m_closesAfterFailedPost && refusal->kind != Refusal::Invalid)
        reject();
    else
        focusField(refusal->field);
    return false;
}

/// A half-typed number, such as a lone minus, must not be saved as an empty field.
bool RecordDialog::checkTypedNumbers()
{
    // The record cannot tell a half-typed number from an empty field, because takeTyped() has
    // stored null for both. So the text of the edit itself is converted again, for a lookup that
    // of its code edit.
    for (const Binding& binding : m_bindings) {
        const auto* lookup = qobject_cast<LookupBox*>(binding.control);
        const auto* edit = lookup ? lookup->codeEdit() : qobject_cast<QLineEdit*>(binding.control);
        if (edit && !m_record.field(binding.field).convert(edit->text()))
            return refuse(tr("Неприпустиме значення: %1").arg(edit->text()), binding.field);
    }
    return true;
}

QLineEdit* RecordDialog::bindEdit(const QString& field, const QString& name)
{
    auto* edit = new QLineEdit;
    edit->setObjectName(name);
    const Field& kind = m_record.field(field);
    if (kind.isNumber()) {
        edit->setValidator(numberValidator(kind, edit));
        edit->setAlignment(Qt::AlignRight);
        edit->setFixedWidth(fontMetrics().horizontalAdvance(u'0') * 11);
    } else if (kind.size > 0) {
        edit->setMaxLength(kind.size);
    }
    bind(field, edit, [edit](const QVariant& value) {
        edit->setText(cellText(value));
        // A text longer than the edit is shown from its beginning.
        edit->setCursorPosition(0);
    });
    connect(edit, &QLineEdit::textChanged, this, [=, this](const QString& text) { takeTyped(field, edit, text); });
    return edit;
}

QLineEdit* RecordDialog::bindCodeEdit(const QString& field, const QString& name)
{
    QLineEdit* edit = bindEdit(field, name);
    // This replaces the validator that bindEdit() sets for a number.
    edit->setValidator(new UpperCaseValidator(edit));
    edit->setFixedWidth(fontMetrics().horizontalAdvance(u'0') * 11);
    return edit;
}

QPlainTextEdit* RecordDialog::bindMemo(const QString& field, const QString& name)
{
    auto* memo = new QPlainTextEdit;
    memo->setObjectName(name);
    memo->setTabChangesFocus(true);
    memo->setFixedHeight(fontMetrics().lineSpacing() * 5);
    bind(field, memo, [memo](const QVariant& value) { memo->setPlainText(cellText(value)); });
    connect(memo, &QPlainTextEdit::textChanged, this, [=, this] {
        const int size = m_record.field(field).size;
        // With a size of 10, a text of 12 characters and the cursor at 7, the surplus is 2 and the
        // characters at positions 5 and 6 are removed. That emits textChanged() again, and the
        // nested call, now without a surplus, passes the text to takeTyped().
        const auto surplus = int(memo->toPlainText().size()) - size;
        if (size == 0 || surplus <= 0)
            return takeTyped(field, memo, memo->toPlainText());
        // What was just typed or pasted ends at the cursor.
        QTextCursor cursor = memo->textCursor();
        // Fewer characters than the surplus stand before the cursor, so the end of the text is cut
        // instead.
        if (cursor.position() < surplus)
            cursor.movePosition(QTextCursor::End);
        cursor.setPosition(cursor.position() - surplus, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    });
    return memo;
}

QCheckBox* RecordDialog::bindCheckBox(const QString& field, const QString& name, const QString& text)
{
    auto* box = new QCheckBox(text);
    box->setObjectName(name);
    // Null and any text other than "1" leave the box unchecked.
    bind(field, box, [box](const QVariant& value) { box->setChecked(cellText(value) == u'1'); });
    connect(box, &QCheckBox::toggled, this, [=, this](bool checked) { takeTyped(field, box, int(checked)); });
    return box;
}

LookupBox* RecordDialog::bindLookup(const QString& field, const QString& name, Lookup lookup, CodePicker picker)
{
    auto* box = new LookupBox(std::move(lookup), name, std::move(picker));
    bind(field, box, [box](const QVariant& value) { box->setKey(value); });
    connect(box, &LookupBox::keyEdited, this, [=, this](const QVariant& key) { takeTyped(field, box, key); });
    return box;
}

void RecordDialog::bind(const QString& field, QWidget* control, std::function<void(const QVariant&)> show)
{
    const QScopedValueRollback showing(m_showing, true);
    show(m_record.value(field));
    // Names are kept in upper case, and showField() and focusField() raise theirs before
    // comparing, so "nazv" and "NAZV" reach the same control.
    m_bindings.push_back({field.toUpper(), control, std::move(show)});
}

void RecordDialog::tintFocusedControl()
{
    // Finds just the controls that already belong to the dialog, hence the call after the layout.
    // The filter gets the surrounding lookup, or null for a control that stands alone.
    for (QWidget* control : findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control)
            || qobject_cast<QAbstractSpinBox*>(control))
            control->installEventFilter(new FocusTint(control, qobject_cast<LookupBox*>(control->parentWidget())));
    }
}

void RecordDialog::takeTyped(const QString& field, const QWidget* control, const QVariant& value)
{
    if (m_showing)
        return;
    // A text that does not convert is stored as null: after a lone "-" the field is empty while
    // the edit still shows the minus.
    m_record.set(field, m_record.field(field).convert(value).value_or(QVariant()));
    // The control being typed in is left out, or its text would be rewritten and its cursor moved
    // under the user's hands. By the time fieldChanged() is emitted m_showing is back to its
    // former value, so a slot may call setValue().
    showField(field, control);
    emit fieldChanged(field.toUpper());
}

void RecordDialog::showField(const QString& field, const QWidget* except)
{
    // The former value returns on leaving, also by an exception, so nested calls do not end the
    // outer one's protection.
    const QScopedValueRollback showing(m_showing, true);
    for (const Binding& binding : m_bindings) {
        if (binding.field == field.toUpper() && binding.control != except)
            binding.show(m_record.value(field));
    }
}

bool RecordDialog::refuse(const QString& message, const QString& field)
{
    ShowWarn(message);
    focusField(field);
    return false;
}

void RecordDialog::focusField(const QString& field)
{
    // The first control bound to the field is taken; a field without one leaves the focus alone.
    const auto binding = std::ranges::find(m_bindings, field.toUpper(), &Binding::field);
    if (binding == m_bindings.end())
        return;
    // A control on a hidden page cannot take the focus, so the pages that contain it are raised
    // first, including those of nested tabs.
    for (QTabWidget* tabs : findChildren<QTabWidget*>()) {
        for (int page = 0; page < tabs->count(); ++page) {
            if (tabs->widget(page)->isAncestorOf(binding->control))
                tabs->setCurrentIndex(page);
        }
    }
    // With this reason a line edit selects its whole text, ready to be replaced.
    binding->control->setFocus(Qt::TabFocusReason);
}

} // namespace directories
