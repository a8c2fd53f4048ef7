/*
 * Asks for column widths on screen, in print or both, and for the scope they apply to. The tree's
 * current node is read once on opening and fixes which scopes are offered. On accept the input of
 * both passes is checked before setColumnWidths runs for the chosen forms, and its failures are
 * gathered into one report.
 */
#include "directories/structure/ui/column_width_dialog.h"

#include "core/database/connection.h"
#include "core/messages.h"
#include "core/report/data_table.h"
#include "core/text.h"
#include "core/ui/actions.h"
#include "core/ui/step_edit.h"
#include "core/ui/trees/forms_tree.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

namespace directories {

namespace {

// Bounds both the step edit and the check in accept, so the two agree.
constexpr int widestColumn = 255;

template <class Button>
Button* named(const QString& name, const QString& text)
{
    auto* button = new Button(text);
    button->setObjectName(name);
    return button;
}

} // namespace

// True means that the dialog was accepted. It closes that way even if some widths could not be
// set, so the caller refreshes its list then too.
bool TEditColWidth::show_for_edit(const FormsTree& tree, QWidget* parent)
{
    return TEditColWidth(tree, parent).exec() == Accepted;
}

// The tree is held by reference and read again in chosenForms, so it must outlive the dialog.
TEditColWidth::TEditColWidth(const FormsTree& tree, QWidget* parent)
    : TfrmModal(parent)
    , m_tree(tree)
    , m_passes{{{WidthKind::Display, tr("Невірно задана фіксована ширина стовпців для дисплея!")},
                {WidthKind::Print, tr("Невірно задана фіксована ширина стовпців для друку!")}}}
{
    // Has to precede makePass and makeScopes, which use both codes. A code that the node does not
    // give stays empty, and its scope is disabled.
    if (const ReportForm* form = tree.formAt(tree.currentNode()))
        m_form = form->shifr;
    if (const ReportTable* table = tree.tableAt(tree.currentNode()))
        m_table = table->tabl;

    setWindowTitle(tr("Ширина стовпців"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(makePass(m_passes[0], "Disp", tr("Ширина стовпців для дисплея (знаків)"), tr("Для дисплея")));
    layout->addWidget(makePass(m_passes[1], "Prn", tr("Ширина стовпців для друку (знаків)"), tr("Для друку")));
    layout->addWidget(makeScopes());
    layout->addWidget(makeOkCancel(this, tr("Розрахувати")));
}

// The lambda below keeps a reference to `pass`, so the argument must be an element of m_passes and
// not a local copy.
QGroupBox* TEditColWidth::makePass(Pass& pass, const QString& name, const QString& title, const QString& caption)
{
    pass.wanted = named<QCheckBox>("cb" + name, caption);
    pass.fixed = named<QRadioButton>("rbFixedWidth" + name, tr("Фіксована"));
    pass.width = new QLineEdit(QString::number(readDataTableShape(GetReadTransaction(), m_table).len));
    pass.width->setObjectName("seFixedWidth" + name);
    auto* proportional = named<QRadioButton>("rbMaxWidth" + name, tr("Пропорційна"));
    auto* width = new StepEdit(pass.width, 1, 0, widestColumn);

    auto* group = new QGroupBox(title);
    auto* layout = new QHBoxLayout(group);
    layout->addWidget(pass.wanted, 1);
    layout->addWidget(proportional);
    layout->addWidget(pass.fixed);
    layout->addWidget(width);

    const auto enable = [&pass, proportional, width] {
        proportional->setEnabled(pass.wanted->isChecked());
        pass.fixed->setEnabled(pass.wanted->isChecked());
        width->setEnabled(pass.wanted->isChecked() && pass.fixed->isChecked());
    };
    connect(pass.wanted, &QCheckBox::toggled, this, enable);
    connect(pass.fixed, &QRadioButton::toggled, this, enable);
    // Done after the connections: ticking `wanted` runs `enable`, which sets the first state, with
    // both kinds of width open to choice and the number disabled until a fixed width is chosen.
    proportional->setChecked(true);
    pass.wanted->setChecked(true);
    return group;
}

QGroupBox* TEditColWidth::makeScopes()
{
    auto* group = new QGroupBox(tr("Установити ширину стовпців для"));
    auto* rows = new QFormLayout(group);
    const auto addScope = [rows](QRadioButton* scope, const QString& editName, const QString& code) {
        auto* edit = named<QLineEdit>(editName, code);
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        edit->setEnabled(!code.isEmpty());
        scope->setEnabled(!code.isEmpty());
        rows->addRow(scope, edit);
        return scope;
    };
    rbWidthForCurTable = addScope(named<QRadioButton>("rbWidthForCurTable", tr("поточної таблиці")), "EdTabl", m_table);
    rbWidthForCurForm = addScope(named<QRadioButton>("rbWidthForCurForm", tr("поточної форми")), "EdShifr", m_form);
    auto* everyForm = named<QRadioButton>("rbWidthForAllForm", tr("всіх форм"));
    rows->addRow(everyForm);

    // The narrowest scope that the node allows is preselected: its table, failing that its form,
    // and all forms when neither is known.
    QRadioButton* narrowest = !m_table.isEmpty()  ? rbWidthForCurTable
                              : !m_form.isEmpty() ? rbWidthForCurForm
                                                  : everyForm;
    narrowest->setChecked(true);
    narrowest->setFocus();
    return group;
}

// For the current table a form with that one table is built by hand. The other scopes start from a
// copy of the tree's forms, which the form scope reduces to the entries with the code m_form.
ReportForms TEditColWidth::chosenForms() const
{
    if (rbWidthForCurTable->isChecked())
        return {{.shifr = m_form, .tables = {{m_table}}}};
    ReportForms forms = m_tree.forms();
    if (rbWidthForCurForm->isChecked())
        std::erase_if(forms, [this](const ReportForm& form) { return form.shifr != m_form; });
    return forms;
}

void TEditColWidth::accept()
{
    std::vector<std::pair<WidthKind, std::optional<double>>> widths;
    // Both passes are checked before a width is written, so a wrong print width does not leave the
    // display widths already changed.
    for (const Pass& pass : m_passes) {
        if (!pass.wanted->isChecked())
            continue;
        // An empty value stands for proportional widths. Text that does not parse gives an empty
        // value as well, but the next condition refuses it when a fixed width is chosen. 0 and 255
        // are accepted, 256 is not.
        const auto fixed = pass.fixed->isChecked() ? parseNumber(pass.width->text()) : std::nullopt;
        if (pass.fixed->isChecked() && !(fixed && *fixed >= 0 && *fixed <= widestColumn)) {
            ShowWarn(pass.wrongWidthText);
            return pass.width->setFocus();
        }
        widths.emplace_back(pass.kind, fixed);
    }

    QStringList failures;
    {
        // The inner block ends the wait before failures are reported.
        const auto wait = ShowWait();
        for (const auto& [kind, fixed] : widths)
            failures += setColumnWidths(chosenForms(), kind, fixed);
    }
    // A failure that occurs for both the screen and print is shown once.
    failures.removeDuplicates();
    reportFailures(tr("Не вдалось установити ширину стовпців!"), failures);
    TfrmModal::accept();
}

} // namespace directories
